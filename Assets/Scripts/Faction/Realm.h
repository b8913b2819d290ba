#pragma once

// What the rules of people and morale have in common.

#include "Core/Arithmetic.h"
#include "platform/Random.h"

/// Morale, support, prosperity and stability do harm below this.
constexpr int kSoundStat = 60;
/// No city is left with fewer.
constexpr Amount kFewestPeople = 1000;

/// A number of people that may outgrow a whole-number draw. It is drawn in single precision.
inline Amount drawHeadcount(Amount fewest, Amount most) {
    return truncated(platform::Random::real(static_cast<float>(fewest), static_cast<float>(most)));
}
