#pragma once

#include "platform/Random.h"

#include <deque>
#include <string>
#include <vector>

/// One scripted draw: the range that the rule is expected to ask for, and the value it gets.
struct Draw {
    double low;
    double high;
    double value;
};

/// Dictates random draws. Whatever it does not dictate comes from a seeded source. A range is written as the
/// rule asks for it: both ends are included, and a range of reals matches at single precision.
class Draws {
public:
    explicit Draws(std::uint64_t seed);

    /// The next draws, in order. One that meets another range than the one written with it fails the test.
    void next(std::initializer_list<Draw> draws);
    /// The next draws, in order, all from one range.
    void next(double low, double high, std::initializer_list<double> values);
    /// Every draw from this range, from now on. It takes no value from `next`. A pin that no draw uses, even
    /// one replaced by another pin for the same range, fails the test.
    void always(double low, double high, double value);
    /// What was scripted and never drawn: values given to `next`, and pins that no draw used.
    std::vector<std::string> unused() const;

private:
    struct Pin {
        Draw draw;
        bool used = false;
    };

    std::optional<double> dictate(double low, double high);

    platform::Random random_;
    std::deque<Draw> queue_;
    std::vector<Pin> pins_;
    std::vector<Draw> replacedUnused_;
};
