#pragma once

#include "platform/Timers.h"
#include "platform/Widgets.h"

namespace platform::local {

/// An ad that fills the screen and counts down. It closes by itself, or earlier by its button.
class AdPage : public ui::Panel {
public:
    enum class Format { Interstitial, RewardedVideo };
    using Ending = std::function<void(bool watchedToEnd)>;

    static void play(Format format, Ending onEnd);

    AdPage(Format format, Ending onEnd);

    Format format() const { return format_; }

private:
    void tick();
    void end();

    Format format_;
    Ending onEnd_;
    int secondsLeft_;
    Timers::Id timer_;
    ui::Button leave_;
};

} // namespace platform::local
