#include "Core/CunDangManager.h"
#include "support/TestPlayer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

void wholeSave(benchmark::State& state) {
    TestPlayer player;
    player.startGame();
    for ([[maybe_unused]] auto round : state)
        CunDangManager::Instance->游戏中自动存档();
}

/// As many bytes, over the same file, by nothing but the system calls.
void bareWrite(benchmark::State& state) {
    TestPlayer player;
    player.startGame();
    const std::string path = CunDangManager::pathOf(1);
    const std::string draft = path + ".new";
    const std::string bytes(std::filesystem::file_size(path), 'x');
    for ([[maybe_unused]] auto round : state) {
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        if (write(file, bytes.data(), bytes.size()) != std::ssize(bytes) || fsync(file) != 0 ||
            close(file) != 0 || rename(draft.c_str(), path.c_str()) != 0)
            throw std::runtime_error("cannot write " + path);
    }
}

BENCHMARK(wholeSave)->UseRealTime()->Iterations(10)->Repetitions(101);
BENCHMARK(bareWrite)->UseRealTime()->Iterations(10)->Repetitions(101);

} // namespace
