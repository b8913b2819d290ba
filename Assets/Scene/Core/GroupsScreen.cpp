/*
 * Offers a dropdown of player groups, whose first option is only a prompt, and a button that calls
 * 加群.
 */
#include "Scene/Screens.h"

#include "Core/GameUIManager.h"

namespace scene {

Element groupsScreen() {
    GameUIManager& hub = *GameUIManager::Instance;
    return popup(hub.加群界面, "玩家群", onClose(&GameUIManager::控制加群界面显示), {
        text("遇到问题，或有话想对我们说，欢迎加入官方玩家群。"),
        dropdown(hub.加群群组选择框, {"请选择群组", "官方一群", "官方二群", "官方三群", "官方四群"}),
        actions({primary("加群", &GameUIManager::加群)}),
    });
}

} // namespace scene
