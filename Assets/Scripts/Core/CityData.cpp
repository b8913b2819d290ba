/*
 * Builds the cities and answers lookups on them by ID or owner. Seeding goes in two stages: 初始化数据
 * fills the list with random stocks and faction bonuses, then 初始化执行逻辑 places the player and
 * appoints governors. The second stage reads the player, factions and generals, so they must be in
 * place by then. Lookups hand out pointers and references into the one shared list, so a change
 * made through them changes the city itself.
 */
#include "Core/CityData.h"

#include "Core/CityData/Seeds.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/World.h"
#include "Faction/ShiLiManager.h"
#include "platform/Random.h"

#include <algorithm>

using platform::Random;

namespace {

/// What every city of a faction starts with beyond the common draws.
struct FactionBonus {
    int faction;
    Amount infantry = 0;
    Amount archers = 0;
    Amount cavalry = 0;
    Amount money = 0;
    Amount grain = 0;
    // Unlike the amounts, which are added, this replaces the drawn value; empty keeps the draw.
    std::optional<int> agriculture{};
};

constexpr std::array<FactionBonus, 6> kFactionBonuses{{
    {.faction = FactionOf::曹操, .cavalry = 100},
    {.faction = FactionOf::袁绍, .cavalry = 200},
    {.faction = FactionOf::刘备, .infantry = 8000},
    {.faction = FactionOf::孙权, .archers = 2000},
    {.faction = FactionOf::马腾, .cavalry = 5000, .money = 60'000, .grain = 3'800'000, .agriculture = 335},
    {.faction = FactionOf::张鲁, .infantry = 13'000, .grain = 3'500'000, .agriculture = 150},
}};

struct Harbour {
    int city;
    Amount marines;
};

// A save's weights are checked against the seed's.
static_assert(std::ranges::all_of(kCitySeeds,
                                  [](const CitySeed& seed) { return isCityWeight.holds(seed.weight); }));

constexpr std::array<Harbour, 3> kHarbours{{{1072, 5000}, {1079, 5000}, {1092, 1000}}};

// A city of 马腾 draws 900,000 to 1,300,000 grain and ends with 4,700,000 to 5,100,000, while its
// agriculture becomes exactly 335. A harbour's marines depend on the city and come on top of any
// faction bonus.
void addBonuses(城池属性& city) {
    if (const FactionBonus* bonus = findBy(kFactionBonuses, &FactionBonus::faction, city.归属势力)) {
        city.步兵 += bonus->infantry;
        city.弓兵 += bonus->archers;
        city.骑兵 += bonus->cavalry;
        city.钱财 += bonus->money;
        city.粮草 += bonus->grain;
        city.农业值 = bonus->agriculture.value_or(city.农业值);
    }
    if (const Harbour* harbour = findBy(kHarbours, &Harbour::city, city.城池序号))
        city.水军 += harbour->marines;
}

bool isCapital(const 城池属性& city) {
    return ShiLiManager::返回势力首府城池(city.归属势力) == city.城池序号;
}

} // namespace

// The pointer leads into the live list, so refilling that list invalidates it.
城池属性* findCity(int cityId) {
    return findBy(cities(), &城池属性::城池序号, cityId);
}

// The selection is fixed at the call: a city that changes hands later stays in the returned
// vector, and the references hold only while the list is not refilled.
std::vector<std::reference_wrapper<城池属性>> citiesOf(int factionId) {
    std::vector<std::reference_wrapper<城池属性>> held;
    for (城池属性& city : cities())
        if (city.归属势力 == factionId)
            held.emplace_back(city);
    return held;
}

int firstCityOf(int factionId) {
    const 城池属性* city = findBy(cities(), &城池属性::归属势力, factionId);
    return city ? city->城池序号 : 0;
}

void CityData::初始化数据() {
    // Both lists are emptied first, so seeding again does not append a second set of cities.
    已游历地点.clear();
    城池列表.clear();
    for (const CitySeed& seed : kCitySeeds)
        新增城池(seed.id, seed.name, seed.province, seed.owner, seed.weight, 0);
    长江上游控制势力 = FactionOf::刘璋;
    长江中游控制势力 = FactionOf::刘表;
    长江下游控制势力 = FactionOf::孙权;
}

void CityData::新增城池(int id, std::string_view name, int province, int owner, int weight, int governor) {
    城池属性& city = 城池列表.emplace_back();
    city.城池序号 = id;
    city.城池名称 = name;
    city.归属势力 = owner;
    city.归属州 = province;
    city.太守序号 = governor;
    city.势力值 = weight;
    city.城池等级 = 1;
    city.城防值 = 1000;
    city.人口 = Random::between(51'000, 90'000);
    city.钱财 = Random::between(1, 200'000);
    city.粮草 = Random::between(900'000, 1'300'000);
    city.步兵 = Random::between(4500, 5000);
    city.弓兵 = Random::between(2500, 3000);
    city.民心 = Random::between(85, 95);
    city.军心 = Random::between(85, 95);
    city.繁荣值 = Random::between(90, kMostSeedProsperity);
    city.农业值 = Random::between(115, 160);
    city.稳定值 = Random::between(85, 95);
    city.箭塔数 = Random::between(1, 2);
    // Must follow the draws, since the bonuses add to them, and needs the owner and ID set above.
    addBonuses(city);
}

void CityData::初始化执行逻辑() {
    const bool founder = player().势力序号 == kOwnFactionId;
    player().我的位置 = founder ? claimStartingCity() : player().随机出生城池();
    // Runs after the player's city is claimed, so that city is no longer among those staffed from
    // its former owner's generals.
    初始化太守();
}

int CityData::claimStartingCity() {
    std::vector<城池属性*> 临时城池列表;
    // Capitals are left out, so founding a faction does not take another one's seat.
    for (城池属性& city : 城池列表)
        if (city.归属州 == player().祖籍序号 && !isCapital(city))
            临时城池列表.push_back(&city);
    城池属性& home = *Random::pick(临时城池列表);
    home.归属势力 = kOwnFactionId;
    home.太守序号 = kPlayerId;
    return home.城池序号;
}

// Works in two passes: every city of a faction gets a random general of that faction, then
// capitals are overwritten with the faction's leader. Reversing them would lose the leaders.
void CityData::初始化太守() {
    for (const 势力属性& faction : factions()) {
        std::vector<int> 缓存武将列表;
        for (const 武将属性& general : generals())
            if (general.归属势力 == faction.势力ID)
                缓存武将列表.push_back(general.武将序号);
        const auto 缓存城池列表 = citiesOf(faction.势力ID);
        // A pick does not remove the general from the pool, so one general may govern several
        // cities.
        for (城池属性& city : 缓存城池列表)
            city.太守序号 = Random::pick(缓存武将列表);
    }
    for (城池属性& city : 城池列表)
        if (isCapital(city))
            city.太守序号 = ShiLiData::获取势力领导者(city.归属势力);
}

void CityData::游历城池(int cityId) {
    // Fame is paid once per city: a repeat visit ends here.
    if (findBy(已游历地点, &游历属性::城池序号, cityId))
        return;
    已游历地点.push_back({cityId});
    gain(player().名望值, 2);
    GameUIManager::新增日志("您首次来到此城池，名望值+2！");
}
