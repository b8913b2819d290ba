#pragma once

#include "Core/Arithmetic.h"

#include <span>
#include <string>
#include <string_view>

namespace detail {

inline void appendTo(std::string& text, std::string_view piece) {
    text += piece;
}

template <std::signed_integral Integer>
void appendTo(std::string& text, Integer number) {
    text += std::to_string(number);
}

} // namespace detail

/// Texts and plain whole numbers, one after the other.
template <class... Pieces>
std::string join(const Pieces&... pieces) {
    std::string text;
    (detail::appendTo(text, pieces), ...);
    return text;
}

/// The name at an index of a table, or `otherwise` outside it.
std::string_view nameAt(std::span<const std::string_view> names, int index, std::string_view otherwise = "");

/// A round sum of money as it is spoken: "200万铢".
std::string inTenThousands(Amount money);

/// Whether it holds nothing but spaces, narrow or full-width.
bool isBlank(std::string_view text);

/// The length in characters, not in bytes.
int characterCount(std::string_view text);

/// What the player typed, if it is a whole number that fits 64 bits.
std::optional<Amount> parseAmount(std::string_view typed);

/// What the player typed, if it is a whole number from 1 to `most`.
std::optional<Amount> parsePositive(std::string_view typed, Amount most = std::numeric_limits<Amount>::max());
