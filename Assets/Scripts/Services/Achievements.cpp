/*
 * Decides whether an achievement's condition is met and words its condition and prize for display.
 * Both switches run over the same feats, so a new feat needs a case in each. The thresholds of the
 * empire feat are constants shared by the test and the text, while most other feats use their own
 * `goal`.
 */
#include "Services/Achievements.h"

#include "Core/CityData.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Faction/ShiLiManager.h"
#include "Household/JiaZuManager.h"

namespace {

constexpr Amount kEmpireTroops = 30'000'000;
constexpr Amount kEmpirePopulation = 200'000'000;
constexpr Amount kEmpireTreasury = 1'000'000'000;

// Holding enough cities isn't enough: the player must also be the ruler of the faction.
bool rulesCities(Amount count) {
    return player().isRuler() && ShiLiManager::返回占领城池数量(player().势力序号) >= count;
}

bool hasLastingEmpire() {
    const int factionId = player().势力序号;
    return rulesCities(std::ssize(cities())) && ShiLiManager::计算总兵力(factionId) >= kEmpireTroops &&
           ShiLiManager::返回总人口(factionId) >= kEmpirePopulation &&
           ShiLiManager::返回府库钱财(factionId) >= kEmpireTreasury;
}

/// A round number as it is spoken: "5000万", "2亿".
std::string spoken(Amount number) {
    constexpr Amount kWan = 10'000;
    constexpr Amount kYi = kWan * kWan;
    // The larger unit is tried first, because its multiples also divide by 10,000: 1,000,000,000
    // becomes "10亿", not "100000万". A number that fits neither is written out in full.
    if (number % kYi == 0)
        return join(number / kYi, "亿");
    return number % kWan == 0 ? join(number / kWan, "万") : join(number);
}

} // namespace

bool Achievement::isMet() const {
    switch (feat) {
    case Wealth: return player().钱 >= goal;
    case Farmland: return household().我的家族_农田 >= goal;
    case Trips: return ChengJiuManager::record().贸易成功次数 >= goal;
    case Cities: return rulesCities(goal);
    // Takes the number of cities from the map and ignores `goal`.
    case AllCities: return rulesCities(std::ssize(cities()));
    case Empire: return hasLastingEmpire();
    }
    return false;
}

std::string Achievement::describeCondition() const {
    switch (feat) {
    case Wealth: return join("个人现钱达", spoken(goal), "铢");
    case Farmland: return join("家族农田达", spoken(goal), "亩");
    case Trips: return join("商队归来", goal, "次");
    case Cities: return join("据有城池", goal, "座");
    case AllCities: return "据有天下全部城池";
    case Empire:
        return join("据有全部城池，兵力", spoken(kEmpireTroops), "，人口", spoken(kEmpirePopulation),
                    "，府库", spoken(kEmpireTreasury), "铢");
    }
    return {};
}

std::string Achievement::describePrize() const {
    // Any prize other than `Fame` is worded as money.
    return prize == Fame ? join("名望值+", prizeAmount, "点") : join("钱+", prizeAmount, "铢");
}
