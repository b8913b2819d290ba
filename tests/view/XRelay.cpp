#include "view/XRelay.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <span>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

/// Far above the numbers that servers started at once take for themselves, counting up from 0.
constexpr int kFirstDisplay = 900;
constexpr int kGlanceMs = 25;

/// Where the clients of a display look for it first: a name outside the file system, which needs no folder.
sockaddr_un addressOf(int display) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = "/tmp/.X11-unix/X" + std::to_string(display);
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    return address;
}

socklen_t lengthOf(int display) {
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                  std::strlen(addressOf(display).sun_path + 1));
}

/// Passes on what has come from one end; false once either end is closed.
bool passOn(int from, int to) {
    std::array<char, 1 << 16> bytes{};
    const ssize_t read = ::recv(from, bytes.data(), bytes.size(), 0);
    if (read <= 0)
        return false;
    for (ssize_t sent = 0; sent < read;) {
        const ssize_t now =
            ::send(to, bytes.data() + sent, static_cast<std::size_t>(read - sent), MSG_NOSIGNAL);
        if (now < 0 && errno != EINTR)
            return false;
        sent += std::max<ssize_t>(now, 0);
    }
    return true;
}

} // namespace

XRelay::XRelay(int serverDisplay) : serverDisplay_(serverDisplay) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    for (display_ = kFirstDisplay;; ++display_) {
        const sockaddr_un address = addressOf(display_);
        if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), lengthOf(display_)) == 0)
            break;
        if (errno != EADDRINUSE)
            throw std::runtime_error("the relay has no address");
    }
    if (::listen(listener_, 4) != 0)
        throw std::runtime_error("the relay cannot listen");
    thread_ = std::jthread([this](const std::stop_token& stop) { relay(stop); });
}

XRelay::~XRelay() {
    thread_.request_stop();
    thread_.join();
    for (const Connection& connection : connections_)
        for (const int end : {connection.program, connection.server})
            ::close(end);
    ::close(listener_);
}

QString XRelay::display() const {
    return QString(":%1").arg(display_);
}

void XRelay::stopReading() {
    const std::scoped_lock lock(mutex_);
    reads_ = false;
    // The program's side learns nothing of it until it sends.
    for (const Connection& connection : connections_)
        ::shutdown(connection.program, SHUT_RD);
}

void XRelay::relay(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::vector<pollfd> ends{{.fd = listener_, .events = POLLIN, .revents = 0}};
        {
            const std::scoped_lock lock(mutex_);
            for (const Connection& connection : connections_) {
                ends.push_back({.fd = connection.server, .events = POLLIN, .revents = 0});
                if (reads_)
                    ends.push_back({.fd = connection.program, .events = POLLIN, .revents = 0});
            }
        }
        if (::poll(ends.data(), ends.size(), kGlanceMs) <= 0)
            continue;
        if (ends[0].revents != 0)
            accept();
        for (const pollfd& end : std::span(ends).subspan(1))
            if (end.revents != 0)
                passOnFrom(end.fd);
    }
}

void XRelay::passOnFrom(int end) {
    const std::scoped_lock lock(mutex_);
    const auto connection = std::ranges::find_if(
        connections_, [&](const Connection& each) { return each.program == end || each.server == end; });
    // Polled before it stopped reading, the program's end now reads as closed.
    if (connection == connections_.end() || (end == connection->program && !reads_))
        return;
    if (passOn(end, end == connection->server ? connection->program : connection->server))
        return;
    ::close(connection->program);
    ::close(connection->server);
    connections_.erase(connection);
}

void XRelay::accept() {
    const int program = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (program < 0)
        return;
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(serverDisplay_);
    // The program meets a server that is not there as it would without the relay.
    if (::connect(server, reinterpret_cast<const sockaddr*>(&address), lengthOf(serverDisplay_)) != 0) {
        ::close(server);
        ::close(program);
        return;
    }
    const std::scoped_lock lock(mutex_);
    connections_.push_back({program, server});
}
