/*
 * Fills the list of generals for a new game from the seed table, placing each in his faction's
 * capital, and finds them by ID.
 */
#include "Core/LordData.h"

#include "Core/Lookup.h"
#include "Core/LordData/Seeds.h"
#include "Faction/ShiLiManager.h"

#include <algorithm>

// A save's stats are checked against what the seed's can grow to.
static_assert(std::ranges::all_of(kGeneralSeeds, [](const GeneralSeed& seed) {
    // Testing the smaller stat against 0 and the larger against the cap covers both: 35 and 90
    // pass, 35 and 101 stop the build.
    return 0 <= std::min(seed.martial, seed.wits) && std::max(seed.martial, seed.wits) <= kTopSeedStat;
}));

// The pointer leads into the vector itself, so adding or removing a general may invalidate it.
武将属性* findGeneral(int generalId) {
    return findBy(generals(), &武将属性::武将序号, generalId);
}

void LordData::初始化数据() {
    武将列表.clear();
    武将数值增长次数 = kYearsOfGrowth;
    for (const GeneralSeed& seed : kGeneralSeeds) {
        const int capital = ShiLiManager::返回势力首府城池(seed.faction);
        新增武将(seed.id, seed.name, seed.faction, seed.martial, seed.wits, capital);
    }
}

void LordData::新增武将(int id, std::string_view name, int faction, int martial, int wits, int cityId) {
    武将列表.push_back({
        .武将序号 = id,
        .武将名称 = std::string(name),
        .武力值 = martial,
        .智谋值 = wits,
        .生命值 = kGeneralLife,
        .归属势力 = faction,
        .与玩家关系 = 0,
        .位置 = cityId,
    });
}
