#pragma once

#include "platform/Checked.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

/// Money, grain, iron, land, people, troops and equipment.
using Amount = std::int64_t;

// Costs are checked: one that does not fit is no cost at all, and the operation must refuse.

constexpr std::optional<Amount> checkedSum(std::optional<Amount> a, std::optional<Amount> b) {
    Amount sum = 0;
    return a && b && !__builtin_add_overflow(*a, *b, &sum) ? std::optional(sum) : std::nullopt;
}

constexpr std::optional<Amount> checkedProduct(std::optional<Amount> a, std::optional<Amount> b) {
    Amount product = 0;
    return a && b && !__builtin_mul_overflow(*a, *b, &product) ? std::optional(product) : std::nullopt;
}

/// Whether a balance pays a cost. An exact balance suffices.
constexpr bool covers(Amount balance, std::optional<Amount> cost) {
    return cost && balance >= *cost;
}

// Stocks saturate: they stop at the end of their range instead of wrapping.

constexpr Amount saturatingSum(Amount a, Amount b) {
    using Limits = std::numeric_limits<Amount>;
    return checkedSum(a, b).value_or(b > 0 ? Limits::max() : Limits::min());
}

constexpr Amount saturatingProduct(Amount a, Amount b) {
    using Limits = std::numeric_limits<Amount>;
    return checkedProduct(a, b).value_or((a > 0) == (b > 0) ? Limits::max() : Limits::min());
}

template <std::signed_integral Integer>
constexpr Integer saturated(Amount value) {
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(std::clamp<Amount>(value, Limits::min(), Limits::max()));
}

template <std::signed_integral Integer>
constexpr void gain(Integer& stock, Amount amount) {
    stock = saturated<Integer>(saturatingSum(stock, amount));
}

template <std::signed_integral Integer>
constexpr void lose(Integer& stock, Amount amount) {
    gain(stock, saturatingProduct(amount, -1));
}

// A number that a save holds within a range stops at the ends of that range, so that whatever a rule makes of
// a save that loads, the save it writes loads too.

template <std::signed_integral Integer>
constexpr void gain(Integer& number, Amount amount, platform::Range range) {
    number = saturated<Integer>(std::clamp(saturatingSum(number, amount), range.first, range.last));
}

template <std::signed_integral Integer>
constexpr void lose(Integer& number, Amount amount, platform::Range range) {
    gain(number, saturatingProduct(amount, -1), range);
}

/// Truncates toward zero, stopping at the ends of the range. Not-a-number gives 0.
template <std::signed_integral Integer = Amount, std::floating_point Real>
constexpr Integer truncated(Real value) {
    using Limits = std::numeric_limits<Integer>;
    constexpr auto kLowest = static_cast<Real>(Limits::min());
    if (value >= -kLowest)
        return Limits::max();
    if (value > kLowest)
        return static_cast<Integer>(value);
    return value <= kLowest ? Limits::min() : 0;
}

/// A share of an amount, computed in the precision of the factor (`0.4F` or `0.4`) and truncated.
template <std::signed_integral Integer, std::floating_point Real>
constexpr Integer scaled(Integer amount, Real factor) {
    return truncated<Integer>(static_cast<Real>(amount) * factor);
}
