// The game's music on a still screen, beside a plain player of the same samples. Both play through the
// sound server that scripts/bench starts, and what the server works for each counts as its own.

#include "Program.h"
#include "Stopwatch.h"

#include "platform/sound/Mixer.h"
#include "support/TemporaryFolder.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// Long enough for the start of the music, and for whatever the game makes ahead of it.
constexpr auto kSettlingTime = 5s;
constexpr auto kListeningTime = 20s;

/// Whether the sound server is playing a stream of the program.
bool isPlaying(const Program& program) {
    QProcess list;
    list.setProcessEnvironment(soundEnvironment());
    list.start("pactl", {"list", "sink-inputs"});
    list.waitForFinished();
    const QString process = QStringLiteral("application.process.id = \"%1\"").arg(program.id());
    return std::ranges::any_of(
        QString::fromUtf8(list.readAllStandardOutput()).split("Sink Input #"),
        [&](const QString& stream) { return stream.contains(process) && stream.contains("Corked: no"); });
}

/// The share of a core that the program and the sound server take while it plays: a server asked to wake
/// often costs the player as much as a program that does.
double listen(const Program& program) {
    std::this_thread::sleep_for(kSettlingTime);
    if (!isPlaying(program))
        throw std::runtime_error("the program plays nothing");
    const auto worked = [&] { return program.processorTime() + soundServerTime(); };
    const double before = worked();
    const Stopwatch stopwatch;
    std::this_thread::sleep_for(kListeningTime);
    return (worked() - before) / stopwatch.seconds();
}

/// One round of the start screen's piece, as the game plays it.
void writeMainPiece(const std::filesystem::path& path) {
    QFile file(":/Music/main.score");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the game has no main piece");
    const platform::Score score = platform::Score::parse(file.readAll().toStdString());
    std::vector<std::int16_t> samples(static_cast<std::size_t>(score.seconds * platform::kSampleRate));
    platform::Mixer mixer;
    mixer.playMusic(score);
    mixer.renderMusic(samples);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()),
               static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
}

void gameMusic(benchmark::State& state) {
    const TemporaryFolder dataHome;
    for ([[maybe_unused]] auto round : state)
        state.counters["gameMusic"] = listen(Program(GAME_PROGRAM, dataHome.path(), soundEnvironment()));
}

void plainPlayer(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::filesystem::path samples = std::filesystem::path(folder.path()) / "main.raw";
    writeMainPiece(samples);
    for ([[maybe_unused]] auto round : state)
        state.counters["plainPlayer"] = listen(
            Program(BARE_PLAYER_PROGRAM, {QString::fromStdString(samples.string())}, soundEnvironment()));
}

BENCHMARK(gameMusic)->Iterations(1)->Repetitions(3);
BENCHMARK(plainPlayer)->Iterations(1)->Repetitions(3);

} // namespace
