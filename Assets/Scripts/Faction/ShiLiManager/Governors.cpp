/*
 * Appoints the governor of one of the faction's cities, either a general or the player in person.
 * The city and general picked from the two lists are held in 预操作册封城池号 and 预操作册封武将号, and both
 * routes end in installGovernor.
 */
#include "Faction/ShiLiManager.h"

#include "City/CityManager.h"
#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Core/World.h"
#include "Faction/GovernmentItems.h"

void ShiLiManager::打开册封城池界面() {
    刷新册封城池列表();
    册封城池列表界面.show();
}

// Rows exist just while the list is open: closing destroys them and opening builds them anew.
void ShiLiManager::关闭册封城池界面() {
    册封城池列表界面.hide();
    册封城池列表父物体.destroyChildren();
}

void ShiLiManager::刷新册封城池列表() {
    册封城池列表父物体.destroyChildren();
    for (const 城池属性& city : citiesOf(player().势力序号))
        册封城池信息条.copyInto(册封城池列表父物体, city.城池序号,
                                cells(city.城池名称, CityManager::太守判断(city.太守序号)));
}

void ShiLiManager::打开册封武将界面() {
    刷新册封武将列表();
    册封武将列表界面.show();
}

void ShiLiManager::关闭册封武将界面() {
    册封武将列表界面.hide();
    册封武将列表父物体.destroyChildren();
}

void ShiLiManager::刷新册封武将列表() {
    册封武将列表父物体.destroyChildren();
    for (const 武将属性& general : generals())
        if (general.归属势力 == player().势力序号)
            册封武将信息条.copyInto(册封武将列表父物体, general.武将序号, cells(general.武将名称));
}

void ShiLiManager::册封太守() const {
    TiShiManager::打开提示(join("您确定要将【", CityManager::获取城池名称(预操作册封城池号), "太守】变更为【",
                                CityManager::太守判断(预操作册封武将号), "】吗？"),
                           &ShiLiManager::册封太守逻辑);
}

void ShiLiManager::册封太守逻辑() {
    installGovernor(预操作册封武将号, "成功变更太守！");
}

void ShiLiManager::亲自管理() const {
    TiShiManager::打开提示(join("您确定要亲自管理【", CityManager::获取城池名称(预操作册封城池号), "】吗？"),
                           &ShiLiManager::亲自管理逻辑);
}

void ShiLiManager::亲自管理逻辑() {
    // The player is stored in the same field as a general, under the number kPlayerId.
    installGovernor(kPlayerId, "您决定亲自管理此城池！");
}

void ShiLiManager::installGovernor(int personId, std::string_view announcement) {
    城池属性* city = findCity(预操作册封城池号);
    // If the city can't be found, nothing changes and both lists stay open.
    if (!city)
        return;
    city->太守序号 = personId;
    GameUIManager::弹出提示(announcement);
    关闭册封城池界面();
    关闭册封武将界面();
}
