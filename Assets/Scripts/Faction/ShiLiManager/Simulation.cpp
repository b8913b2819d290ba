#include "Faction/ShiLiManager.h"

#include "Career/ShiShiManager.h"
#include "Core/GameUIManager.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/Text.h"
#include "Core/World.h"
#include "Faction/Army.h"
#include "Faction/Realm.h"
#include "Faction/Totals.h"

using platform::Random;

namespace {

// Upkeep

/// The city bears the whole cost, or else its faction does. If neither can, morale suffers.
void settleUpkeep(int factionId, Amount cost, Amount& cityStock, Amount 势力属性::*treasuryStock) {
    if (cityStock >= cost)
        return lose(cityStock, cost);
    势力属性* faction = findFaction(factionId);
    if (faction && faction->*treasuryStock >= cost)
        return lose(faction->*treasuryStock, cost);
    ShiLiManager::势力军心操作(StockChange::Subtract, factionId, 1);
}

// Drift

/// A sound source lifts its target; one that is not drags it down.
struct Influence {
    int 势力属性::*source;
    int 势力属性::*target;
    std::string_view warning;
};

/// Each sees what those before it have done.
constexpr std::array<Influence, 5> kInfluences{{
    {&势力属性::势力繁荣, &势力属性::势力民心, "您的势力繁荣不足，请注意！"},
    {&势力属性::势力民心, &势力属性::势力稳定, "您的势力民心不足，请注意！"},
    {&势力属性::势力军心, &势力属性::势力稳定, "您的势力军心不足，请注意！"},
    {&势力属性::势力稳定, &势力属性::势力繁荣, "您的势力稳定不足，请注意！"},
    {&势力属性::势力民心, &势力属性::势力军心, "您的势力民心不足，请注意！"},
}};

void drift(势力属性& faction, const Influence& influence) {
    int& target = faction.*influence.target;
    if (faction.*influence.source < kSoundStat) {
        lose(target, Random::between(3, 5));
        if (faction.势力ID == kOwnFactionId && player().isRuler())
            GameUIManager::新增日志(influence.warning);
    } else if (target < kFullStat) {
        ++target;
    }
}

// The fall of a faction

constexpr Amount kDeepestDebt = -99'999;
constexpr Amount kLordsReserve = 50'000'000;

/// The lords are never ruined by want: only war and unrest bring them down.
void topUp(势力属性& faction) {
    if (faction.粮 <= kLordsReserve)
        gain(faction.粮, Random::between(51'000'000, 76'000'000));
    if (faction.钱 <= kLordsReserve)
        gain(faction.钱, Random::between(50'000'000, 66'500'000));
}

/// What a member of the faction is told of its fall; nothing while it stands.
std::optional<std::string_view> causeOfFall(const 势力属性& faction) {
    if (faction.钱 < kDeepestDebt)
        return "您的势力因钱财不足引发了经济崩溃最终导致灭亡！";
    if (faction.粮 < kDeepestDebt)
        return "您的势力因粮食不足引发了动乱最终导致灭亡！";
    if (faction.势力稳定 < 1)
        return "您的势力因稳定不足引发动乱最终导致灭亡！";
    if (faction.势力繁荣 < 1)
        return "您的势力因繁荣不足引发动乱最终导致灭亡！";
    if (faction.势力军心 < 1)
        return "您的势力因军心不足引发兵变最终导致灭亡！";
    if (faction.势力民心 < 1)
        return "您的势力因民心不足引发动乱最终导致灭亡！";
    if (!holdsCityThat(faction.势力ID, [](const 城池属性& city) { return city.人口 > 0; }))
        return "您的势力因失去了所有城池最终导致灭亡！";
    if (!holdsCityThat(faction.势力ID, [](const 城池属性& city) { return city.troops() > 0; }))
        return "您的势力因兵力为0最终导致灭亡！";
    return std::nullopt;
}

/// The player's own faction inherits only when no lord is left.
std::vector<int> heirsOfTheFallen() {
    const bool lordsRemain = ShiLiManager::返回NPC势力数() > 0;
    std::vector<int> heirs;
    for (const 势力属性& faction : factions())
        if (lordsRemain ? isRunByLord(faction) : faction.势力存在)
            heirs.push_back(faction.势力ID);
    return heirs;
}

/// Each general finds a new lord and brings the cities that he governs. The first brings all the rest.
void scatter(int fallenId) {
    const std::vector<int> heirs = heirsOfTheFallen();
    if (heirs.empty())
        return;
    for (武将属性& general : generals()) {
        if (general.归属势力 != fallenId)
            continue;
        general.归属势力 = Random::pick(heirs);
        for (城池属性& city : cities()) {
            const bool governed = city.太守序号 == general.武将序号;
            if (governed)
                general.位置 = city.城池序号;
            if (governed || city.归属势力 == fallenId)
                city.归属势力 = general.归属势力;
        }
    }
}

void fall(势力属性& faction, std::string_view cause) {
    faction.势力存在 = false;
    GameUIManager::系统提示(join("【势力·", faction.势力名称, "】从此不复存在了！"));
    scatter(faction.势力ID);
    if (faction.势力ID != player().势力序号)
        return;
    ShiShiManager::Instance->打开死亡界面();
    GameUIManager::系统提示(cause);
}

// Population

constexpr int kMostCitiesOfSmallRealm = 4;

} // namespace

void ShiLiManager::每月兵俸发放() {
    for (城池属性& city : cities())
        settleUpkeep(city.归属势力, monthlyPay(city.troops()), city.钱财, &势力属性::钱);
}

void ShiLiManager::每日粮食减少() {
    for (城池属性& city : cities())
        settleUpkeep(city.归属势力, dailyGrain(city.troops(), city.骑兵), city.粮草, &势力属性::粮);
}

void ShiLiManager::势力数值增减() {
    for (势力属性& faction : factions())
        if (faction.势力存在)
            for (const Influence& influence : kInfluences)
                drift(faction, influence);
}

void ShiLiManager::势力灭亡判断() {
    for (势力属性& faction : factions())
        if (faction.势力ID != kOwnFactionId)
            topUp(faction);
    for (势力属性& faction : factions())
        if (faction.势力存在)
            if (const auto cause = causeOfFall(faction))
                fall(faction, *cause);
}

void ShiLiManager::势力人口变化() {
    const bool smallRealm = 返回占领城池数量(kOwnFactionId) <= kMostCitiesOfSmallRealm;
    for (城池属性& city : cities()) {
        const Amount people = city.人口;
        const Amount births = drawHeadcount(people / 1700, people / 750 + Random::between(15, 30));
        const Amount deaths = drawHeadcount(people / 1350, people / 1200 + Random::between(15, 25));
        city.人口 = std::max(saturatingSum(people, births - deaths), kFewestPeople);
        if (smallRealm && city.归属势力 == kOwnFactionId)
            gain(city.人口, Random::between(20, 50));
    }
}
