#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>

namespace platform {

/// What the operating system does for the running game.
class Application : public Component<Application> {
public:
    virtual ~Application() = default;

    /// The folder that keeps the user's files across launches. It may not exist yet.
    virtual std::string dataFolder() const = 0;
    virtual int screenWidth() const = 0;
    virtual void openUrl(std::string_view url) = 0;
    /// A line for developers; the player never sees it.
    virtual void debugLog(std::string_view line) = 0;
    virtual void quit() = 0;
};

} // namespace platform
