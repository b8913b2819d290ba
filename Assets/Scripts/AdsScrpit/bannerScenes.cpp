/*
 * Controls the banner through static methods that keep no state of their own: the mediation
 * service knows it by its placement. Loading comes before showing.
 */
#include "AdsScrpit/bannerScenes.h"

#include "platform/AdMediation.h"
#include "platform/Application.h"

using platform::AdMediation;

namespace {

constexpr int kHeightInPixels = 130;

} // namespace

// The width is read at the time of loading: a screen 1080 pixels wide asks for 1080 by 130.
void bannerScenes::loadBannerAd() {
    AdMediation& service = *AdMediation::Instance;
    service.subscribeOnce(mPlacementId_banner_all, AdMediation::Event::Closed, onAdCloseButtonTapped);
    service.loadBanner(mPlacementId_banner_all,
                       {platform::Application::Instance->screenWidth(), kHeightInPixels});
}

void bannerScenes::showBannerAd() {
    AdMediation::Instance->showBanner(mPlacementId_banner_all, AdMediation::BannerPosition::Bottom);
}

// Only sets the hidden flag, which reshowBannerAd clears again.
void bannerScenes::hideBannerAd() {
    AdMediation::Instance->setBannerHidden(mPlacementId_banner_all, true);
}

void bannerScenes::reshowBannerAd() {
    AdMediation::Instance->setBannerHidden(mPlacementId_banner_all, false);
}

void bannerScenes::removeBannerAd() {
    AdMediation::Instance->removeBanner(mPlacementId_banner_all);
}

// Removes the banner instead of hiding it and requests no successor.
void bannerScenes::onAdCloseButtonTapped() {
    removeBannerAd();
}
