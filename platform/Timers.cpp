/*
 * Keeps one-shot and repeating work in an unsorted list and runs what is due as steps of the
 * stage. Each timer holds an absolute due time, and `next` searches for the earliest one that may
 * run. While the game is suspended its timers are passed over, and the last `resumeGame` moves
 * them on by the length of the pause.
 */
#include "platform/Timers.h"

#include "platform/Stage.h"

#include <algorithm>

namespace platform {

Timers::Id Timers::after(Milliseconds delay, ui::Action work, Owner owner) {
    timers_.push_back({++lastId_, owner, now(owner) + delay, std::nullopt, std::move(work)});
    return lastId_;
}

Timers::Id Timers::every(Milliseconds interval, ui::Action work, Owner owner) {
    timers_.push_back({++lastId_, owner, now(owner) + interval, interval, std::move(work)});
    return lastId_;
}

void Timers::cancel(Id id) {
    std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

void Timers::suspendGame() {
    if (suspensions_++ == 0)
        suspendedAt_ = clock_();
}

void Timers::resumeGame() {
    // Only the outermost resume ends the pause. Suspended at 1000 and resumed at 4000, a game
    // timer due at 1500 moves to 4500, still 500 away. One added during the pause counts from 1000
    // as well, see `now`, so the same shift suits it.
    if (--suspensions_ > 0)
        return;
    const Milliseconds pause = clock_() - suspendedAt_;
    for (Timer& timer : timers_)
        if (timer.owner == Owner::Game)
            timer.due += pause;
}

std::optional<Milliseconds> Timers::untilNext() const {
    const auto timer = next();
    if (timer == timers_.end())
        return std::nullopt;
    return std::max(timer->due - clock_(), Milliseconds::zero());
}

void Timers::runDue() {
    if (ui::Stage::Instance->isBusy())
        return;
    const Milliseconds time = clock_();
    // The work may add or cancel timers, so the search starts afresh each round. The time is read
    // once, so slow work does not make further timers due in this call.
    for (auto due = next(); due != timers_.end() && due->due <= time; due = next()) {
        const auto timer = timers_.begin() + (due - timers_.cbegin());
        // Copied, and the timer erased or moved on before the work runs, so the work may cancel
        // its own timer. With an interval of 1000 and a due time of 5000, running at 5300 gives
        // 6000, which keeps the rhythm; running at 7200 gives 8200.
        const ui::Action work = timer->work;
        if (!timer->interval)
            timers_.erase(timer);
        else if (timer->due + *timer->interval > time)
            timer->due += *timer->interval;
        else // Ticks that were missed are dropped, or a stall would be followed by a rush of days.
            timer->due = time + *timer->interval;
        ui::Stage::Instance->step(work);
    }
}

Milliseconds Timers::now(Owner owner) const {
    return owner == Owner::Game && suspensions_ > 0 ? suspendedAt_ : clock_();
}

std::vector<Timers::Timer>::const_iterator Timers::next() const {
    auto earliest = timers_.end();
    for (auto timer = timers_.begin(); timer != timers_.end(); ++timer) {
        const bool running = timer->owner == Owner::Service || suspensions_ == 0;
        // The strict comparison lets the timer added first win when two are due at the same time.
        if (running && (earliest == timers_.end() || timer->due < earliest->due))
            earliest = timer;
    }
    return earliest;
}

} // namespace platform
