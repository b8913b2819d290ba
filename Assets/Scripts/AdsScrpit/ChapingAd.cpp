/*
 * Loads and shows the interstitial, and asks for the next one when an ad is closed or its video
 * ends.
 */
#include "AdsScrpit/ChapingAd.h"

#include "platform/AdMediation.h"

using platform::AdMediation;

// Subscribes before loading, so the handlers are in place before any event can arrive.
void ChapingAd::loadInterstitialAd() const {
    AdMediation& service = *AdMediation::Instance;
    service.subscribeOnce(mPlacementId_interstitial_all, AdMediation::Event::Closed, onAdClose);
    service.subscribeOnce(mPlacementId_interstitial_all, AdMediation::Event::VideoEnded, endVideoPlayback);
    service.loadInterstitial(mPlacementId_interstitial_all);
}

void ChapingAd::showchaping() const {
    if (!AdMediation::Instance->isInterstitialReady(mPlacementId_interstitial_all))
        loadInterstitialAd();
    showInterstitialAd();
}

void ChapingAd::showInterstitialAd() const {
    AdMediation::Instance->showInterstitial(mPlacementId_interstitial_all);
}

// Static and without an object of its own, so it reaches the component through Instance.
void ChapingAd::onAdClose() {
    Instance->loadInterstitialAd();
}

void ChapingAd::endVideoPlayback() {
    Instance->loadInterstitialAd();
}
