/*
 * Takes the choice of whether the lords may attack the player from the character creation screen,
 * where any value but 0 means yes.
 */
#include "Faction/FactionAi.h"

#include "Core/GameUIManager.h"

void FactionAi::初始化数据() {
    是否开启对玩家攻击 = GameUIManager::Instance->角色创建_对玩家攻击选择框.value() != 0;
}
