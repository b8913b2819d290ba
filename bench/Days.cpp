// A day is all that a tick of the clock sets off: the rules, and the frame that refreshes the main
// screen's texts. Drawing is left out.

#include "Stopwatch.h"

#include "Core/CunDangManager.h"
#include "Core/SaveManager.h"
#include "platform/Storage.h"
#include "support/TestPlayer.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using platform::Random;

constexpr int kDaysInYear = 365;

/// A commoner who never dies, and watches the lords' world go its own way.
class Bystander : public TestPlayer {
public:
    Bystander() { Random::Instance->script = nullptr; }

    explicit Bystander(const std::string& savedGame) : Bystander() {
        if (!platform::storage::replace(CunDangManager::pathOf(1), savedGame))
            throw std::runtime_error("cannot write the save");
        load();
    }

    /// Returns the seconds that the game took for it.
    double liveDay() {
        keepAlive();
        dismissNotices();
        const TimeManager& time = *TimeManager::Instance;
        const int yesterday = time.日;
        const Stopwatch stopwatch;
        phone().advance(time.流逝速度());
        const double seconds = stopwatch.seconds();
        if (time.日 == yesterday)
            throw std::runtime_error("the calendar has stopped. The screen shows:\n" + screen());
        return seconds;
    }

    double liveYear() {
        double seconds = 0;
        for (int day = 0; day < kDaysInYear; ++day)
            seconds += liveDay();
        return seconds;
    }

private:
    static void keepAlive() {
        player().健康值 = 100;
        player().生命值 = 50;
        // A life ends with its faction, so he always serves the largest.
        if (TimeManager::Instance->日 == 1)
            player().势力序号 = std::ranges::max_element(factions(), {}, [](const 势力属性& faction) {
                                    return citiesOf(faction.势力ID).size();
                                })->势力ID;
    }
};

/// A game that was played from its first day, saved on the last day before `year`.
std::string savedOnEveOf(int year) {
    Bystander bystander;
    bystander.startGame();
    while (TimeManager::Instance->年 < year - 1 || !TimeManager::isToday(12, 31))
        bystander.liveDay();
    return CunDangManager::创建存档().toBytes();
}

void timeDays(benchmark::State& state, const std::string& savedGame) {
    for ([[maybe_unused]] auto round : state)
        state.SetIterationTime(Bystander(savedGame).liveYear() / kDaysInYear);
}

void dayIn202(benchmark::State& state) {
    static const std::string savedGame = savedOnEveOf(202);
    timeDays(state, savedGame);
}

void dayIn300(benchmark::State& state) {
    static const std::string savedGame = savedOnEveOf(300);
    timeDays(state, savedGame);
}

/// A range with whole ends is taken for a draw of a whole number, which is the cheaper kind.
struct Draw {
    int low;
    int high;
    bool real;
};

std::vector<Draw> drawsOfYear(const std::string& savedGame) {
    std::vector<Draw> draws;
    Bystander bystander(savedGame);
    Random::Instance->script = [&](double low, double high) {
        draws.push_back({truncated<int>(low), truncated<int>(std::ceil(high)),
                         low != std::floor(low) || high != std::floor(high)});
        return std::nullopt;
    };
    bystander.liveYear();
    return draws;
}

void drawsIn202(benchmark::State& state) {
    static const std::vector<Draw> draws = drawsOfYear(savedOnEveOf(202));
    const Random random(1);
    for ([[maybe_unused]] auto round : state) {
        const Stopwatch stopwatch;
        for (const auto& [low, high, real] : draws)
            if (real)
                benchmark::DoNotOptimize(Random::real(static_cast<float>(low), static_cast<float>(high)));
            else
                benchmark::DoNotOptimize(Random::between(low, high));
        state.SetIterationTime(stopwatch.seconds() / kDaysInYear);
    }
}

BENCHMARK(dayIn202)->UseManualTime()->Iterations(3)->Repetitions(41);
BENCHMARK(dayIn300)->UseManualTime()->Iterations(3)->Repetitions(41);
BENCHMARK(drawsIn202)->UseManualTime()->Iterations(3)->Repetitions(41);

} // namespace
