/*
 * Moves the ruler's monthly allowance from the treasury of the player's faction to the household.
 * Money and grain are settled one after the other, so a shortage of one does not hold back the
 * other.
 */
#include "Faction/ShiLiManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Household/JiaZuManager.h"

namespace {

constexpr Amount kLordsMoney = 200;
constexpr Amount kLordsGrain = 200;
constexpr Amount kEmperorsMoney = 6000;
constexpr Amount kEmperorsGrainPerHead = 110;

/// Pays in full or not at all; nothing is owed later.
void supply(Amount& treasury, Amount& home, Amount amount, std::string_view paid, std::string_view unpaid) {
    // A treasury of exactly 200 still pays a lord's 200; with 199 nothing moves and only the
    // refusal is logged.
    if (treasury < amount)
        return GameUIManager::新增日志(unpaid);
    lose(treasury, amount);
    gain(home, amount);
    GameUIManager::新增日志(paid);
}

} // namespace

void ShiLiManager::玩家诸侯月供() {
    势力属性* faction = playerFaction();
    if (!faction || player().身份体系 != Identity::Lord)
        return;
    supply(faction->钱, household().我的家族_钱财, kLordsMoney, "启禀主公，本月钱财供给已存入家族资产！",
           "启禀主公，府库钱财不足，无法供给用度！");
    supply(faction->粮, household().我的家族_粮食, kLordsGrain, "启禀主公，本月粮食供给已存入家族资产！",
           "启禀主公，府库粮食不足，无法供给用度！");
}

void ShiLiManager::玩家皇帝月供() {
    势力属性* faction = playerFaction();
    if (!faction || !player().isEmperor())
        return;
    supply(faction->钱, household().我的家族_钱财, kEmperorsMoney,
           "启禀陛下，皇室本月钱财供给已存入家族资产！", "启禀陛下，府库钱财不足，无法供给皇室！");
    // Grain follows the number of living family members: five of them draw 5 * 110 = 550.
    supply(faction->粮, household().我的家族_粮食, household().家族存活人数返回() * kEmperorsGrainPerHead,
           "启禀陛下，皇室本月粮食供给已存入家族资产！", "启禀陛下，府库粮食不足，无法供给皇室！");
}
