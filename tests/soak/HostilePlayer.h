#pragma once

#include "Core/CunDangManager.h"
#include "soak/Explorer.h"
#include "soak/Starts.h"

/// Plays one seed as nobody should, and throws at the first fault. A seed always plays the same way.
class HostilePlayer : public TestPlayer {
public:
    /// With `traces`, every move is printed before it is made.
    HostilePlayer(std::uint64_t seed, bool traces);

    /// Plays from the seed's start until that many taps have been made.
    void play(int taps);
    /// Only lets the years pass, keeping the player alive whatever becomes of his faction.
    void outlive(int years);

    /// What a play came to. A seed that plays the same way comes to the same.
    struct Footprint {
        int taps = 0;
        int steps = 0; ///< Of the stage: inputs, timers and services' answers.
        int days = 0;  ///< That dawned, or that a load brought.
        bool operator==(const Footprint&) const = default;
    };

    int taps() const { return taps_; }
    Footprint footprint() const { return {taps_, steps_, days_}; }
    const std::vector<Control>& controls() const { return explorer_.controls(); }

private:
    void move();
    void touchSomething();
    void hammer(ui::Button& button);
    void idle();
    void upsetServices();
    /// Kills the game wherever it stands.
    void restart(bool asksForLogin);
    void resumeOrBegin();

    // The checks that take some playing.
    void findWayHome();
    void checkThatDaysPass(int days);
    void checkSaveAndLoad();
    /// The numbers, and every save that the game has written since the last look: by a tap, by itself
    /// each day, or in checkSaveAndLoad.
    void audit();

    /// What each slot held when last looked at.
    std::array<std::string, CunDangManager::kSlotCount> saves_;

    void press(ui::Button& button) override;
    void trace(std::string_view what, std::string_view detail = {}) const;
    void noteStep();

    Start start_;
    Dice dice_;
    Explorer explorer_;
    bool traces_;
    int taps_ = 0;
    int steps_ = 0;
    int days_ = 0;
    std::array<int, 3> date_{};
};
