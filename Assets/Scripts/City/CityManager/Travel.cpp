#include "City/CityManager.h"

#include "City/XingDongManager.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"

void CityManager::前往此城池() const {
    if (player().我的位置 == 预操作城池序号)
        return GameUIManager::弹出提示("您已经在这里了！");
    if (XingDongManager::Instance->行动次数 <= 0)
        return GameUIManager::弹出提示("行动次数不足！");
    XingDongManager::askToSetOut();
}

void CityManager::到达目的地逻辑() {
    XingDongManager& plans = *XingDongManager::Instance;
    plans.arriveAt(预操作城池序号);
    GameUIManager::弹出提示("您来到了此城池！");
    打开城池详情界面();
    plans.检测是否为敌方城池(预操作城池序号);
}
