#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <optional>

class QWindow;

namespace platform::qt {

/// Ends the event loop, as the quit button does, when the system asks the program to end (a logout, a
/// shutdown, Ctrl+C) or when the window is destroyed from outside, so that however the game ends it winds
/// down the same way. A request that comes before the event loop runs ends it as soon as it starts. There is
/// one at a time, made before anything sounds.
class EndRequests : public QAbstractNativeEventFilter {
public:
    EndRequests();
    ~EndRequests() override;
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

    /// Once the game has wound down, ends the program by the signal that asked it to end, if one did, so
    /// that whoever started it learns why it ended.
    void passOnSignal() const;
    /// From now on, the window's destruction from outside asks the game to end.
    void watch(const QWindow& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

    void readSignals();

    /// Null until it is watched, and again once it has been destroyed.
    QPointer<const QWindow> window_;
    /// Its read end, then its write end.
    std::array<int, 2> pipe_{-1, -1};
    std::optional<QSocketNotifier> notifier_;
    /// What each signal did before, or nothing where it was ignored and is left so.
    std::array<std::optional<struct sigaction>, kSignals.size()> previous_;
    int signal_ = 0;
};

} // namespace platform::qt
