/*
 * Builds the scene, starts the game on a fake phone and moves its clock from one due timer to the
 * next.
 */
#include "support/Phone.h"

#include "Scene/Scene.h"
#include "Services/StoreLoginManager.h"

Phone::Phone(std::string dataFolder, const std::function<void(Phone&)>& prepare)
    : application(std::move(dataFolder)) {
    scene::build();
    // Whatever the build says: a test of the login switches it on.
    StoreLoginManager::Instance->商店登录状态 = false;
    if (prepare)
        prepare(*this);
    game.start();
    timers.runDue();
}

void Phone::advance(platform::Milliseconds time) {
    const platform::Milliseconds end = now + time;
    // Stops at each due time on the way, so a callback sees the moment it was set for, and a timer
    // that it adds before `end` still runs.
    for (auto next = timers.untilNext(); next && now + *next <= end; next = timers.untilNext()) {
        now += *next;
        timers.runDue();
    }
    now = end;
}
