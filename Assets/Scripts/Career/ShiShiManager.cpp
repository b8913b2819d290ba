/*
 * Carries out the player's death and two ways on from it, revival and giving up the game. 打开死亡界面
 * raises 死亡状态 and saves. From there 复活 asks for the video reward and revive pays it, or 关闭死亡界面
 * asks for confirmation and its callback deletes the save.
 */
#include "Career/ShiShiManager.h"

#include "AdsScrpit/ChapingAd.h"
#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Faction/ShiLiManager.h"
#include "Services/RewardManager.h"

namespace {

constexpr int kFreshHealth = 90;
constexpr int kFreshMood = 80;
constexpr int kAuthorityOfTheRevived = 30;

} // namespace

void ShiShiManager::打开死亡界面() {
    生命上限状态显示.setText(player().生命值 <= 0 ? "生命是否上限:是" : "生命是否上限:否");
    初始化介绍();
    // Or an emperor would silently be given names meant for another, even of another game.
    拟定_庙号输入框.clear();
    拟定_谥号输入框.clear();
    // Set before the save below, so the character already counts as dead when it runs.
    死亡状态 = true;
    死亡界面.show();
    CunDangManager::Instance->保存手动存档(CunDangManager::Instance->操作档号);
    ChapingAd::Instance->showchaping();
}

void ShiShiManager::初始化介绍() {
    const TimeManager& time = *TimeManager::Instance;
    const PlayerData& me = player();
    死亡介绍.setText(join("公元<color=red>", time.年, "</color>年<color=red>", time.月,
                          "</color>月<color=red>", time.日, "</color>日\r\n【<color=red>", me.势力判断(),
                          "</color>】", me.身份判断(), "<color=red>", me.姓名, "</color>于<color=red>",
                          me.我的位置返回(), "</color>逝世，终年<color=red>", me.年龄, "</color>岁！..."));
}

// 生命值 is not the health that resumeLife restores: once it is 0 or less, revival is refused.
bool ShiShiManager::mayRevive() {
    return GameUIManager::allows(ShiLiManager::势力是否存在(player().势力序号),
                                 "您的势力已灭亡，无法复活！") &&
           GameUIManager::allows(player().生命值 > 0, "您的生命值已用尽，无法复活！");
}

void ShiShiManager::复活() {
    if (mayRevive())
        RewardManager::SetID(Reward::Revival);
}

void ShiShiManager::revive() {
    // Both conditions are tested at payment too, since the state may have changed after the
    // request.
    if (!死亡状态 || !mayRevive())
        return;
    // A ruler left with no authority gets 30; any positive amount is kept.
    if (player().isRuler() && player().统治权 <= 0)
        player().统治权 = kAuthorityOfTheRevived;
    resumeLife();
    GameUIManager::弹出提示("观看完毕，复活成功！");
}

void ShiShiManager::resumeLife() {
    player().健康值 = kFreshHealth;
    player().心情值 = kFreshMood;
    ShiLiManager::returnToCapital();
    死亡状态 = false;
    死亡界面.hide();
}

void ShiShiManager::关闭死亡界面() {
    TiShiManager::打开提示("主公确定要返回开始界面并删档吗？", &ShiShiManager::关闭死亡界面逻辑);
}

void ShiShiManager::关闭死亡界面逻辑() {
    TimeManager::Instance->关闭时间流逝();
    // The start screen opens whether or not the deletion worked; only the message differs.
    const bool deleted = CunDangManager::Instance->删除存档();
    GameUIManager::弹出提示(deleted ? "期待与主公的再次相遇！" : "存档删除失败，该存档仍然保留！");
    GameUIManager::switchTo(GameUIManager::Instance->开始界面);
}
