// Measures each figure and its floor, in shuffled order so that a busy machine slows both alike, and
// prints the ratio of their medians. It takes Google Benchmark's flags; scripts/bench gives it a display and
// a sound server.

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>

namespace {

struct Unit {
    const char* name;
    double size;
    int decimals = 1;
};

constexpr Unit kMicroseconds{"us", 1e-6};
constexpr Unit kMilliseconds{"ms", 1e-3};
constexpr Unit kMebibytes{"MiB", 1 << 20};
/// Of one core.
constexpr Unit kPercent{"%", 1e-2, 2};

struct Figure {
    const char* name;
    /// Each of these names a benchmark, for its time, or a counter.
    const char* measured;
    const char* floor;
    Unit unit;
    double limit;
};

constexpr std::array<Figure, 9> kFigures{{
    {"day", "dayIn202", "drawsIn202", kMicroseconds, 5},
    {"late_day", "dayIn300", "dayIn202", kMicroseconds, 1.5},
    {"save", "wholeSave", "bareWrite", kMicroseconds, 1.5},
    {"list", "allGenerals", "twentyGenerals", kMilliseconds, 1.5},
    {"start", "gameStart", "bareStart", kMilliseconds, 2},
    {"memory", "gameMemory", "bareMemory", kMebibytes, 1.5},
    {"still", "busyTime", "stillTime", kMilliseconds, 0.01},
    {"tap", "slowestPanel", "noticeableDelay", kMilliseconds, 1},
    {"music", "gameMusic", "plainPlayer", kPercent, 1.5},
}};

class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median")
                continue;
            medians_[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters)
                medians_[name] = counter.value;
        }
    }

    void Finalize() override {
        for (const auto& [name, measured, floor, unit, limit] : kFigures)
            if (medians_.contains(measured) && medians_.contains(floor))
                std::printf("%s %.3f  (%s %.*f %s, %s %.*f %s, limit %g)\n", name,
                            medians_[measured] / medians_[floor], measured, unit.decimals,
                            medians_[measured] / unit.size, unit.name, floor, unit.decimals,
                            medians_[floor] / unit.size, unit.name, limit);
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char* argv[]) try {
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
