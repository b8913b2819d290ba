/*
 * Ends a siege by return, withdrawal or victory and settles what each side keeps. For the first
 * two, one method asks and its 逻辑 counterpart acts on the answer. Each ending goes through
 * breakCamp; return and victory also hand back the engines, which a withdrawal forfeits.
 * Withdrawal and victory write the enemy's remaining strength into the city. The amounts paid out
 * are not zeroed here but in 初始化数据, so an ending must run once per siege.
 */
#include "City/BattleCityManager.h"

#include "City/CityManager.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Faction/ShiLiManager.h"
#include "platform/Random.h"

using platform::Random;

namespace {

// What a capture does to a city.
constexpr float kShareOfPeopleLost = 0.2F;
constexpr int kOccupiersMorale = 95;
constexpr int kStandingLost = 5;

/// The capital. One that fell today is not replaced until dawn, so its successor stands in.
城池属性* homeCity(const 势力属性& realm) {
    城池属性* capital = ShiLiManager::heldCapital(realm.势力ID);
    return capital ? capital : findCity(firstCityOf(realm.势力ID));
}

void occupy(城池属性& city) {
    lose(city.人口, scaled(city.人口, kShareOfPeopleLost));
    // Whole-number division drops the odd coin: 101 leaves 50.
    city.钱财 /= 2;
    city.粮草 /= 2;
    city.军心 = kOccupiersMorale;
    // Each capture takes 5, but none sinks past the lowest that a city may have.
    lose(city.民心, kStandingLost, isStanding);
    lose(city.稳定值, kStandingLost, isStanding);
    lose(city.繁荣值, kStandingLost, isProsperity);
    lose(city.农业值, kStandingLost, isAgriculture);
    city.太守序号 = kPlayerId;
    city.归属势力 = player().势力序号;
}

/// War wearies the people, and victory cheers the army.
void feelTheWar(势力属性& realm) {
    for (int* standing : {&realm.势力稳定, &realm.势力民心, &realm.势力繁荣})
        lose(*standing, Random::between(1, 3));
    gain(realm.势力军心, Random::between(1, 3));
    // Capped after the gain: 99 and a draw of 3 make 102, which becomes 100.
    realm.势力军心 = std::min(realm.势力军心, 100);
}

void awardMerit(int& merit, std::string_view name) {
    const int points = Random::between(3, 7);
    gain(merit, points);
    GameUIManager::弹出提示(join("主公，您赢得了此战！", name, "+", points));
}

} // namespace

void BattleCityManager::调集兵将返回界面() {
    TiShiManager::打开提示("您确定要返回吗？您已调集的军队将会回到首府城池，调集费用不会返还！",
                           &BattleCityManager::调集兵将返回界面逻辑);
}

void BattleCityManager::调集兵将返回界面逻辑() {
    breakCamp();
    returnEngines();
}

void BattleCityManager::破防_全军撤退() {
    TiShiManager::打开提示("您确定要全军撤退吗？我们将损失攻城器械！", &BattleCityManager::破防_全军撤退逻辑);
}

void BattleCityManager::破防_全军撤退逻辑() {
    breakCamp();
    if (城池属性* target = CityManager::Instance->selectedCity())
        leaveDamageOn(*target);
    GameUIManager::系统提示("您率军撤退了！");
}

void BattleCityManager::胜利逻辑() {
    // Must come before occupy. homeCity may fall back on the faction's first city, and if that
    // were the target, leaveDamageOn would overwrite the men who had just returned there.
    breakCamp();
    returnEngines();
    CityManager& towns = *CityManager::Instance;
    if (城池属性* target = towns.selectedCity()) {
        occupy(*target);
        // After an assault this leaves no garrison. After a surrender the enemy troops still
        // standing stay on as the garrison of the new owner.
        leaveDamageOn(*target);
    }
    if (势力属性* realm = playerFaction())
        feelTheWar(*realm);
    GameUIManager::系统提示(join("您率军赢得了", CityManager::获取城池名称(towns.预操作城池序号), "之战！"));
    // A player on neither track gets no merit and no message about it.
    if (player().官职体系 == Track::Civil)
        awardMerit(player().政绩值, "政绩值");
    else if (player().官职体系 == Track::Military)
        awardMerit(player().战功值, "战功值");
    towns.关闭城池详情界面();
    towns.刷新城池列表();
}

/// What every ending does: the panels close, and the troops and the war chest go home.
void BattleCityManager::breakCamp() {
    // Pointers, because a braced list of the panels themselves would hold copies.
    for (ui::Panel* panel : {&请求攻城界面, &调集兵将界面, &点将界面, &攻击城墙界面, &攻城战斗界面})
        panel->hide();
    closeSiegeScreen();
    势力属性* realm = playerFaction();
    if (!realm)
        return;
    gain(realm->钱, 预军费);
    gain(realm->粮, 预军粮);
    // The survivors of each arm go to this one city, whichever cities they were drawn from.
    // Without a home city they go nowhere.
    if (城池属性* home = homeCity(*realm))
        for (const Arm& arm : arms)
            gain(home->*arm.type.soldiers, arm.own);
}

void BattleCityManager::returnEngines() {
    if (势力属性* realm = playerFaction())
        for (const Engines& engines : {rams, catapults})
            gain(realm->*engines.armoury, engines.held);
}

// Until this call the siege has worked on its own copies of these values, and the city's record
// has kept its old ones.
void BattleCityManager::leaveDamageOn(城池属性& city) const {
    city.箭塔数 = 敌方箭塔;
    city.城防值 = 敌方城防值;
    for (const Arm& arm : arms)
        city.*arm.type.soldiers = arm.enemy;
}
