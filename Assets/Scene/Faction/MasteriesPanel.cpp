/*
 * Builds the masteries sheet: the treasury, a card stating the price of one level, and a list
 * bound to 精通列表父物体 in ShiLiManager with columns for name, progress and monthly yield.
 */
#include "Scene/Faction/GovernmentPanels.h"

#include "Faction/Government.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

Element masteriesPanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.精通界面, "精通", onClose(&ShiLiManager::控制精通界面显示), {
        purse(Purse::Treasury),
        card({
            row({
                emblem("mastery").tone(Tone::Bronze),
                text(join("点选一项，花费", inTenThousands(government::kMasteryPrice), "提升一级。练至满级，每月初一便有产出。")),
            }),
        }),
        list(realm.精通列表父物体, {{"精通"}, {"进度", 0.7F}, {"满级月产", 1.2F}}, "暂无精通"),
    });
}

} // namespace scene
