#include "Faction/ShiLiManager.h"

#include "City/CityManager.h"
#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"

namespace {

/// -1 when there is no such city, since 0 is a faction.
int 判断首府城池势力(int cityId) {
    const 城池属性* city = findCity(cityId);
    return city ? city->归属势力 : -1;
}

void 自动设置首府(int factionId) {
    const int cityId = firstCityOf(factionId);
    if (cityId == 0)
        return;
    CityManager::设置首府城池(factionId, cityId);
    if (factionId != player().势力序号 || !player().isRuler())
        return;
    GameUIManager::系统提示("由于您的首府城池归属不再是您的势力，系统自动为您迁移了新的首府城池！");
    player().我的位置 = cityId;
}

} // namespace

void ShiLiManager::检测势力首府有效性() {
    for (const 势力属性& faction : factions())
        if (faction.势力存在 && 判断首府城池势力(faction.首府序号) != faction.势力ID)
            自动设置首府(faction.势力ID);
}
