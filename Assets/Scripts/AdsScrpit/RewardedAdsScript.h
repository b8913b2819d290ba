/*
 * Declares the component that plays the second service's rewarded video and listens to that
 * service's events itself.
 */
#pragma once

#include "BuildSettings.h"
#include "platform/Component.h"
#include "platform/VideoAds.h"

/// The rewarded video of the second service, for when the mediation service has none ready.
class RewardedAdsScript final : public platform::Component<RewardedAdsScript>,
                                private platform::VideoAds::Listener {
public:
    static constexpr std::string_view gameId = settings::kVideoGameId;
    static constexpr std::string_view mySurfacingId = settings::kVideoUnit;
    static constexpr bool testMode = settings::kVideoTestMode;

    RewardedAdsScript();

    // A show that fails is reported to onShowFailed, not to the caller.
    void ShowAd();

private:
    void LoadAd();

    // These overrides and the Listener base are private, so other code cannot treat the component
    // as a listener and report a completed view to it.
    void onLoadFailed(std::string_view unit, platform::VideoAds::Failure failure) override;
    void onShowFailed(std::string_view unit, platform::VideoAds::Failure failure) override;
    void onShowComplete(std::string_view unit, platform::VideoAds::Completion completion) override;
};
