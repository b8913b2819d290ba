/*
 * Answers requests for videos from memory, with `fault` choosing a failure to play out. A load
 * that succeeds adds its unit to `loaded_`, which `show` consults before it opens a page. Failures
 * reach the listener through `later` and the result of a viewing through the page's callback, so a
 * listener must outlive the call it was passed to.
 */
#include "platform/local/LocalVideoAds.h"

#include "platform/local/AdPage.h"

namespace platform::local {
namespace {

constexpr VideoAds::Failure kNotInitialised{"NotInitialised", "the service has no game ID"};
constexpr VideoAds::Failure kNothingToLoad{"NothingToLoad", "no video is on offer"};
constexpr VideoAds::Failure kNotLoaded{"NotLoaded", "no video has been loaded"};
constexpr VideoAds::Failure kPlaybackFailed{"PlaybackFailed", "the video cannot be played"};

} // namespace

void LocalVideoAds::initialise(std::string_view gameId, bool /*testMode*/) {
    initialised_ = !gameId.empty();
}

void LocalVideoAds::load(std::string_view unit, Listener& listener) {
    // The name is copied because the view may be gone when this step runs. `initialised_` and
    // `fault` are read then too, not at the call.
    later([this, &listener, wanted = std::string(unit)] {
        if (!initialised_)
            listener.onLoadFailed(wanted, kNotInitialised);
        else if (fault == AdFault::NothingToLoad)
            listener.onLoadFailed(wanted, kNothingToLoad);
        else
            loaded_.insert(wanted);
    });
}

void LocalVideoAds::show(std::string_view unit, Listener& listener) {
    const std::string shown(unit);
    if (!loaded_.contains(unit))
        return later([&listener, shown] { listener.onShowFailed(shown, kNotLoaded); });
    if (fault == AdFault::PlaybackFails)
        return later([&listener, shown] { listener.onShowFailed(shown, kPlaybackFailed); });
    AdPage::play(AdPage::Format::RewardedVideo, [this, &listener, shown](bool watchedToEnd) {
        // Used up once watched, the unit needs another load before its next show.
        if (watchedToEnd)
            loaded_.erase(shown);
        listener.onShowComplete(shown, watchedToEnd ? Completion::Completed : Completion::Skipped);
    });
}

} // namespace platform::local
