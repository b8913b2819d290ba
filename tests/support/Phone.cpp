#include "support/Phone.h"

#include "Scene/Scene.h"

Phone::Phone(std::string dataFolder) : application(std::move(dataFolder)) {
    scene::build();
    game.start();
    timers.runDue();
}

void Phone::advance(platform::Milliseconds time) {
    const platform::Milliseconds end = now + time;
    for (auto next = timers.untilNext(); next && now + *next <= end; next = timers.untilNext()) {
        now += *next;
        timers.runDue();
    }
    now = end;
}
