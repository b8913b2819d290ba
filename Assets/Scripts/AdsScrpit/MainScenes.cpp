/*
 * Brings up the mediation service and requests the first ads in two stages. The constructor asks
 * for the user's location and initialises the service; start then uses the other ad components, so
 * it has to wait until they exist.
 */
#include "AdsScrpit/MainScenes.h"

#include "AdsScrpit/ChapingAd.h"
#include "AdsScrpit/bannerScenes.h"
#include "AdsScrpit/vidoeScenes.h"
#include "BuildSettings.h"
#include "platform/AdMediation.h"

using platform::AdMediation;

namespace {

constexpr std::string_view APPKID = settings::kMediationAppId;
constexpr std::string_view APPKEY = settings::kMediationAppKey;

// Asks for consent only when both conditions hold: a user outside the EU, or one who has already
// decided, sees no dialog.
struct GetLocationListener {
    void operator()(AdMediation::Location location) const {
        AdMediation& service = *AdMediation::Instance;
        if (location == AdMediation::Location::InsideEu &&
            service.consent() == AdMediation::Consent::Undecided)
            service.showConsentDialog();
    }
};

/// The game runs the same without ads, so neither result matters.
struct InitListener {
    void operator()(bool /*succeeded*/) const {}
};

} // namespace

MainScenes::MainScenes() {
    if (!instance)
        instance = this;
    initSDK();
}

// Only the registered object clears the pointer, so destroying a later one leaves the first
// registered.
MainScenes::~MainScenes() {
    if (instance == this)
        instance = nullptr;
}

// The banner is requested before it is shown.
void MainScenes::start() {
    bannerScenes::loadBannerAd();
    ChapingAd::Instance->loadInterstitialAd();
    vidoeScenes::Instance->loadVideo();
    bannerScenes::showBannerAd();
}

void MainScenes::initSDK() {
    AdMediation::Instance->locateUser(GetLocationListener{});
    AdMediation::Instance->initialise(APPKID, APPKEY, InitListener{});
}
