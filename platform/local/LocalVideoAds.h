#pragma once

#include "platform/VideoAds.h"
#include "platform/local/Service.h"

#include <set>

namespace platform::local {

/// A second video service that needs no network. A video that is skipped stays loaded.
class LocalVideoAds : public VideoAds {
public:
    void initialise(std::string_view gameId, bool testMode) override;
    void load(std::string_view unit, Listener& listener) override;
    void show(std::string_view unit, Listener& listener) override;

    AdFault fault = AdFault::None;

private:
    bool initialised_ = false;
    std::set<std::string, std::less<>> loaded_;
};

} // namespace platform::local
