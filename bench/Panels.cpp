// From a tap to the frame that shows the panel.

#include "Onlooker.h"

#include "Core/LordData.h"

#include <benchmark/benchmark.h>

namespace {

/// An answer within a tenth of a second feels immediate.
constexpr double kNoticeableDelay = 0.1;

void timeGenerals(benchmark::State& state, std::size_t rows) {
    Onlooker player;
    player.startGame();
    generals().resize(rows);
    player.tap("武将");
    player.choose("全部势力");
    for ([[maybe_unused]] auto round : state) {
        player.back();
        player.tap("武将");
        state.SetIterationTime(player.delay());
    }
    if (player.rows().size() != rows)
        throw std::runtime_error("the list does not hold every general");
}

void allGenerals(benchmark::State& state) {
    timeGenerals(state, 212);
}

void twentyGenerals(benchmark::State& state) {
    timeGenerals(state, 20);
}

/// Opens each of the large panels for the first time since the window opened.
void slowestPanel(benchmark::State& state) {
    const std::vector<Texts> ways{
        {"势力", "内政"}, {"势力", "军事"}, {"势力", "外交"}, {"势力", "精通"}, {"城池", "局势"},
        {"角色"},         {"武将"},         {"家族"},         {"百业"},         {"贸易"},
        {"行动"},         {"集市"},         {"点卯"},         {"成就"},         {"设置"},
    };
    for ([[maybe_unused]] auto round : state) {
        Onlooker player;
        player.startGame(kFounder);
        double slowest = 0;
        for (const Texts& way : ways) {
            for (const std::string& caption : way) {
                player.tap(caption);
                slowest = std::max(slowest, player.delay());
            }
            player.backOut();
        }
        state.SetIterationTime(slowest);
    }
    state.counters["noticeableDelay"] = kNoticeableDelay;
}

BENCHMARK(allGenerals)->UseManualTime()->Iterations(5)->Repetitions(9);
BENCHMARK(twentyGenerals)->UseManualTime()->Iterations(5)->Repetitions(9);
BENCHMARK(slowestPanel)->UseManualTime()->Iterations(1)->Repetitions(5);

} // namespace
