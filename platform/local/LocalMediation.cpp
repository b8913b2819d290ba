/*
 * Plays the part of an ad service within the game: loading puts a placement into `loaded_`, and
 * showing an interstitial or a video takes it out again and plays an `AdPage`. What happens to an
 * ad reaches subscribers through `raise`. Banners go to the stage's strip instead, which
 * `updateBanner` matches to `loaded_` and `wantedBanner_`. The public settings, such as `fault`
 * and `confirmsLate`, select which outcome is acted out.
 */
#include "platform/local/LocalMediation.h"

#include "platform/Kit.h"
#include "platform/Stage.h"
#include "platform/local/AdPage.h"

namespace platform::local {
namespace {

using namespace ui;

/// Whatever size is asked for, this is the least that holds a close button.
constexpr int kBannerHeight = 48;

Element banner(Action onClose) {
    const Element close = tappable({}, std::move(onClose)).look(Look::Close).size(44).place(Align::Center);
    close.node()->name = "关闭横幅";
    const Element line = row({
        spacer().width(1),
        seal("广告"),
        emblem("caravan").size(28).tone(Tone::Bronze),
        note("四路商道，货通天下"),
        close,
    });
    return stack({line.look(Look::Well)}).look(Look::Rule).height(kBannerHeight);
}

} // namespace

void LocalMediation::locateUser(std::function<void(Location)> listener) {
    // The location is read when the deferred work runs, so a change made before then still counts.
    later([this, listener = std::move(listener)] { listener(location); });
}

void LocalMediation::initialise(std::string_view appId, std::string_view appKey,
                                std::function<void(bool)> listener) {
    // Takes effect at once, though the listener hears of it later. If either text is empty, loads
    // bring nothing.
    initialised_ = !appId.empty() && !appKey.empty();
    later([this, listener = std::move(listener)] { listener(initialised_); });
}

void LocalMediation::showConsentDialog() {
    const auto page = std::make_shared<Panel>();
    // Builds the handler for one choice. It holds the page by reference, since a shared pointer
    // kept in the page's own button would keep the page alive for good.
    const auto answer = [this, &dialog = *page](Consent choice) {
        return [this, &dialog, choice] {
            consent_ = choice;
            closePage(dialog);
        };
    };
    popup(*page, "广告偏好", kNoWayOut,
          {
              text("是否同意接收个性化广告？无论如何选择，都不影响游戏与奖励。"),
              actions({button("不同意", answer(Consent::Refused)), primary("同意", answer(Consent::Given))}),
          });
    openPage(page);
}

void LocalMediation::subscribe(std::string_view placement, Event event, Handler handler) {
    // Subscribing twice makes the handler run twice for each event; one `unsubscribe` removes all
    // equal entries.
    subscriptions_.push_back({std::string(placement), event, handler});
}

void LocalMediation::unsubscribe(std::string_view placement, Event event, Handler handler) {
    std::erase(subscriptions_, Subscription{std::string(placement), event, handler});
}

void LocalMediation::loadBanner(std::string_view placement, PixelSize /*size*/) {
    load(placement);
}

void LocalMediation::showBanner(std::string_view placement, BannerPosition /*position*/) {
    // Remembered even when nothing is loaded yet, so loading and showing may come in either order.
    wantedBanner_ = placement;
    updateBanner();
}

void LocalMediation::setBannerHidden(std::string_view placement, bool hidden) {
    // Hides the strip but leaves the banner in it. Calls for a placement other than the wanted one
    // are ignored.
    if (placement == wantedBanner_)
        Stage::Instance->bannerStrip.setShown(!hidden);
}

void LocalMediation::removeBanner(std::string_view placement) {
    // `wantedBanner_` stays set, so loading the same placement again brings the banner back
    // without another `showBanner`.
    loaded_.erase(std::string(placement));
    updateBanner();
}

void LocalMediation::showInterstitial(std::string_view placement) {
    if (!take(placement))
        return;
    // The placement is copied, as the view may be gone by the time the ad ends.
    AdPage::play(AdPage::Format::Interstitial, [this, shown = std::string(placement)](bool watchedToEnd) {
        if (watchedToEnd)
            raise(shown, Event::VideoEnded);
        raise(shown, Event::Closed);
    });
}

void LocalMediation::showVideo(std::string_view placement) {
    if (!take(placement))
        return;
    // A skipped video raises only `Closed`. One watched to its end raises `VideoEnded`, then
    // `Rewarded` and `Closed` in the order set by `closesBeforeReward`, or only `Closed` when
    // `confirmsLate` holds the reward back.
    AdPage::play(AdPage::Format::RewardedVideo, [this, shown = std::string(placement)](bool watchedToEnd) {
        if (!watchedToEnd)
            return raise(shown, Event::Closed);
        lastWatched_ = shown;
        raise(shown, Event::VideoEnded);
        if (confirmsLate)
            return raise(shown, Event::Closed);
        raise(shown, closesBeforeReward ? Event::Closed : Event::Rewarded);
        raise(shown, closesBeforeReward ? Event::Rewarded : Event::Closed);
    });
}

void LocalMediation::confirmReward() const {
    // `lastWatched_` is not cleared, so each call raises the reward again.
    if (lastWatched_)
        raise(*lastWatched_, Event::Rewarded);
}

void LocalMediation::load(std::string_view placement) {
    later([this, wanted = std::string(placement)] {
        // A load that fails raises no event; the placement just does not become ready. As
        // `loaded_` is a set, loading twice still gives one ad.
        if (!initialised_ || fault == AdFault::NothingToLoad)
            return;
        loaded_.insert(wanted);
        updateBanner();
    });
}

bool LocalMediation::take(std::string_view placement) {
    // The erasing comes first, so an ad that cannot be played is used up as well.
    return loaded_.erase(std::string(placement)) > 0 && fault != AdFault::PlaybackFails;
}

// Because of the copy, a handler removed during this round still runs in it, and one added waits
// for the next event.
void LocalMediation::raise(std::string_view placement, Event event) const {
    // A copy, since a handler may subscribe and unsubscribe.
    for (const Subscription& subscription : std::vector(subscriptions_))
        if (subscription.placement == placement && subscription.event == event)
            subscription.handler();
}

void LocalMediation::updateBanner() {
    Panel& strip = Stage::Instance->bannerStrip;
    if (!wantedBanner_ || !loaded_.contains(*wantedBanner_))
        strip.destroyChildren();
    else if (strip.children().empty())
        strip.add(banner([this] { raise(*wantedBanner_, Event::Closed); }).node());
}

} // namespace platform::local
