/*
 * Plays the rewarded video of one ad unit. The constructor loads the first video, ShowAd plays it,
 * and a completed view pays the reward and loads the next. The component passes itself as the
 * listener.
 */
#include "AdsScrpit/RewardedAdsScript.h"

#include "Core/Text.h"
#include "Services/RewardManager.h"
#include "platform/Application.h"

using platform::Application;
using platform::VideoAds;

namespace {

// Gives both failures one form, such as "Error loading Ad Unit X: name - message".
void logFailure(std::string_view opening, std::string_view unit, VideoAds::Failure failure) {
    Application::Instance->debugLog(join(opening, unit, ": ", failure.name, " - ", failure.message));
}

} // namespace

// The service has to be initialised before it is asked for a video.
RewardedAdsScript::RewardedAdsScript() {
    VideoAds::Instance->initialise(gameId, testMode);
    LoadAd();
}

void RewardedAdsScript::ShowAd() {
    VideoAds::Instance->show(mySurfacingId, *this);
}

void RewardedAdsScript::LoadAd() {
    VideoAds::Instance->load(mySurfacingId, *this);
}

void RewardedAdsScript::onLoadFailed(std::string_view unit, VideoAds::Failure failure) {
    logFailure("Error loading Ad Unit ", unit, failure);
}

void RewardedAdsScript::onShowFailed(std::string_view unit, VideoAds::Failure failure) {
    logFailure("Error showing Ad Unit ", unit, failure);
}

// Only a completed view of this very unit is rewarded; any other outcome returns before
// SendReward.
void RewardedAdsScript::onShowComplete(std::string_view unit, VideoAds::Completion completion) {
    if (unit != mySurfacingId || completion != VideoAds::Completion::Completed)
        return;
    Application::Instance->debugLog(join("Completed Ad Unit ", unit));
    RewardManager::Instance->SendReward();
    LoadAd();
}
