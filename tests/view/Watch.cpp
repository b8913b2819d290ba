/*
 * Slows a test's program by stopping and continuing it with signals from a thread, and searches
 * its output for sanitizer errors. The slowness is read from the environment once, and stretches
 * time limits by the same factor.
 */
#include "view/Watch.h"

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <regex>

namespace {

constexpr std::chrono::milliseconds kPeriod(100);

// The C library's own declarations of these lack C linkage.
int handleOf(pid_t process) {
    return static_cast<int>(syscall(SYS_pidfd_open, process, 0));
}

bool send(int handle, int signal) {
    return syscall(SYS_pidfd_send_signal, handle, signal, nullptr, 0) == 0;
}

} // namespace

int slowness() {
    // Unset or unreadable, the variable counts as 0 and is raised to 1, which means no slowing.
    static const int times = std::max(1, qEnvironmentVariableIntValue("ORVELLE_TEST_SLOWNESS"));
    return times;
}

std::chrono::milliseconds slowed(std::chrono::milliseconds limit) {
    return limit * slowness();
}

Slowing::Slowing(const QProcess& program) {
    if (slowness() == 1)
        return;
    // Not reaped before the next event loop, so the number is still the program's.
    handle_ = handleOf(static_cast<pid_t>(program.processId()));
    if (handle_ < 0)
        throw std::runtime_error("the program cannot be slowed");
    stopper_ = std::jthread([this](const std::stop_token& stop) {
        // At a slowness of 4, the program runs for 25 ms and stands still for 75 ms of each
        // period.
        const std::chrono::milliseconds running = kPeriod / slowness();
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        const auto rest = [&](std::chrono::milliseconds span) {
            // The condition is never true, so only the time running out or a stop request ends the
            // wait.
            wake.wait_for(lock, stop, span, [] { return false; });
            return !stop.stop_requested();
        };
        // The signal fails once the program has ended, and the thread ends with it.
        while (send(handle_, SIGSTOP)) {
            const bool goesOn = rest(kPeriod - running);
            send(handle_, SIGCONT);
            if (!goesOn || !rest(running))
                return;
        }
    });
}

Slowing::~Slowing() {
    if (handle_ < 0)
        return;
    stopper_.request_stop();
    // The thread must be done with the handle before it is closed.
    stopper_.join();
    // Never left stopped.
    send(handle_, SIGCONT);
    close(handle_);
}

void expectNoSanitizerErrors(const std::string& said) {
    static const std::regex error("ERROR: AddressSanitizer|runtime error|ERROR: UndefinedBehaviorSanitizer");
    EXPECT_FALSE(std::regex_search(said, error)) << "A sanitizer found an error in the program. It said:\n"
                                                 << said;
}
