#include "Stopwatch.h"

#include "Core/CunDangManager.h"
#include "support/TestPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// Nothing but the system calls.
void writeFlushAndRename(const std::string& draft, const std::string& path, std::string_view bytes) {
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (write(file, bytes.data(), bytes.size()) != std::ssize(bytes) || fsync(file) != 0 ||
        close(file) != 0 || rename(draft.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path);
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// A disk's speed changes from moment to moment, so the save and its floor take turns on one file. The
/// first writes after a pause are slow, which would tilt a mean against whichever goes first.
void saving(benchmark::State& state) {
    TestPlayer player;
    player.startGame();
    const std::string path = CunDangManager::pathOf(1);
    const std::string draft = path + ".new";
    const std::string bytes(std::filesystem::file_size(path), 'x');
    std::vector<double> saves;
    std::vector<double> writes;
    for ([[maybe_unused]] auto round : state) {
        const Stopwatch saveTime;
        CunDangManager::Instance->游戏中自动存档();
        saves.push_back(saveTime.seconds());
        const Stopwatch writeTime;
        writeFlushAndRename(draft, path, bytes);
        writes.push_back(writeTime.seconds());
    }
    state.counters["wholeSave"] = median(saves);
    state.counters["bareWrite"] = median(writes);
}

BENCHMARK(saving)->Iterations(41)->Repetitions(5);

} // namespace
