#pragma once

#include "support/GameTest.h"

struct SaveManager;

/// A player who knows only what the screen shows, and has only his fingers and the clock. No draw is
/// scripted: a life copes with its luck, so it holds on any seed.
class Life : public GameTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    Life() : GameTest(GetParam()) {}

    void go(std::initializer_list<std::string_view> path);
    /// The number that follows a text on screen.
    Amount numberAfter(std::string_view caption);
    /// The cells of the first row that holds a text; none when there is no such row.
    Texts rowWith(std::string_view text);
    /// What the prompts have said since the last time of asking.
    std::string news() { return std::exchange(news_, {}); }

    /// Lives day by day, reading the news and taking the supplies. Throws if it takes too many years.
    void liveUntil(const std::function<bool()>& done);
    void liveUntilNews(std::string_view awaited);
    void liveToNextMonth();
    /// What he does on the first of every month.
    std::function<void()> monthlyHabits;

    // Habits. Each leads from the main screen to the main screen.

    void seeTheDoctor();
    /// Fills the household's granary for some months, at his own expense if need be.
    void buyGrain();
    /// Deals with the whole pile of "官员事务" or of "君主事务".
    void attendTo(std::string_view affairs);

    void giveToHousehold(Amount money);
    void marry();
    /// Until his wife is expecting.
    void hopeForASon();
    /// With the standing that they demand: up to the top grade and the rank of king.
    void climbToTheTop();

    /// Saves, and loads from another slot that save as many more years of the same would have left it.
    void yearsLater(const std::function<void(SaveManager&)>& change);
    /// Saves, kills the game and loads it again, expecting to be where he was.
    void takeABreak();

private:
    void readTheNews();

    std::string news_;
    int slot_ = 1;
};

inline const auto kSeeds = testing::Range<std::uint64_t>(1, 3);
