#pragma once

#include "platform/Component.h"

#include <functional>
#include <string_view>

namespace platform {

/// The advertising service that supplies the banner, the interstitial and most rewarded videos.
/// It answers later, on the main thread. Asked to show an ad that is not ready, it shows nothing.
class AdMediation : public Component<AdMediation> {
public:
    enum class Location { InsideEu, OutsideEu };
    enum class Consent { Undecided, Given, Refused };
    enum class BannerPosition { Bottom };
    /// A video that was watched to its end raises `Rewarded` and `Closed`, in either order.
    enum class Event { VideoEnded, Rewarded, Closed };
    using Handler = void (*)();

    struct PixelSize {
        int width;
        int height;

        bool operator==(const PixelSize&) const = default;
    };

    virtual ~AdMediation() = default;

    virtual void locateUser(std::function<void(Location)> listener) = 0;
    virtual void initialise(std::string_view appId, std::string_view appKey,
                            std::function<void(bool succeeded)> listener) = 0;
    virtual Consent consent() const = 0;
    virtual void showConsentDialog() = 0;

    /// A handler that is subscribed twice runs twice.
    virtual void subscribe(std::string_view placement, Event event, Handler handler) = 0;
    virtual void unsubscribe(std::string_view placement, Event event, Handler handler) = 0;
    void subscribeOnce(std::string_view placement, Event event, Handler handler) {
        unsubscribe(placement, event, handler);
        subscribe(placement, event, handler);
    }

    virtual void loadBanner(std::string_view placement, PixelSize size) = 0;
    /// The banner appears as soon as it has loaded.
    virtual void showBanner(std::string_view placement, BannerPosition position) = 0;
    virtual void setBannerHidden(std::string_view placement, bool hidden) = 0;
    virtual void removeBanner(std::string_view placement) = 0;

    virtual void loadInterstitial(std::string_view placement) = 0;
    virtual bool isInterstitialReady(std::string_view placement) const = 0;
    virtual void showInterstitial(std::string_view placement) = 0;

    virtual void loadVideo(std::string_view placement) = 0;
    virtual bool isVideoReady(std::string_view placement) const = 0;
    virtual void showVideo(std::string_view placement) = 0;
};

} // namespace platform
