#pragma once

#include "platform/Random.h"

#include <deque>
#include <map>

/// One scripted draw: the range that the rule is expected to ask for, and the value it gets.
struct Draw {
    double low;
    double high;
    double value;
};

/// Dictates random draws. Whatever it does not dictate comes from a seeded source.
class Draws {
public:
    explicit Draws(std::uint64_t seed);

    /// The next draws, in order. One that meets another range than the one written with it fails the test.
    void next(std::initializer_list<Draw> draws);
    /// Old form, without ranges: to go once every test names the range of each draw.
    void next(std::initializer_list<double> values);
    /// The next draws, in order, all from one range.
    void next(double low, double high, std::initializer_list<double> values);
    /// Every draw from exactly this range, from now on. It takes no value from `next`. A pin that no draw
    /// uses fails the test.
    void always(double low, double high, double value);
    /// What was scripted and never drawn: values given to `next`, and pins that no draw used.
    std::size_t unused() const;

private:
    struct Pin {
        double value;
        bool used;
    };

    std::optional<double> dictate(double low, double high);

    platform::Random random_;
    std::deque<Draw> queue_;
    std::map<std::pair<double, double>, Pin> pinned_;
};
