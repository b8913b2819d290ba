#pragma once

#include <QString>

#include <mutex>
#include <thread>
#include <vector>

/// Stands between the program and an X server, under a display number of its own. It can stop reading what
/// the program sends while the server still speaks to it, so that the program's next request meets a
/// connection that is closed before the program has read that it is: the order that a server closing the
/// connection brings about only now and then.
class XRelay {
public:
    explicit XRelay(int serverDisplay);
    ~XRelay();
    XRelay(const XRelay&) = delete;
    XRelay& operator=(const XRelay&) = delete;

    /// For the program's DISPLAY.
    QString display() const;
    void stopReading();

private:
    struct Connection {
        int program;
        int server;
    };

    void relay(const std::stop_token& stop);
    void accept();
    /// Passes on what has come from one end of a connection, and ends the connection once either end is
    /// closed.
    void passOnFrom(int end);

    int serverDisplay_;
    int display_ = -1;
    int listener_ = -1;
    std::mutex mutex_;
    std::vector<Connection> connections_;
    bool reads_ = true;
    std::jthread thread_;
};
