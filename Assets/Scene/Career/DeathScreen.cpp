/*
 * Offers the three ways on after the player's death: revival, succession by a son, or giving up
 * the save. The screen has no close button, so the player has to take one of them. The succession
 * sheet is nested in it, and the naming popup in that sheet.
 */
#include "Scene/Screens.h"

#include "Career/ShiShiManager.h"
#include "Core/PlayerData.h"

namespace scene {
namespace {

Element namingPopup(ShiShiManager& death) {
    // The finishing button and the close button call the same handler, and nothing is passed to
    // it. What was typed simply stays in the two inputs and the dropdown, where 祖 is option 0 and
    // 宗 option 1.
    return popup(death.拟定界面, "拟定庙号谥号", onClose(&ShiShiManager::控制拟定界面显示), {
        text("为大行皇帝上庙号与谥号，载入世系。"),
        labelled("庙号", row({input(death.拟定_庙号输入框, "如：太"), dropdown(death.祖宗选择框, {"祖", "宗"})})),
        labelled("谥号", row({input(death.拟定_谥号输入框, "如：武"), text("皇帝").snug().place(Align::Center)})),
        actions({primary("拟定完毕", &ShiShiManager::控制拟定界面显示)}),
    });
}

Element successionSheet(ShiShiManager& death) {
    // The manager fills the list. The hint beside the button is chosen anew at each call, because
    // an emperor's names come before the choice of heir.
    return sheet(death.继承界面, "择子继承", onClose(&ShiShiManager::控制继承界面显示), {
        note("继承人得到您的钱财、官爵，以及六成的才能与功名。其母留在家中，其余妻妾与诸子将离开家族。"),
        list(death.继承列表父物体, {{"姓名", 1.5F}, {"年龄"}, {"武力"}, {"智谋"}}, "没有年满十六岁的儿子可以继承"),
        actions({
            button("拟定庙号谥号", &ShiShiManager::控制拟定界面显示),
            note([] { return player().isEmperor() ? "先拟定，再点选继承人" : "点选一位儿子即可继承"; }).centered(),
        }),
        namingPopup(death),
    });
}

} // namespace

Element deathScreen() {
    ShiShiManager& death = *ShiShiManager::Instance;
    // Note that 关闭死亡界面, despite its name, is wired to the option that tells the player the save
    // will be deleted.
    return sheet(death.死亡界面, "与世长辞", kNoWayOut, {
        image("dusk").grow().height(90),
        heading(death.死亡介绍).centered(),
        note(death.生命上限状态显示).centered(),
        rule(),
        offer("hospital", "复活", "观看广告。须寿数未尽、势力尚存。", &ShiShiManager::复活),
        offer("family", "继承", "由成年的儿子接过家业。须势力尚存。", &ShiShiManager::控制继承界面显示),
        offer("scroll", "放弃", "删除此存档，返回开始界面。", &ShiShiManager::关闭死亡界面),
        successionSheet(death),
    });
}

} // namespace scene
