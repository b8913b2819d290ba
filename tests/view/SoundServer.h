#pragma once

#include "support/TemporaryFolder.h"

#include <QProcess>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

/// A sound server of its own, whose one device plays into nothing, and a recording of all that it plays.
class SoundServer {
public:
    /// Without one, the device is filled as far ahead as the programs that play on it ask, not as the
    /// recorder does.
    enum class Recording { Kept, None };

    explicit SoundServer(Recording recording = Recording::Kept);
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

    struct Latencies {
        /// How far ahead of the ear the device is filled now. A device that has sat idle may be filled far
        /// ahead with silence, and plays a new stream only once that has played out.
        std::chrono::microseconds filled;
        /// How far ahead it is filled at most, as its streams have asked between them: the less, the more
        /// often the server wakes to fill it.
        std::chrono::microseconds device;
        /// How much of each stream, by its name, the server holds behind what the device holds.
        std::map<QString, std::chrono::microseconds> streams;
    };
    /// As the server gives them now.
    Latencies latencies() const;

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

    Recording recording_;
    TemporaryFolder folder_;
    QProcess server_;
    QProcess recorder_;
};

/// The largest magnitude among the samples.
int peakOf(std::span<const std::int16_t> samples);
/// Checks that more than `samples` have been heard, and that the sound after them ends in a fade rather than
/// in the middle of a note.
void expectFadedOut(const SoundServer& sound, std::size_t samples);
