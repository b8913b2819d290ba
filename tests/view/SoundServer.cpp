/*
 * Runs a pulseaudio process on a socket in a temporary folder, and has parec append what its null
 * device plays to a file there as raw 16-bit mono samples. Tests read that file through heard and
 * samplesHeard, and learn about streams and latencies from pactl, which runs as a new process for
 * each question. The constructor returns only once the server answers and, if a recording is kept,
 * the recorder is attached. After kill, start brings up another server on the same socket, and the
 * recording goes on in the same file.
 */
#include "view/SoundServer.h"

#include "platform/sound/Signal.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kPatienceMs = 60'000;
// The pause between two tries while a process starts up.
constexpr int kGlanceMs = 25;

} // namespace

// If start throws, the destructor below does not run, but the QProcess members end their processes
// as they are destroyed.
SoundServer::SoundServer(Recording recording) : recording_(recording) {
    start();
}

SoundServer::~SoundServer() {
    kill();
}

void SoundServer::start() {
    server_.setProcessEnvironment(environment());
    // Without its default script the server loads only the two modules named here. It stays a
    // direct child, so that its process id serves kill, freeze and thaw, and it does not exit
    // while no client is connected.
    server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
                                 "module-null-sink", "-L",
                                 "module-native-protocol-unix auth-anonymous=1 socket=" + pathOf("native")});
    // The wait is both the pause between tries and the check for an early exit, so a server that
    // ends at once is reported without waiting out the whole minute.
    for (const QDeadlineTimer deadline(kPatienceMs); !control({"info"});)
        if (server_.waitForFinished(kGlanceMs) || deadline.hasExpired())
            throw std::runtime_error("pulseaudio did not start. " +
                                     server_.readAllStandardError().toStdString());
    if (recording_ == Recording::Kept)
        record();
}

void SoundServer::record() {
    recorder_.setProcessEnvironment(environment());
    // Appending keeps what was heard before a restart, so sample positions that a test has noted
    // stay valid.
    recorder_.setStandardOutputFile(pathOf("heard"), QIODevice::Append);
    recorder_.start("parec",
                    {"--device=null.monitor", "--raw", "--format=s16le",
                     QString("--rate=%1").arg(platform::kSampleRate), "--channels=1", "--latency-msec=10"});
    // Until it records, a server that stops would leave it waiting, and it gives up after half a minute.
    for (const QDeadlineTimer deadline(kPatienceMs);
         control({"list", "short", "source-outputs"}).value_or("").isEmpty();)
        if (recorder_.waitForFinished(kGlanceMs) || deadline.hasExpired())
            throw std::runtime_error("parec did not start");
}

void SoundServer::kill() {
    // Each process is waited for, so that start can use the same QProcess again. The kill signal
    // also ends a server that freeze has stopped.
    for (QProcess* process : {&recorder_, &server_}) {
        process->kill();
        process->waitForFinished(kPatienceMs);
    }
}

QString SoundServer::address() const {
    return "unix:" + pathOf("native");
}

