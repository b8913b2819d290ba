#pragma once

#include "platform/Random.h"

#include <deque>
#include <map>

/// Dictates random draws. Whatever it does not dictate comes from a seeded source.
class Draws {
public:
    explicit Draws(std::uint64_t seed);

    /// The next draws, in order. One that lies outside the range that the game asks for fails the test.
    void next(std::initializer_list<double> values);
    /// Every draw from exactly this range, from now on. It takes no value from `next`.
    void always(double low, double high, double value);
    /// How many of the values given to `next` were never drawn.
    std::size_t unused() const { return queue_.size(); }

private:
    std::optional<double> dictate(double low, double high);

    platform::Random random_;
    std::deque<double> queue_;
    std::map<std::pair<double, double>, double> pinned_;
};
