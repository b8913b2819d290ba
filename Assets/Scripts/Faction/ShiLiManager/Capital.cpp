/*
 * Sets a faction's capital in two ways: the player pays to move his, and a daily check replaces
 * one that its faction no longer owns. The paid move runs from a clicked row through a
 * confirmation to `首府迁移逻辑`; the daily replacement asks nothing and charges nothing.
 */
#include "Faction/ShiLiManager.h"

#include "City/CityManager.h"
#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Faction/Government.h"
#include "Faction/GovernmentItems.h"

using namespace government;

namespace {

/// -1 when there is no such city, since 0 is a faction.
int 判断首府城池势力(int cityId) {
    const 城池属性* city = findCity(cityId);
    return city ? city->归属势力 : -1;
}

void 自动设置首府(int factionId) {
    const int cityId = firstCityOf(factionId);
    // With no city left there is nowhere to move, and the old capital stays on record.
    if (cityId == 0)
        return;
    CityManager::设置首府城池(factionId, cityId);
    if (factionId != player().势力序号 || !player().isRuler())
        return;
    GameUIManager::系统提示("由于您的首府城池归属不再是您的势力，系统自动为您迁移了新的首府城池！");
    player().我的位置 = cityId;
}

} // namespace

void ShiLiManager::控制势力内政_首府迁移界面显示() {
    首府迁移列表界面.toggle();
    if (首府迁移列表界面.isShown())
        刷新首府迁移列表();
    else
        首府迁移列表父物体.destroyChildren();
}

void ShiLiManager::刷新首府迁移列表() {
    首府迁移列表父物体.destroyChildren();
    for (const 城池属性& city : citiesOf(player().势力序号))
        首府迁移信息条.copyInto(首府迁移列表父物体, city.城池序号, cells(city.城池名称))
            .setTone(city.城池序号 == 返回玩家首府城池() ? ui::Tone::Cinnabar : ui::Tone::Ink);
}

void ShiLiManager::首府迁移() {
    TiShiManager::打开提示(
        join("您确定将首府迁移至此城池吗？这将从府库支出", inTenThousands(kRelocationPrice), "！"),
        &ShiLiManager::首府迁移逻辑);
}

void ShiLiManager::首府迁移逻辑() {
    const int factionId = player().势力序号;
    // `扣除势力钱财` may leave a debt, so this test is what prevents one. Exactly 2,000,000 is enough.
    if (返回府库钱财(factionId) < kRelocationPrice)
        return GameUIManager::弹出提示("府库钱财不足！");
    // Tested before the charge, so that a choice without a city costs nothing.
    if (!findCity(预操作首府迁移号))
        return;
    扣除势力钱财(factionId, kRelocationPrice);
    CityManager::设置首府城池(factionId, 预操作首府迁移号);
    GameUIManager::弹出提示("首府迁移成功！");
    刷新首府迁移列表();
}

void ShiLiManager::检测势力首府有效性() {
    for (const 势力属性& faction : factions())
        if (faction.势力存在 && 判断首府城池势力(faction.首府序号) != faction.势力ID)
            自动设置首府(faction.势力ID);
}
