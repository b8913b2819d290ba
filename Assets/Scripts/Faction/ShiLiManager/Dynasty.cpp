/*
 * Lets an emperor rename the state and look through the list of past emperors. A rename goes from
 * the question to a RewardManager request, while adoptStateName makes the actual change.
 */
#include "Faction/ShiLiManager.h"

#include "Core/GameUIManager.h"
#include "Core/ListItem.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/TiShiManager.h"
#include "Services/RewardManager.h"
#include "platform/Markup.h"

namespace {

void 更改国号逻辑() {
    // Checked again after the question, because the name field may have been emptied meanwhile.
    if (ShiLiManager::Instance->mayRenameState())
        RewardManager::SetID(Reward::StateName);
}

} // namespace

void ShiLiManager::控制国号界面显示() {
    toggleForEmperor(国号界面);
}

bool ShiLiManager::mayRenameState() const {
    return GameUIManager::allows(player().isEmperor(), "您不是皇帝！") &&
           GameUIManager::allows(!isBlank(国号输入框.text()), "请输入国号！");
}

void ShiLiManager::更改国号() const {
    if (mayRenameState())
        TiShiManager::打开提示("您确定通过观看广告更改国号吗？", 更改国号逻辑);
}

void ShiLiManager::adoptStateName() const {
    势力属性* faction = playerFaction();
    // The name is read from the field at this moment, not carried over from the question, so the
    // conditions are tested once more.
    if (!faction || !mayRenameState())
        return;
    faction->势力名称 = ui::literally(国号输入框.text());
    GameUIManager::弹出提示("国号更改成功！");
}

void ShiLiManager::控制皇帝世系界面显示() {
    if (toggleForEmperor(皇帝世系界面))
        刷新皇帝世系界面列表();
}

void ShiLiManager::刷新皇帝世系界面列表() {
    皇帝世系列表父物体.destroyChildren();
    for (const 皇帝世系属性& emperor : ShiLiData::Instance->皇帝世系列表) {
        // Accession and death dates share one cell, on two lines.
        const std::string reign = join(emperor.登基年份, "年", emperor.登基月份, "月\r\n", emperor.驾崩年份,
                                       "年", emperor.驾崩月份, "月");
        皇帝世系列表信息条.copyInto(皇帝世系列表父物体,
                                    cells(join("第", emperor.代数, "代"), emperor.皇帝名称, emperor.庙号,
                                          join(emperor.谥号, "皇帝"), join(emperor.终年, "岁"), reign));
    }
}
