#include "platform/qt/QtTimers.h"

#include "platform/Stage.h"

namespace platform::qt {
namespace {

Milliseconds steadyNow() {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

QtTimers::QtTimers() : Timers(steadyNow) {
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] {
        // A step that waits for the network rearms the alarm when it ends.
        if (ui::Stage::Instance->isBusy())
            return;
        runDue();
        rearm();
    });
}

void QtTimers::rearm() {
    if (const auto delay = untilNext())
        alarm_.start(*delay);
    else
        alarm_.stop();
}

} // namespace platform::qt
