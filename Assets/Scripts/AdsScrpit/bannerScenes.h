#pragma once

#include "BuildSettings.h"
#include "platform/Component.h"

/// The banner at the bottom of the screen. Once closed, it stays away until the next launch.
class bannerScenes : public platform::Component<bannerScenes> {
public:
    static constexpr std::string_view mPlacementId_banner_all = settings::kBannerPlacement;

    static void loadBannerAd();
    static void showBannerAd();
    static void hideBannerAd();
    static void reshowBannerAd();
    static void removeBannerAd();

private:
    static void onAdCloseButtonTapped();
};
