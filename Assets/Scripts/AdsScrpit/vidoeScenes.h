/*
 * Declares the component for the mediation service's rewarded video.
 */
#pragma once

#include "BuildSettings.h"
#include "platform/Component.h"

/// The rewarded video of the mediation service.
class vidoeScenes : public platform::Component<vidoeScenes> {
public:
    const std::string_view mPlacementId_rewardvideo_all = settings::kVideoPlacement;

    void loadVideo() const;
    bool isReady() const;
    void showVideo() const;

private:
    // Handed over as bare functions, so they find the component through Instance.
    static void onReward();
    static void onAdVideoClosedEvent();
};
