/*
 * Sets out the achievements as a constant table whose rows each join a test, a prize, the flag
 * that remembers the grant and the label that shows it. ChengJiuManager walks the table once to
 * pay and again to write its labels, so neither loop knows an achievement by name. The rows point
 * to members and not to objects: flag and label are looked up in the live manager at each use. A
 * new row therefore needs a flag of its own in 成就属性, archived there, and a label in
 * ChengJiuManager.
 */
#pragma once

#include "Core/Arithmetic.h"
#include "Services/ChengJiuManager.h"

#include <array>

struct Achievement {
    /// The last three count only for a ruler.
    enum Feat { Wealth, Farmland, Trips, Cities, AllCities, Empire };
    // 刷新成就状态 sends Fame to 名望值 and anything else to 钱, so a third kind would be paid as money
    // until that branch is changed.
    enum Prize { Fame, Money };

    std::string_view name;
    Feat feat;
    Amount goal; ///< For a feat that is a count.
    Prize prize;
    int prizeAmount;
    // Holds no address, so it stays good when a new game replaces the record. Two rows must not
    // share a flag: granting one would make isGranted true for both, and the other would never
    // pay.
    bool 成就属性::*granted;
    ui::Label ChengJiuManager::*label;

    // Reads the record anew at each call. It needs the manager's Instance to exist and 成就列表 to
    // hold its record.
    bool isGranted() const { return ChengJiuManager::record().*granted; }
    bool isMet() const;
    std::string describeCondition() const;
    /// "名望值+28点".
    std::string describePrize() const;
};

/// In the order in which they are tested.
// clang-format off
constexpr std::array<Achievement, 18> kAchievements{{
    {"财过万铢", Achievement::Wealth, 10'000, Achievement::Fame, 28,
     &成就属性::财过万铢, &ChengJiuManager::财过万铢显示},
    {"财过百万", Achievement::Wealth, 1'000'000, Achievement::Fame, 288,
     &成就属性::财过百万, &ChengJiuManager::财过百万显示},
    {"财过千万", Achievement::Wealth, 10'000'000, Achievement::Fame, 388,
     &成就属性::财过千万, &ChengJiuManager::财过千万显示},
    {"富可敌国", Achievement::Wealth, 50'000'000, Achievement::Fame, 588,
     &成就属性::富可敌国, &ChengJiuManager::富可敌国显示},
    {"良田十亩", Achievement::Farmland, 10, Achievement::Money, 1888,
     &成就属性::良田十亩, &ChengJiuManager::良田十亩显示},
    {"良田百亩", Achievement::Farmland, 100, Achievement::Money, 3888,
     &成就属性::良田百亩, &ChengJiuManager::良田百亩显示},
    {"良田千亩", Achievement::Farmland, 1000, Achievement::Money, 6888,
     &成就属性::良田千亩, &ChengJiuManager::良田千亩显示},
    {"良田万亩", Achievement::Farmland, 10'000, Achievement::Money, 8888,
     &成就属性::良田万亩, &ChengJiuManager::良田万亩显示},
    {"打通商路", Achievement::Trips, 1, Achievement::Money, 288,
     &成就属性::打通商路, &ChengJiuManager::打通商路显示},
    {"熟悉商路", Achievement::Trips, 10, Achievement::Money, 688,
     &成就属性::熟悉商路, &ChengJiuManager::熟悉商路显示},
    {"轻车熟路", Achievement::Trips, 50, Achievement::Money, 3888,
     &成就属性::轻车熟路, &ChengJiuManager::轻车熟路显示},
    {"资深商贾", Achievement::Trips, 100, Achievement::Money, 6888,
     &成就属性::资深商贾, &ChengJiuManager::资深商贾显示},
    {"立业之地", Achievement::Cities, 1, Achievement::Fame, 10,
     &成就属性::立业之地, &ChengJiuManager::立业之地显示},
    {"一方霸主", Achievement::Cities, 10, Achievement::Fame, 50,
     &成就属性::一方霸主, &ChengJiuManager::一方霸主显示},
    {"逐鹿天下", Achievement::Cities, 30, Achievement::Fame, 100,
     &成就属性::逐鹿天下, &ChengJiuManager::逐鹿天下显示},
    {"半壁江山", Achievement::Cities, 50, Achievement::Fame, 200,
     &成就属性::半壁江山, &ChengJiuManager::半壁江山显示},
    {"一统天下", Achievement::AllCities, 0, Achievement::Fame, 300,
     &成就属性::一统天下, &ChengJiuManager::一统天下显示},
    {"万世基业", Achievement::Empire, 0, Achievement::Fame, 500,
     &成就属性::万世基业, &ChengJiuManager::万世基业显示},
}};
// clang-format on
