/*
 * Shows a full-screen ad that counts down one slide a second and reports whether it was watched to
 * the end. `play` opens the page, whose constructor starts the timer and builds the view around
 * `secondsLeft_`. Both the last `tick` and the leave button go through `end`, which tells the two
 * cases apart by the seconds left.
 */
#include "platform/local/AdPage.h"

#include "platform/Kit.h"
#include "platform/local/Service.h"

#include <array>

namespace platform::local {
namespace {

using namespace ui;

struct Slide {
    const char* art;
    const char* emblem;
    const char* slogan;
};

/// One for each second of the longest ad.
constexpr std::array kSlides{
    Slide{"road", "caravan", "四路商道，货通天下"},
    Slide{"river", "shipyard", "大江东去，千帆竞渡"},
    Slide{"walls", "army", "九十九城，虚位以待"},
};

// The number of slides sets the length of the ad: one more slide makes it a second longer.
constexpr int kSeconds = std::ssize(kSlides);

} // namespace

void AdPage::play(Format format, Ending onEnd) {
    openPage(std::make_shared<AdPage>(format, std::move(onEnd)));
}

// The timer belongs to `Service`, so the countdown goes on while the game's own timers are
// suspended.
AdPage::AdPage(Format format, Ending onEnd)
    : format_(format), onEnd_(std::move(onEnd)), secondsLeft_(kSeconds),
      timer_(Timers::Instance->every(
          std::chrono::seconds(1), [this] { tick(); }, Timers::Owner::Service)) {
    const bool rewarded = format == Format::RewardedVideo;
    const auto countdown = [this, rewarded] {
        return std::to_string(secondsLeft_) + (rewarded ? "秒后获得奖励" : "秒后自动关闭");
    };
    // With three seconds, the bar shows 1/3, 2/3 and 3/3 while 3, 2 and 1 are left, so it is full
    // during the last slide.
    const auto progress = [this] { return static_cast<float>(kSeconds - secondsLeft_ + 1) / kSeconds; };
    leave_.onTap([this] { end(); });
    // Escape and Back take the same path as the button, so leaving that way also ends the ad
    // unwatched.
    closeControl = &leave_;

    Elements slides;
    // The slides count down with the clock: the first is shown at 3 seconds left, the last at 1.
    for (int second = kSeconds; const Slide& slide : kSlides) {
        const Element content = column({
            emblem(slide.emblem).size(96).tone(Tone::Cinnabar),
            title(slide.slogan).centered(),
            image(slide.art),
        });
        slides.push_back(
            content.gap(Space::Loose).shownWhen([this, second] { return secondsLeft_ == second; }));
        --second;
    }
    const Element page = column({
        row({seal("广告"), text(countdown), button(leave_, rewarded ? "放弃奖励" : "关闭广告").snug()}),
        meter(progress).tone(Tone::Bronze),
        spacer(),
        column(slides),
        spacer(),
        note("Orvelle：Quenth · 汉末浮生").centered(),
    });
    screen(*this, {page.padding(Space::Loose)});
}

void AdPage::tick() {
    if (--secondsLeft_ == 0)
        end();
}

void AdPage::end() {
    // The timer repeats and its work points to this page, so it must be cancelled before the page
    // goes away.
    Timers::Instance->cancel(timer_);
    closePage(*this);
    onEnd_(secondsLeft_ == 0);
}

} // namespace platform::local
