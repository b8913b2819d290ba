/*
 * Resets the banks, the loan and the arena to their starting state, and toggles the trades screen
 * with its music.
 */
#include "Household/BaiYeManager.h"

#include "Core/SoundManager.h"

void BaiYeManager::初始化数据() {
    系统钱庄存款列表.clear();
    商业钱庄存款列表.clear();
    存款序号基数 = 1;
    closeLoan();
    擂台比武次数 = 擂台比武对手武力 = 0;
    擂台比武初始化();
}

void BaiYeManager::控制百业界面显示() {
    百业界面.toggle();
    if (百业界面.isShown())
        SoundManager::播放百业音乐();
    else
        SoundManager::播放主界面音乐();
}
