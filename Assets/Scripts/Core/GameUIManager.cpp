/*
 * Fills in the version labels when the hub is constructed, and swaps top-level screens by first
 * closing whatever else is open.
 */
#include "Core/GameUIManager.h"

#include "BuildSettings.h"
#include "Core/Text.h"
#include "platform/Stage.h"

GameUIManager::GameUIManager() {
    开始界面版本号.setText(join("版本号:", settings::kVersion, "\r\n测试版"));
    主界面版本号.setText(join("《Orvelle：Quenth》版本号:", settings::kVersion, " 测试版"));
}

void GameUIManager::switchTo(ui::Panel& screen) {
    Instance->系统画布.destroyChildren();
    ui::Stage::Instance->scene.visit([](ui::Node& node) {
        if (const auto* panel = ui::as<ui::Panel>(&node); panel && panel->modal)
            node.hide();
        return true;
    });
    // Comes last, since the walk above would hide this screen again if it were a modal panel
    // itself.
    screen.show();
}