std::vector<std::int16_t> SoundServer::heard(std::size_t from) const {
    QFile file(pathOf("heard"));
    // Positions count samples, not bytes: a `from` of 1000 seeks to byte 2000. A file that does
    // not exist yet reads as nothing heard.
    if (!file.open(QIODevice::ReadOnly) ||
        !file.seek(static_cast<qint64>(from) * qint64{sizeof(std::int16_t)}))
        return {};
    const QByteArray bytes = file.readAll();
    // The division drops the odd byte of a sample that the recorder has only half written.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / sizeof(std::int16_t));
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

std::size_t SoundServer::samplesHeard() const {
    return static_cast<std::size_t>(QFileInfo(pathOf("heard")).size()) / sizeof(std::int16_t);
}

QString SoundServer::pathOf(const char* name) const {
    return QString::fromStdString(folder_.path() + '/' + name);
}

// Built up from nothing, so the user's own sound settings do not reach these programs. No locale
// is passed on either, so pactl prints the English words that latencies looks for.
QProcessEnvironment SoundServer::environment() const {
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", pathOf(""));
    environment.insert("PULSE_RUNTIME_PATH", pathOf(""));
    environment.insert("PULSE_SERVER", address());
    return environment;
}

std::optional<QString> SoundServer::control(const QStringList& arguments) const {
    QProcess pactl;
    pactl.setProcessEnvironment(environment());
    pactl.start("pactl", arguments);
    // A pactl that cannot start, hangs, crashes or reports an error gives nothing, which start
    // takes as "not yet".
    if (!pactl.waitForFinished(kPatienceMs) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return std::nullopt;
    return pactl.readAllStandardOutput();
}

int SoundServer::streams() const {
    const std::optional<QString> listed = control({"list", "short", "sink-inputs"});
    // One line is one stream, and the empty part after the last newline is skipped. A failed pactl
    // counts as no streams.
    return listed ? static_cast<int>(listed->split('\n', Qt::SkipEmptyParts).size()) : 0;
}

int SoundServer::connections() const {
    QFile sockets("/proc/net/unix");
    if (!sockets.open(QIODevice::ReadOnly))
        throw std::runtime_error("the system lists no sockets");
    // A line ends with the address of the socket's server, if it has one.
    return static_cast<int>(QString(sockets.readAll()).count(' ' + pathOf("native") + '\n'));
}

SoundServer::Latencies SoundServer::latencies() const {
    const auto microseconds = [](const QRegularExpressionMatch& match, int group) {
        return std::chrono::microseconds(match.captured(group).toLongLong());
    };
    // From "Latency: 25000 usec, configured 10000 usec" this takes 25 ms as filled and 10 ms as
    // device.
    const QRegularExpressionMatch device = QRegularExpression(R"(Latency: (\d+) usec, configured (\d+) usec)")
                                               .match(control({"list", "sinks"}).value_or(""));
    if (!device.hasMatch())
        throw std::runtime_error("the sound server tells no device's latency");
    Latencies latencies{.filled = microseconds(device, 1), .device = microseconds(device, 2), .streams = {}};
    // The shortest match across lines pairs each buffer latency with the next media name after it.
    // If two streams share a name, the later one replaces the earlier in the map.
    const QRegularExpression stream(R"re(Buffer Latency: (\d+) usec.*?media\.name = "([^"]*)")re",
                                    QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match :
         stream.globalMatch(control({"list", "sink-inputs"}).value_or("")))
        latencies.streams[match.captured(2)] = microseconds(match, 1);
    return latencies;
}

void SoundServer::freeze() {
    ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP);
}

void SoundServer::thaw() {
    ::kill(static_cast<pid_t>(server_.processId()), SIGCONT);
}

// Waiting for the recorder to end leaves it free for plugIn to start again. Without a recording
// the wait returns at once.
void SoundServer::unplug() {
    if (!control({"unload-module", "module-null-sink"}))
        throw std::runtime_error("the sound server kept its device");
    // The recording ends with the device.
    recorder_.waitForFinished(kPatienceMs);
}

void SoundServer::plugIn() {
    if (!control({"load-module", "module-null-sink"}))
        throw std::runtime_error("the sound server took no new device");
    if (recording_ == Recording::Kept)
        record();
}

int peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
    for (const int sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void expectFadedOut(const SoundServer& sound, std::size_t samples) {
    // Whatever the server still had in hand has come through by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::vector<std::int16_t> heard = sound.heard();
    const auto lastSound =
        std::ranges::find_if(heard.rbegin(), heard.rend(), [](int sample) { return sample != 0; });
    // The count of samples up to and including the last one that is not zero: 3 for {0, 5, 7, 0,
    // 0}, and 0 for pure silence.
    const auto soundEnds = static_cast<std::size_t>(heard.rend() - lastSound);
    constexpr std::size_t kLast5ms = platform::kSampleRate / 200;
    // Stops here if too little was heard, since the spans below need at least kLast5ms samples.
    // The peak allowed in them is 32768 / 50 = 655.
    ASSERT_GT(soundEnds, samples + kLast5ms);
    // A note that is cut still stands at a fifth of full scale there; a fade has almost come to nothing.
    EXPECT_LT(peakOf(std::span(heard).first(soundEnds).last(kLast5ms)), 32768 / 50);
}
