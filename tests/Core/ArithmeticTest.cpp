/*
 * Pins down the arithmetic of amounts at its limits: parsing refuses what does not fit, costs that
 * overflow count as unaffordable, and stocks stop at the end of their range instead of wrapping.
 */
#include "Core/Arithmetic.h"
#include "Core/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Amount kMost = std::numeric_limits<Amount>::max();
constexpr Amount kLeast = std::numeric_limits<Amount>::min();

TEST(Amounts, OnlyWholeNumbersInRangeAreParsed) {
    EXPECT_EQ(parseAmount("9223372036854775807"), kMost);
    EXPECT_EQ(parseAmount("-7"), -7);
    // The second argument is the greatest value accepted: 7 passes, 8 is refused below.
    EXPECT_EQ(parsePositive("007", 7), 7);
    for (const char* typed : {"", " 1", "1 ", "1.5", "1e3", "0x10", "十", "１", "-", "9223372036854775808"})
        EXPECT_EQ(parseAmount(typed), std::nullopt) << typed;
    for (const char* typed : {"0", "-1", "8"})
        EXPECT_EQ(parsePositive(typed, 7), std::nullopt) << typed;
}

TEST(Amounts, ACostThatOverflowsIsNeverCovered) {
    EXPECT_TRUE(covers(70, checkedSum(checkedProduct(6, 10), 10)));
    EXPECT_FALSE(covers(69, checkedSum(checkedProduct(6, 10), 10)));
    // An overflow in the product carries through the sum, so not even the greatest stock covers
    // it.
    EXPECT_FALSE(covers(kMost, checkedSum(checkedProduct(kMost, 2), 0)));
    EXPECT_FALSE(covers(kMost, checkedSum(kMost, 1)));
}

TEST(Amounts, StocksSaturate) {
    int fame = 5;
    gain(fame, kMost);
    EXPECT_EQ(fame, std::numeric_limits<int>::max());
    Amount debt = -2;
    lose(debt, kMost);
    // -2 less the greatest Amount falls one below the least, so the debt stops there.
    EXPECT_EQ(debt, kLeast);
    EXPECT_EQ(saturatingProduct(kMost, -2), kLeast);
}

TEST(Amounts, ARangedNumberStopsAtTheEndsOfItsRange) {
    int strength = 139;
    gain(strength, 2, platform::within<0, 140>);
    EXPECT_EQ(strength, 140);
    lose(strength, kMost, platform::within<0, 140>);
    EXPECT_EQ(strength, 0);
    int health = -999'995;
    lose(health, 10, platform::within<-1'000'000, 100>);
    EXPECT_EQ(health, -1'000'000);
    int years = std::numeric_limits<int>::max() - 1;
    // This range has no upper bound of its own, so the limit of int stops the gain.
    gain(years, kMost, platform::from<0>);
    EXPECT_EQ(years, std::numeric_limits<int>::max());
}

TEST(Amounts, TruncationIsTowardZeroAndSafeAtTheEnds) {
    EXPECT_EQ(truncated(-2.9), -2);
    // As a float this literal rounds to 2^63, one more than an Amount holds, so a plain cast would
    // be undefined.
    EXPECT_EQ(truncated(9.223372e18F), kMost);
    EXPECT_EQ(truncated(-1e30), kLeast);
    EXPECT_EQ(truncated<int>(3e9F), std::numeric_limits<int>::max());
    EXPECT_EQ(truncated(std::nan("")), 0);
}

} // namespace
