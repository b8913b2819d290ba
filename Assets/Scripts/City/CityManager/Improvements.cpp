#include "City/CityManager.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/Text.h"
#include "Core/TiShiManager.h"
#include "Faction/Realm.h"
#include "platform/Random.h"

namespace {

/// What a city needs to rise by a level.
struct Rung {
    int price;
    Amount population;
    int agriculture;
};

/// By the level that the city has, from 1.
constexpr std::array<Rung, 9> kRungs{{
    {500'000, 40'000, 30},
    {1'000'000, 60'000, 50},
    {1'500'000, 80'000, 100},
    {2'000'000, 100'000, 150},
    {2'500'000, 120'000, 200},
    {3'000'000, 140'000, 250},
    {3'500'000, 160'000, 300},
    {4'000'000, 180'000, 350},
    {5'000'000, 200'000, 400},
}};
constexpr int kRungProsperity = 80;

constexpr int kMonthlyRepair = 50;

/// Each month the driver pulls the target down, or lifts it by a point.
struct Influence {
    int 城池属性::*driver;
    int 城池属性::*target;
};

/// Each sees what those before it have changed.
constexpr std::array<Influence, 5> kInfluences{{
    {&城池属性::繁荣值, &城池属性::民心},
    {&城池属性::民心, &城池属性::稳定值},
    {&城池属性::军心, &城池属性::稳定值},
    {&城池属性::稳定值, &城池属性::繁荣值},
    {&城池属性::民心, &城池属性::军心},
}};
constexpr int kDriftCeiling = kFullCityStat;
constexpr int kCollapsePenalty = 2;

/// Leaves a value that is already past the limit as it is.
void raiseToward(int& value, int step, int limit) {
    if (value < limit)
        value = std::min(value + step, limit);
}

void drift(城池属性& city) {
    for (const auto& [driver, target] : kInfluences) {
        if (city.*driver < kSoundStat)
            lose(city.*target, platform::Random::between(3, 5));
        else
            raiseToward(city.*target, 1, kDriftCeiling);
    }
    for (int* value : {&city.军心, &city.民心, &city.繁荣值, &city.稳定值})
        *value = std::max(*value, 0);
}

void blameOwner(const 城池属性& city) {
    if (势力属性* owner = findFaction(city.归属势力); owner && owner->势力存在)
        lose(owner->势力民心, kCollapsePenalty);
    if (city.归属势力 == player().势力序号 && player().isRuler())
        GameUIManager::新增日志(join("由于您势力所管辖的【", city.城池名称,
                                     "】军心或民心或繁荣度为0，导致势力民心下降，请及时处理！"));
}

} // namespace

int Improvement::limitIn(const 城池属性& city) const {
    return limit.value_or(CityManager::返回城池城防值上限(city.城池等级));
}

void CityManager::propose(const Improvement& improvement, ui::Action work) {
    TiShiManager::打开提示(std::string(improvement.question), std::move(work));
}

void CityManager::improve(const Improvement& improvement) {
    城池属性* city = selectedCity();
    if (!city)
        return;
    int& value = city->*improvement.value;
    const int limit = improvement.limitIn(*city);
    if (value >= limit)
        return GameUIManager::弹出提示(join(improvement.name, "已达到上限！"));
    if (city->钱财 < improvement.cost)
        return GameUIManager::弹出提示("城池钱财不足！");
    city->钱财 -= improvement.cost;
    raiseToward(value, improvement.step, limit);
    GameUIManager::弹出提示(improvement.success);
    打开城池详情界面();
}

void CityManager::城池内政_升级城池() const {
    TiShiManager::打开提示(join("您确定对此城池进行升级吗？\r\n", 返回城池升级条件介绍()),
                           &CityManager::城池内政_城池升级逻辑);
}

void CityManager::城池内政_城池升级逻辑() {
    城池属性* city = selectedCity();
    if (!city)
        return;
    if (city->城池等级 == kTopCityLevel)
        return GameUIManager::弹出提示("城池等级已达到满级！");
    const int price = 返回城池升级价格(city->城池等级);
    if (city->钱财 < price)
        return GameUIManager::弹出提示("城池钱财不足！");
    if (!返回城池升级条件(city->城池等级))
        return;
    city->钱财 -= price;
    ++city->城池等级;
    GameUIManager::弹出提示("城池升级成功！");
    打开城池详情界面();
}

int CityManager::返回城池升级价格(int level) {
    if (const Rung* rung = rowOf(kRungs, level, 1))
        return rung->price;
    GameUIManager::弹出提示("城池已经达到满级了！");
    return 0;
}

bool CityManager::返回城池升级条件(int level) const {
    const 城池属性* city = selectedCity();
    const Rung* rung = rowOf(kRungs, level, 1);
    if (!city || !rung)
        return false;
    if (city->人口 < rung->population)
        GameUIManager::弹出提示("人口未达到升级标准！");
    else if (city->繁荣值 < kRungProsperity)
        GameUIManager::弹出提示("繁荣未达到升级标准！");
    else if (city->农业值 < rung->agriculture)
        GameUIManager::弹出提示("农业未达到升级标准！");
    else
        return true;
    return false;
}

std::string CityManager::返回城池升级条件介绍() const {
    const 城池属性* city = selectedCity();
    const Rung* rung = city ? rowOf(kRungs, city->城池等级, 1) : nullptr;
    if (!rung)
        return {};
    return join("人口达到", rung->population / 10'000, "万，繁荣达到", kRungProsperity, "，农业达到",
                rung->agriculture, "，并需花费城池钱财", rung->price, "铢！");
}

void CityManager::自动修筑城墙逻辑() {
    for (城池属性& city : cities())
        raiseToward(city.城防值, kMonthlyRepair, 返回城池城防值上限(city.城池等级));
}

void CityManager::城池数值增减() {
    for (城池属性& city : cities()) {
        drift(city);
        if (city.军心 == 0 || city.民心 == 0 || city.繁荣值 == 0)
            blameOwner(city);
    }
}
