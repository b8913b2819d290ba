#pragma once

#include "support/TemporaryFolder.h"

#include <QProcess>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// A sound server of its own, whose one device plays into nothing, and a recording of all that it plays.
class SoundServer {
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    QString address() const;
    /// All that the device has played so far, across restarts, from the `from`th sample on.
    std::vector<std::int16_t> heard(std::size_t from = 0) const;
    /// How many samples the device has played so far, without reading them.
    std::size_t samplesHeard() const;
    /// How many streams play on the device.
    int streams() const;
    /// How many connections the server has at its address, whether it has taken them up or they still wait.
    int connections() const;

    /// Stops the server where it is, as a server that hangs: it neither answers nor plays.
    void freeze();
    void thaw();
    /// Takes the server's one device away, as when a headset is pulled out: the server ends every stream that
    /// plays on it.
    void unplug();
    /// Gives the server a device again, as the last was.
    void plugIn();
    /// Kills the server, as a crash does.
    void kill();
    /// Starts a new server at the same address, once the last has been killed, as a desktop does after a
    /// crash or an update. Returns once the new one answers.
    void start();

private:
    /// Records what the device plays, after what was heard before.
    void record();
    QString pathOf(const char* name) const;
    QProcessEnvironment environment() const;
    /// Runs pactl, and gives what it printed, or nothing if it failed.
    std::optional<QString> control(const QStringList& arguments) const;

    TemporaryFolder folder_;
    QProcess server_;
    QProcess recorder_;
};

/// The largest magnitude among the samples.
int peakOf(std::span<const std::int16_t> samples);
/// Checks that more than `samples` have been heard, and that the sound after them ends in a fade rather than
/// in the middle of a note.
void expectFadedOut(const SoundServer& sound, std::size_t samples);
