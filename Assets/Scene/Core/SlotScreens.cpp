#include "Scene/Screens.h"

#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"

namespace scene {
namespace {

/// An occupied slot stands out in cinnabar, because choosing it for a new game asks no question.
Element slots(CunDangManager::SlotLabels& labels, void (CunDangManager::*choose)(int)) {
    Elements buttons;
    for (int slot = 1; Label& label : labels) {
        const auto tone = [&label] { return label.style().tone; };
        buttons.push_back(tappable({emblem("scroll").tonedBy(tone), tile(label)}, call(choose, slot++)).tonedBy(tone));
    }
    return grid(2, buttons);
}

} // namespace

Element loadScreen() {
    return popup(GameUIManager::Instance->继续游戏界面, "读取存档", onClose(&GameUIManager::控制继续游戏界面显示), {
        slots(CunDangManager::Instance->读档_存档, &CunDangManager::读取存档),
    });
}

Element slotScreen() {
    CunDangManager& saves = *CunDangManager::Instance;
    return popup(saves.存档界面, "选择存档位", kNoWayOut, {
        text("这一生将记在所选的档位。<color=red>已有的存档会被直接覆盖。</color>"),
        slots(saves.写档_存档, &CunDangManager::保存手动存档),
    });
}

} // namespace scene
