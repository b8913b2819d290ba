/*
 * Interface for loading and showing a rewarded video by its unit, with the outcome reported to a
 * `Listener`. It has no call for a successful load, only for a failed one.
 */
#pragma once

#include "platform/Component.h"

#include <string_view>

namespace platform {

/// The second source of rewarded videos. It answers later, on the main thread.
class VideoAds : public Component<VideoAds> {
public:
    enum class Completion { Skipped, Completed };

    // Both texts are views, so a listener that keeps them must copy them.
    struct Failure {
        std::string_view name;
        std::string_view message;
    };

    class Listener {
    public:
        virtual void onLoadFailed(std::string_view unit, Failure failure) = 0;
        virtual void onShowFailed(std::string_view unit, Failure failure) = 0;
        virtual void onShowComplete(std::string_view unit, Completion completion) = 0;

    protected:
        // Protected and not virtual: a listener cannot be deleted through this interface, which
        // therefore never owns one.
        ~Listener() = default;
    };

    virtual ~VideoAds() = default;

    virtual void initialise(std::string_view gameId, bool testMode) = 0;
    virtual void load(std::string_view unit, Listener& listener) = 0;
    virtual void show(std::string_view unit, Listener& listener) = 0;
};

} // namespace platform
