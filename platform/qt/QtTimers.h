#pragma once

#include "platform/Timers.h"

#include <QTimer>

namespace platform::qt {

/// Runs the timers by the real clock. It sleeps until the next one is due.
class QtTimers : public Timers {
public:
    QtTimers();

    /// To be called after every step, since a step may have started or cancelled a timer.
    void rearm();

private:
    QTimer alarm_;
};

} // namespace platform::qt
