#pragma once

#include "platform/Action.h"
#include "platform/Component.h"

#include <chrono>
#include <optional>
#include <vector>

namespace platform {

using Milliseconds = std::chrono::milliseconds;

/// Runs work later, each piece as a step of the stage. Whoever owns the clock calls `runDue`.
class Timers : public Component<Timers> {
public:
    /// The game's timers stand still while it is suspended; those of the services run on.
    enum class Owner { Game, Service };
    /// No timer has the ID 0.
    using Id = unsigned;

    explicit Timers(std::function<Milliseconds()> clock) : clock_(std::move(clock)) {}

    Id after(Milliseconds delay, ui::Action work, Owner owner = Owner::Game);
    Id every(Milliseconds interval, ui::Action work, Owner owner = Owner::Game);
    void cancel(Id id);

    /// Suspends the game as a phone does while something else fills its screen. The calls nest.
    void suspendGame();
    void resumeGame();

    /// How long until the next timer is due, if there is one.
    std::optional<Milliseconds> untilNext() const;
    void runDue();

private:
    struct Timer {
        Id id;
        Owner owner;
        Milliseconds due;
        std::optional<Milliseconds> interval;
        ui::Action work;
    };

    Milliseconds now(Owner owner) const;
    std::vector<Timer>::const_iterator next() const;

    std::function<Milliseconds()> clock_;
    std::vector<Timer> timers_;
    Id lastId_ = 0;
    int suspensions_ = 0;
    Milliseconds suspendedAt_{};
};

} // namespace platform
