#pragma once

#include <cstdint>

namespace platform {

/// A saved number of which the rules can take only some values. Reading a file in which it holds another
/// refuses the whole file.
template <class Value>
struct Checked {
    Value& value;
    bool (*legal)(std::int64_t);
};

template <class Value>
Checked<Value> checked(Value& value, bool (*legal)(std::int64_t)) {
    return {value, legal};
}

/// From `first` to `last`, both included: numbers, or the first and last value of an enumeration.
template <auto first, auto last>
constexpr bool within(std::int64_t value) {
    return static_cast<std::int64_t>(first) <= value && value <= static_cast<std::int64_t>(last);
}

constexpr auto isFlag = within<0, 1>;

} // namespace platform
