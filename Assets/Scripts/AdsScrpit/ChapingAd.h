#pragma once

#include "BuildSettings.h"
#include "platform/Component.h"

/// The interstitial, shown at the turning points of a game.
class ChapingAd : public platform::Component<ChapingAd> {
public:
    const std::string_view mPlacementId_interstitial_all = settings::kInterstitialPlacement;

    void loadInterstitialAd() const;
    /// Shows it if it is ready. If not, it is loaded for the next occasion.
    void showchaping() const;

private:
    void showInterstitialAd() const;
    static void onAdClose();
    static void endVideoPlayback();
};
