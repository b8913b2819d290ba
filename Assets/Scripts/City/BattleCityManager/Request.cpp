/*
 * Opens a siege, offers scouting, and lets the player muster by paying or by watching a video.
 * 控制攻城界面 checks maySiege, then resets the siege's state from the selected city, and only then
 * shows the panels. The video paths test isRequesting both before the reward is set and when it is
 * delivered, because the screen may have changed in between. Paid and free musters both end in
 * 控制调集兵将界面.
 */
#include "City/BattleCityManager.h"

#include "City/CityManager.h"
#include "Core/GameUIManager.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/SoundManager.h"
#include "Core/TiShiManager.h"
#include "Faction/ShiLiManager.h"
#include "Services/RewardManager.h"

namespace {

constexpr Amount kFullMorale = 100;

} // namespace

void BattleCityManager::控制攻城界面() {
    if (攻城界面.isShown())
        return closeSiegeScreen();
    if (!maySiege())
        return;
    // Must follow maySiege, since 初始化数据 uses the selected city without a null check.
    初始化数据();
    攻城界面.show();
    请求攻城界面.show();
    SoundManager::播放战斗音乐();
}

bool BattleCityManager::maySiege() {
    const int target = CityManager::Instance->预操作城池序号;
    // The && chain stops at the first condition that fails, so the later ones are not asked.
    return GameUIManager::allows(player().isRuler(), "您不是诸侯或皇帝，无法主动进行战争！") &&
           GameUIManager::allows(CityManager::返回城池相邻结果(target),
                                 "您没有任何城池的所属州与其城池所属州接壤！\r\n请查看玩法介绍了解详情！") &&
           GameUIManager::allows(ShiLiManager::isAtWarWith(CityManager::返回城池势力(target)),
                                 "双方势力并未开战，若想攻击此城请先通过外交对此势力宣战！");
}

bool BattleCityManager::isRequesting() const {
    // maySiege comes last because it carries refusal texts; with the wrong panels open it is not
    // asked at all.
    return 攻城界面.isShown() && 请求攻城界面.isShown() && !调集兵将界面.isShown() && maySiege();
}

void BattleCityManager::closeSiegeScreen() {
    攻城界面.hide();
    SoundManager::播放武将城池音乐();
}

void BattleCityManager::初始化数据() {
    // Emptied first, or the generals of the last siege would be listed twice.
    预随军武将列表.clear();
    for (const 武将属性& general : generals())
        if (general.归属势力 == player().势力序号)
            新增参战武将(general.武将序号);
    预军费 = 预军粮 = 我军攻城车 = 我军抛石机 = 0;
    我方士气 = 敌方士气 = kFullMorale;
    破防日志内容.setText({});
    攻击日志内容.setText({});

    // Only a city in the list can be within reach.
    const 城池属性& target = *CityManager::Instance->selectedCity();
    // Copies, so the fighting leaves the city's own record alone until leaveDamageOn.
    敌方箭塔 = target.箭塔数;
    敌方城防值 = target.城防值;
    for (const Arm& arm : arms) {
        arm.own = 0;
        arm.commander = 0;
        arm.enemy = target.*arm.type.soldiers;
    }
}

void BattleCityManager::刺探军情() {
    TiShiManager::打开提示("您观看广告后即可刺探对方军情，确定观看广告吗？", &请求刺探军情逻辑);
}

void BattleCityManager::请求刺探军情逻辑() {
    if (Instance->isRequesting())
        RewardManager::SetID(Reward::Scouting);
}

void BattleCityManager::刺探军情逻辑() {
    if (!Instance->isRequesting())
        return;
    if (const 城池属性* target = CityManager::Instance->selectedCity())
        GameUIManager::系统提示(join("刺探成功！此城池兵力如下！", describeGarrison(*target)));
}

std::string BattleCityManager::describeGarrison(const 城池属性& city) {
    std::string lines;
    for (const TroopType& type : kTroopTypes)
        lines += join("\r\n", type.name, ":", city.*type.soldiers, "人");
    return lines;
}

void BattleCityManager::广告免费调集() {
    TiShiManager::打开提示("您确定通过观看广告免费调集吗？", &广告免费逻辑);
}

void BattleCityManager::广告免费逻辑() {
    if (Instance->isRequesting())
        RewardManager::SetID(Reward::Muster);
}

void BattleCityManager::musterForFree() {
    // isRequesting requires the muster panel to be closed, so the call below opens it and does not
    // ask about going back.
    if (isRequesting())
        控制调集兵将界面();
}

void BattleCityManager::势力支出调集兵将() {
    // The price is spelled out in the text and must change along with kMusterFee.
    TiShiManager::打开提示("您确定从势力府库支出80万铢吗？", &BattleCityManager::势力支出调集兵将逻辑);
}

void BattleCityManager::势力支出调集兵将逻辑() {
    // Tested when the player has agreed, just before the money is taken; a treasury that holds
    // exactly the fee is enough.
    if (ShiLiManager::返回府库钱财(player().势力序号) < kMusterFee)
        return GameUIManager::弹出提示("府库钱财不足！");
    ShiLiManager::扣除势力钱财(player().势力序号, kMusterFee);
    控制调集兵将界面();
}
