/*
 * Gathers saving, the speed of time, sound volumes and the ways out in one popup. Each control is
 * bound to a manager method, and buttons that show a state take their caption from a manager's
 * label.
 */
#include "Scene/Screens.h"

#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"

namespace scene {

Element settingsScreen() {
    GameUIManager& hub = *GameUIManager::Instance;
    // The save caption is a lambda, so it names the slot in use when evaluated, even after another
    // save is loaded.
    return popup(hub.设置界面, "设置", onClose(&GameUIManager::控制设置界面显示), {
        card("存档", {
            row({
                primary([] { return join("保存游戏\r\n存入存档", CunDangManager::Instance->操作档号); },
                        &CunDangManager::游戏中存档),
                button(hub.设置界面_存档状态显示, &GameUIManager::切换存档模式),
            }),
            note("退出游戏时不会存档。开启自动存档后，每过一日保存一次。"),
        }),
        card("时间", {
            row({
                button(hub.设置界面_流逝速度显示, &TimeManager::倍速控制),
                button("获取倍速\r\n观看广告", &TimeManager::获取倍速权限),
            }),
        }),
        card("声音", {
            labelled("音乐", slider(hub.主音乐音量滑动条, &GameUIManager::主音乐播放器音量调节)),
            labelled("音效", slider(hub.主音效音量滑动条, &GameUIManager::主音效播放器音量调节)),
        }),
        actions({
            button("玩家群", &GameUIManager::控制加群界面显示),
            button("返回主界面", &GameUIManager::设置界面_返回主界面),
        }),
    });
}

} // namespace scene
