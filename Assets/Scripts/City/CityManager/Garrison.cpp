#include "City/CityManager.h"

#include "City/ZhujiangItem.h"
#include "Core/GameUIManager.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Faction/ShiLiManager.h"

void CityManager::控制本城武将列表界面() {
    本城武将列表界面.toggle();
    if (本城武将列表界面.isShown())
        刷新本城驻将列表();
    else
        本城武将父物体.destroyChildren();
}

void CityManager::刷新本城驻将列表() {
    本城武将父物体.destroyChildren();
    for (const 武将属性& general : generals())
        if (general.位置 == 预操作城池序号 && general.归属势力 == player().势力序号)
            本城武将列表信息条.copyInto(本城武将父物体, general.武将序号,
                                        cells(general.武将名称, general.武力值, general.智谋值));
}

void CityManager::军事请离() {
    TiShiManager::打开提示("您确定将其请离本城吗？", &CityManager::军事请离逻辑);
}

void CityManager::军事请离逻辑() {
    武将属性* general = findGeneral(预操作本城武将号);
    if (!general)
        return;
    general->位置 = ShiLiManager::返回势力首府城池(general->归属势力);
    GameUIManager::弹出提示("请离成功！");
    刷新本城驻将列表();
    控制驻将详情界面();
    打开城池详情界面();
}
