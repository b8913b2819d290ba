#pragma once

// What the rules of the player's realm and of the lords' have in common.

#include "Core/Arithmetic.h"
#include "Core/ShiLiData.h"
#include "Core/World.h"
#include "platform/Random.h"

/// Morale, support, prosperity and stability do harm below this.
constexpr int kSoundStat = 60;
/// No city is left with fewer.
constexpr Amount kFewestPeople = 1000;

/// Whether it still stands, and is not the player's own.
inline bool isRunByLord(const 势力属性& faction) {
    return faction.势力存在 && faction.势力ID != kOwnFactionId;
}

/// A number of people that may outgrow a whole-number draw. It is drawn in single precision.
inline Amount drawHeadcount(Amount fewest, Amount most) {
    return truncated(platform::Random::real(static_cast<float>(fewest), static_cast<float>(most)));
}
