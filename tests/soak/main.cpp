// Hostile play. scripts/soak describes the arguments.

#include "Core/Text.h"
#include "soak/HostilePlayer.h"
#include "soak/Sweep.h"

#include <iostream>
#include <map>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTapsPerSeed = 4000;
/// A seed takes seconds. One that takes this long has hung, and the alarm ends the program.
constexpr unsigned kSecondsOfAHang = 900;

/// What the program is asked to do. Only a soak soaks: a check that fell through to one would pass having
/// checked nothing.
enum class Task { Soak, Age, CheckReplay };

struct Options {
    Task task = Task::Soak;
    Amount seed = std::random_device()();
    Amount seconds = 60;
    Amount taps = 0;
    Amount years = 0;
    bool traces = false;
};

std::optional<Options> parse(std::span<char*> arguments) {
    Options options;
    const std::map<std::string_view, Amount*> values{
        {"", &options.seconds},    {"--seed", &options.seed},   {"--replay", &options.seed},
        {"--taps", &options.taps}, {"--years", &options.years}, {"--check-replay", &options.seed},
    };
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = **next == '-' ? *next++ : "";
        const auto number = next == arguments.end() ? std::nullopt : parsePositive(*next++);
        if (!number || !values.contains(option))
            return std::nullopt;
        *values.at(option) = *number;
        if (option == "--replay") {
            options.taps = kTapsPerSeed;
            options.traces = true;
        }
        if (option == "--years")
            options.task = Task::Age;
        if (option == "--check-replay")
            options.task = Task::CheckReplay;
    }
    return options;
}

/// The seed is announced first, so that the last line before a crash names it.
bool survives(Amount seed, bool traces, const std::function<void(HostilePlayer&)>& play) {
    std::cout << "seed " << seed << ": " << Start(seed).name() << std::endl;
    HostilePlayer hostile(seed, traces);
    try {
        play(hostile);
        return true;
    } catch (const std::exception& fault) {
        std::cout << hostile.screen() << "FAILED at tap " << hostile.taps() << " of seed " << seed << ": "
                  << fault.what() << std::endl;
        return false;
    }
}

void reportReach(const std::vector<Control>& controls) {
    const auto unreached = std::ranges::count(controls, 0, &Control::uses);
    std::cout << unreached << " of " << controls.size() << " controls were never reached\n";
    for (const Control& control : controls)
        if (control.uses == 0)
            std::cout << "  " << control.name << '\n';
}

bool soak(const Options& options) {
    const auto end = Clock::now() + std::chrono::seconds(options.seconds);
    std::vector<Control> controls;
    Amount taps = 0;
    Amount seed = options.seed;
    for (; options.taps > 0 ? taps < options.taps : Clock::now() < end; ++seed) {
        alarm(kSecondsOfAHang);
        const auto play = [&](HostilePlayer& hostile) {
            hostile.play(kTapsPerSeed);
            taps += hostile.taps();
            const std::vector<Control> earlier = std::exchange(controls, hostile.controls());
            for (std::size_t index = 0; index < earlier.size(); ++index)
                controls[index].uses += earlier[index].uses;
        };
        if (!survives(seed, options.traces, play))
            return false;
    }
    std::cout << "no fault in " << taps << " taps, seeds " << options.seed << " to " << seed - 1 << '\n';
    reportReach(controls);
    return true;
}

std::ostream& operator<<(std::ostream& out, const HostilePlayer::Footprint& footprint) {
    return out << footprint.taps << " taps, " << footprint.steps << " steps and " << footprint.days
               << " days";
}

/// Replays a seed by itself, as after a failure, then plays the seed before it and the seed again, as a run
/// does. Moves that hung on what the heap had held before would make the two plays part.
bool replaysAsItRan(Amount seed) {
    HostilePlayer::Footprint replayed;
    HostilePlayer::Footprint before;
    HostilePlayer::Footprint ran;
    const auto playInto = [](HostilePlayer::Footprint& footprint) {
        return [&footprint](HostilePlayer& hostile) {
            hostile.play(kTapsPerSeed);
            footprint = hostile.footprint();
        };
    };
    if (!survives(seed, true, playInto(replayed)) || !survives(seed - 1, false, playInto(before)) ||
        !survives(seed, false, playInto(ran)))
        return false;
    std::cout << "replayed alone: " << replayed << "\nplayed in a run: " << ran << '\n';
    if (replayed == ran)
        return true;
    std::cout << "FAILED: the replay of seed " << seed << " did not play as its run\n";
    return false;
}

bool age(const Options& options) {
    return survives(options.seed, options.traces, [&](HostilePlayer& hostile) {
        hostile.outlive(saturated<int>(options.years));
        std::cout << "no fault in " << options.years << " years\n";
    });
}

} // namespace

int main(int count, char** arguments) {
    if (count > 1 && std::string_view(arguments[1]) == "--sweep")
        return sweep({arguments + 2, arguments + count});
    const auto options = parse({arguments + 1, arguments + count});
    if (!options) {
        std::cerr << "usage: scripts/soak [SECONDS | --taps N | --years N] [--seed N] | --replay SEED"
                     " | --check-replay SEED\n";
        return 2;
    }
    switch (options->task) {
    case Task::Soak: return soak(*options) ? 0 : 1;
    case Task::Age: return age(*options) ? 0 : 1;
    case Task::CheckReplay: return replaysAsItRan(options->seed) ? 0 : 1;
    }
    return 2;
}
