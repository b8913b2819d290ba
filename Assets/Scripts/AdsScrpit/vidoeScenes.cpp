/*
 * Loads and plays the mediation service's rewarded video, pays out through RewardManager, and
 * requests another video after a reward or a closing.
 */
#include "AdsScrpit/vidoeScenes.h"

#include "Services/RewardManager.h"
#include "platform/AdMediation.h"

using platform::AdMediation;

void vidoeScenes::loadVideo() const {
    AdMediation& service = *AdMediation::Instance;
    service.subscribeOnce(mPlacementId_rewardvideo_all, AdMediation::Event::Rewarded, onReward);
    service.subscribeOnce(mPlacementId_rewardvideo_all, AdMediation::Event::Closed, onAdVideoClosedEvent);
    service.loadVideo(mPlacementId_rewardvideo_all);
}

bool vidoeScenes::isReady() const {
    return AdMediation::Instance->isVideoReady(mPlacementId_rewardvideo_all);
}

void vidoeScenes::showVideo() const {
    if (!isReady())
        loadVideo();
    AdMediation::Instance->showVideo(mPlacementId_rewardvideo_all);
}

// The payment hangs on the reward event and not on the closing, so closing a video does not pay by
// itself.
void vidoeScenes::onReward() {
    RewardManager::Instance->SendReward();
    Instance->loadVideo();
}

void vidoeScenes::onAdVideoClosedEvent() {
    Instance->loadVideo();
}
