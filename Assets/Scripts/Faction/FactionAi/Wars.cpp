/*
 * Lets factions run by lords take cities from one another and from the player. Both entry points
 * walk the factions and call `campaign`, which weighs the troops in the attacker's capital against
 * each city and hands the weak ones within reach to `capture`. A capture changes the shared city
 * records at once, so factions later in the same pass meet the new borders and the reduced
 * garrisons.
 */
#include "Faction/FactionAi.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "Faction/Realm.h"
#include "Faction/ShiLiManager.h"
#include "Faction/Totals.h"

using platform::Random;

namespace {

constexpr int kFirstYearOfWar = 215;
constexpr int kMostCaptures = 2;
constexpr Amount kFewestToMarch = 150'000;
constexpr double kOddsToAttack = 3.3;
/// One defender in so many outlives the capture.
constexpr Amount kDefendersPerSurvivor = 5;

enum class Foe { Lords, Player };

bool belongsTo(Foe foe, const 城池属性& city) {
    return (city.归属势力 == kOwnFactionId) == (foe == Foe::Player);
}

void capture(城池属性& target, const 势力属性& attacker, 城池属性& capital) {
    // Read before the loop, which cuts the garrison arm by arm. Each arm of the capital is charged
    // its own draw against this whole total: 10,000 defenders cost every arm 5,000 to 10,000 men,
    // stopping at 0.
    const Amount defenders = target.troops();
    for (const TroopType& type : kTroopTypes) {
        const Amount losses = drawHeadcount(defenders / 2, defenders);
        capital.*type.soldiers = std::max<Amount>(capital.*type.soldiers - losses, 0);
        target.*type.soldiers /= kDefendersPerSurvivor;
    }
    target.归属势力 = attacker.势力ID;
    target.太守序号 = attacker.领导序号;
    for (城池属性* city : {&capital, &target})
        gain(city->弓兵, Random::between(2000, 3000));
    GameUIManager::新增日志(
        join("局势变化：【城池·", target.城池名称, "】被【", attacker.势力名称, "】攻占！"));
}

/// Takes the first cities that are weak enough and within reach. The odds are those of the army that set out.
void campaign(const 势力属性& attacker, Foe foe, int captures) {
    城池属性* capital = ShiLiManager::heldCapital(attacker.势力ID);
    const Amount army = capital ? capital->troops() : 0;
    if (army < kFewestToMarch)
        return;
    for (城池属性& city : cities()) {
        // An army of 150,000 can take a city of 45,454 troops but not one of 45,455. Reach is
        // worked out afresh for each city, so a capture can open the way to cities later in the
        // list.
        if (city.归属势力 == attacker.势力ID || !belongsTo(foe, city) ||
            static_cast<double>(city.troops()) * kOddsToAttack > static_cast<double>(army) ||
            !FactionAi::计算系统城池归属州相邻逻辑(attacker.势力ID, city.归属州))
            continue;
        capture(city, attacker, *capital);
        if (foe == Foe::Player)
            GameUIManager::系统提示(
                join("局势变化：您的城池【", city.城池名称, "】被【", attacker.势力名称, "】攻占！"));
        // Needs a starting count of 1 or more, since 0 would step to -1 and miss the stop.
        if (--captures == 0)
            return;
    }
}

} // namespace

void FactionAi::诸侯之间战争() {
    if (TimeManager::Instance->年 < kFirstYearOfWar)
        return;
    for (const 势力属性& faction : factions()) {
        const int captures = Random::between(1, kMostCaptures);
        if (isRunByLord(faction))
            campaign(faction, Foe::Lords, captures);
    }
}

void FactionAi::诸侯对玩家战争() const {
    if (player().势力序号 != kOwnFactionId || !是否开启对玩家攻击)
        return;
    for (const 势力属性& faction : factions())
        if (isRunByLord(faction) && ShiLiData::获取势力关系(faction.势力ID, kOwnFactionId) < 0)
            campaign(faction, Foe::Player, kMostCaptures);
}

bool FactionAi::计算系统城池归属州相邻逻辑(int factionId, int province) {
    return holdsCityThat(factionId,
                         [province](const 城池属性& city) { return areAdjacent(city.归属州, province); });
}
