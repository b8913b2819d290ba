#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace platform {

/// The values that a saved number may hold: `first` to `last`, both included, and `none` besides, for a
/// number that stands for nothing outside its range (a city ID of 0).
struct Range {
    std::int64_t first;
    std::int64_t last;
    std::optional<std::int64_t> none{};

    constexpr bool holds(std::int64_t value) const {
        return (first <= value && value <= last) || value == none;
    }
};

/// From `first` to `last`, both included: numbers, or the first and last value of an enumeration.
template <auto first, auto last>
constexpr Range within{static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};

/// From `first` up to whatever the type holds: a stock that grows without end.
template <auto first>
constexpr Range from{static_cast<std::int64_t>(first), std::numeric_limits<std::int64_t>::max()};

/// Whatever the type holds: a number that the rules let run both ways without end. Every sum over it
/// saturates.
template <class Value>
constexpr Range whole{std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max()};

/// The range, or 0 for none.
constexpr Range orNone(Range range) {
    range.none = 0;
    return range;
}

constexpr Range isFlag = within<0, 1>;

/// A saved number of which the rules can take only some values. Reading a file in which it holds another
/// refuses the whole file.
template <class Value>
struct Checked {
    Value& value;
    Range legal;
};

template <class Value>
Checked<Value> checked(Value& value, Range legal) {
    return {value, legal};
}

} // namespace platform
