#pragma once

// What the harness does with every program that a test starts: it runs the program slowed where it is asked
// to, and fails the test where the program reports a sanitizer's error.

#include <QProcess>

#include <chrono>
#include <string>
#include <thread>

/// How many times slower than it could the harness lets its programs run: ORVELLE_TEST_SLOWNESS, or 1.
int slowness();
/// A limit on how long a program takes, stretched as far as the harness slows it.
std::chrono::milliseconds slowed(std::chrono::milliseconds limit);
/// How long to wait for anything that a program does before giving up on it, before it is slowed: fifteen
/// times the longest wait seen in a sanitized build with the whole suite run four at a time beside eight busy
/// loops.
inline constexpr std::chrono::milliseconds kPatience(30'000);

/// Stops a program that has just started for all but one slowness-th of every tenth of a second, as a busy
/// machine might, until it ends or this goes.
class Slowing {
public:
    explicit Slowing(const QProcess& program);
    Slowing(const Slowing&) = delete;
    Slowing& operator=(const Slowing&) = delete;
    ~Slowing();

private:
    /// Signals reach the program itself, never another process that is given its number after it ends.
    int handle_ = -1;
    std::jthread stopper_;
};

/// Fails the test where a program said that a sanitizer found an error. The leak checker also reports what
/// the system's sound and message libraries keep to the end, so only errors count.
void expectNoSanitizerErrors(const std::string& said);
