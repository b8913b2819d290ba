#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

/// The hostile player's own chance, apart from the game's draws.
class Dice {
public:
    // The game's draws start from the same seed, and must not run in step with these.
    explicit Dice(std::uint64_t seed) : bits_(~seed) {}

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(bits_); }
    bool oneIn(int count) { return between(1, count) == 1; }

    template <class List>
    auto pick(const List& list) {
        return std::data(list)[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <class Value>
    Value pick(std::initializer_list<Value> values) {
        return pick<std::initializer_list<Value>>(values);
    }

    /// An index, as likely as its weight.
    std::size_t weighted(const std::vector<double>& weights) {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(bits_);
    }

private:
    std::mt19937_64 bits_;
};
