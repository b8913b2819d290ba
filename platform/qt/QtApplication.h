/*
 * Puts the application interface on Qt, holding no data of its own.
 */
#pragma once

#include "platform/Application.h"

namespace platform::qt {

class QtApplication : public Application {
public:
    std::string dataFolder() const override;
    // In device-independent pixels, so scaling can make it smaller than the physical width.
    int screenWidth() const override;
    void openUrl(std::string_view url) override;
    void debugLog(std::string_view line) override;
    void quit() override;
};

} // namespace platform::qt
