#include "Faction/FactionAi.h"

#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/ShiLiData.h"
#include "Core/World.h"
#include "Faction/ShiLiManager.h"

void FactionAi::初始化数据() {
    是否开启对玩家攻击 = GameUIManager::Instance->角色创建_对玩家攻击选择框.value() != 0;
}

bool FactionAi::isRunByLord(const 势力属性& faction) {
    return faction.势力存在 && faction.势力ID != kOwnFactionId;
}

城池属性* FactionAi::heldCapital(int factionId) {
    城池属性* capital = findCity(ShiLiManager::返回势力首府城池(factionId));
    return capital && capital->归属势力 == factionId ? capital : nullptr;
}
