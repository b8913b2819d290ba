// The game as it is shipped, beside a bare window.

#include "Onlooker.h"
#include "Program.h"

#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

/// Long enough for whatever a program puts off until after its first frame.
constexpr auto kSettlingTime = 2s;

// Each round starts the program anew and reports what startTime returns. With one iteration to a
// repetition, each start gets a data folder of its own, and nothing that an earlier start wrote
// can help it.
void timeStart(benchmark::State& state, const char* path) {
    const TemporaryFolder dataHome;
    for ([[maybe_unused]] auto round : state)
        state.SetIterationTime(Program(path, dataHome.path()).startTime());
}

void gameStart(benchmark::State& state) {
    timeStart(state, GAME_PROGRAM);
}

void bareStart(benchmark::State& state) {
    timeStart(state, BARE_WINDOW_PROGRAM);
}

/// Puts a new game, with auto-save on, into a file. Returns the clicks that load it from the start screen.
std::vector<QPoint> prepareSave(const fs::path& file) {
    Onlooker player;
    player.startGame();
    // gameOnMainScreen relies on this: it sees that a day has passed when the game writes its save
    // again.
    CunDangManager::Instance->是否开启自动存档 = true;
    player.save();
    fs::create_directories(file.parent_path());
    // copy_file throws if the target exists, so the file must be new.
    fs::copy_file(CunDangManager::pathOf(1), file);

    // The clicks are to be repeated in a program that has just started, so they are recorded from
    // the start screen.
    player.run([] { GameUIManager::switchTo(GameUIManager::Instance->开始界面); });
    // Marks where the touches of load begin. With 12 before and 15 after, the last 3 are returned.
    const auto before = std::ssize(player.touches());
    player.load();
    return {player.touches().begin() + before, player.touches().end()};
}

void gameOnMainScreen(benchmark::State& state) {
    const TemporaryFolder dataHome;
    // The place where the started game looks for its first save, the one that the recorded clicks
    // load.
    const fs::path save = fs::path(dataHome.path()) / "Orvelle/Config/sv_1";
    const std::vector<QPoint> clicks = prepareSave(save);
    // Read before the game starts, so that any write by the game shows as a difference.
    const auto prepared = fs::last_write_time(save);
    for ([[maybe_unused]] auto round : state) {
        // With its music, whose samples are part of what it holds.
        const Program game(GAME_PROGRAM, dataHome.path(), soundEnvironment());
        // Recorded in this process and repeated on the real window, which works only while both
        // lay out their screens alike.
        std::ranges::for_each(clicks, Program::click);
        await("a day to pass on the main screen", [&] { return fs::last_write_time(save) != prepared; });
        std::this_thread::sleep_for(kSettlingTime);
        state.counters["gameMemory"] = game.residentBytes();
    }
}

void bareWindow(benchmark::State& state) {
    const TemporaryFolder dataHome;
    for ([[maybe_unused]] auto round : state) {
        // Named so that it lives until the round ends; a temporary would be gone before its memory
        // is read.
        const Program window(BARE_WINDOW_PROGRAM, dataHome.path());
        std::this_thread::sleep_for(kSettlingTime);
        state.counters["bareMemory"] = window.residentBytes();
    }
}

// No clicks are sent, so this is the game left as it starts. The two counters belong together: a
// busyTime of 0.1 over a stillTime of 2 means 5% of one processor core.
void gameLeftAlone(benchmark::State& state) {
    const TemporaryFolder dataHome;
    for ([[maybe_unused]] auto round : state) {
        const Program game(GAME_PROGRAM, dataHome.path());
        std::this_thread::sleep_for(kSettlingTime);
        // Read after the settling time, which keeps the work of the launch out of the difference.
        const double before = game.processorTime();
        // sleep_for may last longer than asked, so the stretch is measured and not taken as 2
        // seconds.
        const Stopwatch stopwatch;
        std::this_thread::sleep_for(2s);
        state.counters["busyTime"] = game.processorTime() - before;
        state.counters["stillTime"] = stopwatch.seconds();
    }
}

// Manual time makes the library take the seconds given to SetIterationTime. The loop's own time
// would also include the rest of the program's life.
BENCHMARK(gameStart)->UseManualTime()->Iterations(1)->Repetitions(15);
BENCHMARK(bareStart)->UseManualTime()->Iterations(1)->Repetitions(15);
// The results of these three are their counters. The time reported beside them includes the
// sleeps.
BENCHMARK(gameOnMainScreen)->Iterations(1)->Repetitions(3);
BENCHMARK(bareWindow)->Iterations(1)->Repetitions(3);
BENCHMARK(gameLeftAlone)->Iterations(1)->Repetitions(3);

} // namespace
