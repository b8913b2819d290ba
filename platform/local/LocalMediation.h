#pragma once

#include "platform/AdMediation.h"
#include "platform/local/Service.h"

#include <set>

namespace platform::local {

/// A mediation service that needs no network: its ads are made of the game's own art.
class LocalMediation : public AdMediation {
public:
    void locateUser(std::function<void(Location)> listener) override;
    void initialise(std::string_view appId, std::string_view appKey,
                    std::function<void(bool succeeded)> listener) override;
    Consent consent() const override { return consent_; }
    void showConsentDialog() override;

    void subscribe(std::string_view placement, Event event, Handler handler) override;
    void unsubscribe(std::string_view placement, Event event, Handler handler) override;

    void loadBanner(std::string_view placement, PixelSize size) override;
    void showBanner(std::string_view placement, BannerPosition position) override;
    void setBannerHidden(std::string_view placement, bool hidden) override;
    void removeBanner(std::string_view placement) override;

    void loadInterstitial(std::string_view placement) override { load(placement); }
    bool isInterstitialReady(std::string_view placement) const override {
        return loaded_.contains(placement);
    }
    void showInterstitial(std::string_view placement) override;

    void loadVideo(std::string_view placement) override { load(placement); }
    bool isVideoReady(std::string_view placement) const override { return loaded_.contains(placement); }
    void showVideo(std::string_view placement) override;

    /// A real service may confirm a reward long after its video has closed, and may confirm it twice.
    /// Raises `Rewarded` once more for the last video watched to its end.
    void confirmReward() const;

    Location location = Location::OutsideEu;
    AdFault fault = AdFault::None;
    bool closesBeforeReward = false;
    /// Set, a video watched to its end closes without its reward, which waits for `confirmReward`.
    bool confirmsLate = false;

private:
    struct Subscription {
        std::string placement;
        Event event;
        Handler handler;

        bool operator==(const Subscription&) const = default;
    };

    void load(std::string_view placement);
    /// Uses up the ad of a placement. False when there was none, or when it cannot be played.
    bool take(std::string_view placement);
    void raise(std::string_view placement, Event event) const;
    void updateBanner();

    bool initialised_ = false;
    Consent consent_ = Consent::Undecided;
    std::vector<Subscription> subscriptions_;
    std::set<std::string, std::less<>> loaded_;
    std::optional<std::string> wantedBanner_;
    std::optional<std::string> lastWatched_;
};

} // namespace platform::local
