#pragma once

#include "Core/PlayerData.h"
#include "soak/Dice.h"
#include "support/TestPlayer.h"

enum class Means { Poor, Rich, Boundless };

/// Who the hostile player is at first. Any twelve seeds in a row give every station with every means.
struct Start {
    static constexpr int kCount = 12;

    explicit Start(std::uint64_t seed);

    /// "a poor lord"
    std::string name() const;
    /// From the start screen to the main screen of a life well under way: kin, armies, wars and caravans.
    void begin(TestPlayer& fingers, Dice& dice) const;
    /// Begins with trouble in store, and mostly on the brink of a battle, the arena, a ransom or death.
    void plunge(TestPlayer& fingers, Dice& dice) const;

    Identity identity;
    Means means;
};
