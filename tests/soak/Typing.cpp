/*
 * Picks the text for one input: names or markup for a free field, mostly amounts for a digits-only
 * one. Each choice is drawn from the caller's dice, so adding or reordering a draw changes what a
 * seed plays afterwards.
 */
#include "soak/Typing.h"

#include "Core/Text.h"

namespace {

constexpr std::string_view kDigits = "0123456789";

constexpr std::array kNames{"子安", "文若", "太", "大汉", "武皇帝", "长乐"};
constexpr std::array kAmounts{1, 2, 5, 10, 50, 100, 200, 1000, 3000, 10'000, 100'000, 1'000'000};

constexpr std::array kHostileTexts{
    "",
    " ",
    "\u3000\u3000",
    "-1",
    "<color=red>",
    "</color><color=",
    "<b>林</b>&amp;",
    "%s%n{}",
    "林:远 | 子安",
    "../../sv_1",
    "𠮷😀",
    "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳云腾致雨露结为霜",
};

/// The edges of 32 and 64 bits, and amounts that reach them once multiplied by a price.
constexpr std::array kHostileAmounts{
    "0",
    "007",
    "+5",
    "1.5",
    "1e9",
    "１２",
    "-100",
    "-9223372036854775808",
    "2147483647",
    "2147483648",
    "4294967297",
    "9999999999999999",
    "92233720368547759",
    "1844674407370955162",
    "4611686018427387904",
    "9223372036854775807",
    "9223372036854775808",
    "99999999999999999999999999",
};

/// A balance or a limit that the screen shows, or its neighbour.
std::string amountOn(std::string_view screen, Dice& dice) {
    // The 1 keeps the list from being empty on a screen without digits.
    std::vector<Amount> shown{1};
    // Each run of ASCII digits counts by itself, so "12,500" gives 12 and 500, and a minus sign is
    // dropped.
    for (auto start = screen.find_first_of(kDigits); start != std::string_view::npos;) {
        const auto end = screen.find_first_not_of(kDigits, start);
        shown.push_back(parseAmount(screen.substr(start, end - start)).value_or(1));
        start = screen.find_first_of(kDigits, end);
    }
    const Amount amount = dice.pick(shown);
    // Zero stands twice, so half the picks keep the shown number exactly; a shown 500 may also
    // become 499 or 501.
    return join(saturatingSum(amount, dice.pick({0, 0, -1, 1})));
}

} // namespace

std::string textFor(const ui::Input& input, std::string_view screen, Dice& dice) {
    if (!input.digitsOnly)
        return dice.oneIn(3) ? dice.pick(kHostileTexts) : dice.pick(kNames);
    // One in twenty digits-only inputs still gets free text.
    if (dice.oneIn(4))
        return dice.oneIn(5) ? dice.pick(kHostileTexts) : dice.pick(kHostileAmounts);
    return dice.oneIn(2) ? amountOn(screen, dice) : join(dice.pick(kAmounts));
}
