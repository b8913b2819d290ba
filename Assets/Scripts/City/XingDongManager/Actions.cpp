/*
 * Spends action points on pursuits. The chosen number waits in 预操作行动号 while the player confirms,
 * and the points are checked only after that.
 */
#include "City/XingDongManager.h"

#include "City/Pursuits.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/SoundManager.h"
#include "Core/TiShiManager.h"

void XingDongManager::控制行动界面显示() {
    行动界面.toggle();
    if (!行动界面.isShown())
        return SoundManager::播放主界面音乐();
    showPoints();
    SoundManager::播放行动界面音乐();
}

void XingDongManager::做出行动(int number) {
    预操作行动号 = number;
    TiShiManager::打开提示("您确定要这样做吗？", &XingDongManager::做出行动逻辑);
}

void XingDongManager::做出行动逻辑() {
    if (行动次数 <= 0)
        return GameUIManager::弹出提示("行动次数不足！");
    // A number outside 1 to 8 finds no row, and the return below comes before any point is spent.
    const Pursuit* pursuit = rowOf(kPursuits, 预操作行动号, 1);
    if (!pursuit)
        return;

    --行动次数;
    gain(player().*pursuit->value, 1);
    showPoints();
    GameUIManager::弹出提示(join(pursuit->outcome, pursuit->valueName, "+1 行动次数-1"));
}

void XingDongManager::showPoints() {
    行动界面_行动次数显示.setText(join("行动次数:", 行动次数));
}
