/*
 * Runs the settings panel. Its labels are derived from the speed and the auto-save flag, which
 * live in the time and save managers, and are rewritten when the panel opens or the save mode is
 * switched. Leaving for the start screen goes through a prompt that receives the actual exit as a
 * callback.
 */
#include "Core/GameUIManager.h"

#include "AdsScrpit/ChapingAd.h"
#include "Core/CunDangManager.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"

void GameUIManager::控制设置界面显示() {
    设置界面.toggle();
    if (设置界面.isShown())
        更新设置界面UI();
}

void GameUIManager::更新设置界面UI() {
    const bool fast = TimeManager::Instance->游戏流逝速度等级 == TimeManager::Speed::Double;
    const bool autoSaves = CunDangManager::Instance->是否开启自动存档;
    设置界面_流逝速度显示.setText(fast ? "游戏速度\r\n2.0x" : "游戏速度\r\n1.0x");
    设置界面_存档状态显示.setText(autoSaves ? "自动存档\r\n已开启" : "自动存档\r\n未开启");
}

void GameUIManager::切换存档模式() {
    // A reference, so the flip below changes the save manager's own flag.
    bool& autoSaves = CunDangManager::Instance->是否开启自动存档;
    autoSaves = !autoSaves;
    弹出提示(autoSaves ? "您开启了自动存档！" : "您关闭了自动存档！");
    更新设置界面UI();
}

void GameUIManager::设置界面_返回主界面() {
    TiShiManager::打开提示("您即将返回主界面，请确保已经存档再离开...",
                           &GameUIManager::设置界面_返回主界面逻辑);
}

void GameUIManager::设置界面_返回主界面逻辑() {
    switchTo(开始界面);
    TimeManager::Instance->关闭时间流逝();
    ChapingAd::Instance->showchaping();
}

void GameUIManager::主音乐播放器音量调节() const {
    主音乐播放器.setVolume(主音乐音量滑动条.value());
}

void GameUIManager::主音效播放器音量调节() const {
    主音效播放器.setVolume(主音效音量滑动条.value());
}
