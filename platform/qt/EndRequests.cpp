#include "platform/qt/EndRequests.h"

#include <QCoreApplication>
#include <QWindow>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <xcb/xcb.h>

namespace platform::qt {
namespace {

volatile std::sig_atomic_t signalPipe = -1;

/// A signal may come in the middle of anything, on any thread, so all that it does is leave its number in
/// the pipe for the event loop to read.
void leaveInPipe(int number) {
    const int saved = errno;
    const auto byte = static_cast<std::uint8_t>(number);
    // A pipe too full to take it already holds a request to end.
    [[maybe_unused]] const auto written = ::write(signalPipe, &byte, 1);
    errno = saved;
}

} // namespace

EndRequests::EndRequests() {
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("there is no pipe for the signals");
    signalPipe = pipe_[1];
    notifier_.emplace(pipe_[0], QSocketNotifier::Read);
    QObject::connect(&*notifier_, &QSocketNotifier::activated, [this] { readSignals(); });

    // Xlib and Qt write to the X server without guarding against a connection that the server has just
    // closed, as at a logout or when the client is killed. Such a write would end the game by SIGPIPE in the
    // middle of a note; ignored, it fails, and the lost connection ends the game by its own way, faded out.
    std::signal(SIGPIPE, SIG_IGN);

    struct sigaction action {};
    action.sa_handler = leaveInPipe;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction before {};
        sigaction(kSignals[i], nullptr, &before);
        // A program started to outlive its terminal (nohup) or in the background of a script keeps doing so.
        if (before.sa_handler == SIG_IGN)
            continue;
        previous_[i] = before;
        sigaction(kSignals[i], &action, nullptr);
    }
}

EndRequests::~EndRequests() {
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (previous_[i])
            sigaction(kSignals[i], &*previous_[i], nullptr);
    signalPipe = -1;
    notifier_.reset();
    for (const int end : pipe_)
        ::close(end);
}

void EndRequests::passOnSignal() const {
    if (signal_ == 0)
        return;
    std::signal(signal_, SIG_DFL);
    std::raise(signal_);
}

void EndRequests::watch(const QWindow& window) {
    window_ = &window;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void EndRequests::readSignals() {
    std::uint8_t byte = 0;
    while (::read(pipe_[0], &byte, 1) == 1)
        if (signal_ == 0)
            signal_ = byte;
    QCoreApplication::quit();
}

bool EndRequests::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event that another client sent.
    constexpr std::uint8_t kKind = 0x7F;
    if ((event->response_type & kKind) != XCB_DESTROY_NOTIFY)
        return false;
    // When Qt destroys the window itself, it lets go of its handle first.
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    if (window_ && window_->handle() && destroyed->window == window_->winId())
        QCoreApplication::quit();
    return false;
}

} // namespace platform::qt
