#include "City/LordManager.h"

#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/TiShiManager.h"
#include "Faction/ShiLiManager.h"
#include "platform/Random.h"

using platform::Random;

namespace {

constexpr int kWinningCharm = 200;
constexpr int kRebuffPenalty = 5;

/// The lord of a fallen faction still counts as one.
bool 判断是否为君主(int generalId) {
    return findBy(factions(), &势力属性::领导序号, generalId) != nullptr;
}

/// One chance in eleven; great charm replaces it with one in eight.
bool isWonOver() {
    int draw = Random::between(0, 10);
    if (player().魅力值 >= kWinningCharm)
        draw = Random::between(0, 7);
    return draw == 0;
}

/// He brings along every city that he governs.
void changeSides(武将属性& general, int factionId) {
    general.归属势力 = factionId;
    for (城池属性& city : cities()) {
        if (city.太守序号 != general.武将序号)
            continue;
        city.归属势力 = factionId;
        general.位置 = city.城池序号;
    }
}

} // namespace

void LordManager::赠送礼品() const {
    const std::optional<Amount> gifts = parsePositive(批量送礼输入框.text());
    if (!gifts)
        return GameUIManager::弹出提示("请输入数值！");
    const std::optional<Amount> cost = checkedProduct(gifts, kGiftPrice);
    if (!cost)
        return GameUIManager::弹出提示("您的钱不足！");
    TiShiManager::打开提示(
        join("您确定要花费钱*", *cost, "赠送礼品*", *gifts, "给对方吗？\r\n【这将提升关系值*", *gifts, "】"),
        ui::call(&LordManager::家族详情_赠送礼品逻辑, *gifts));
}

void LordManager::家族详情_赠送礼品逻辑(Amount gifts) {
    const std::optional<Amount> cost = checkedProduct(gifts, kGiftPrice);
    if (!covers(player().钱, cost))
        return GameUIManager::弹出提示("您的钱不足！");
    武将属性* general = selected();
    if (!general)
        return;
    if (general->与玩家关系 >= kBestRelation)
        return GameUIManager::弹出提示("您与对方的关系值已经达到100！");
    if (general->与玩家关系 + gifts > kBestRelation)
        return GameUIManager::弹出提示("您无需送这么多的礼物！\r\n关系值上限为100！");

    lose(player().钱, *cost);
    gain(general->与玩家关系, gifts);
    刷新武将详情UI();
    GameUIManager::弹出提示(join("赠送礼品成功！钱-", *cost, "铢，关系值+", gifts, "！"));
}

void LordManager::家族详情_势力赠送礼品() {
    if (!player().isRuler())
        return GameUIManager::弹出提示("您不是诸侯或皇帝！");
    TiShiManager::打开提示("您确定要从府库支出800万铢来提升关系1-3点吗？",
                           &LordManager::家族详情_势力赠送礼品逻辑);
}

void LordManager::家族详情_势力赠送礼品逻辑() {
    if (!covers(ShiLiManager::返回府库钱财(player().势力序号), kFactionGiftPrice))
        return GameUIManager::弹出提示("府库钱财不足！");
    武将属性* general = selected();
    if (!general)
        return;

    ShiLiManager::扣除势力钱财(player().势力序号, kFactionGiftPrice);
    const int points = Random::between(1, 3);
    general->与玩家关系 = std::min(general->与玩家关系 + points, kBestRelation);
    刷新武将详情UI();
    GameUIManager::弹出提示(join("成功提升关系值*", points, "点！"));
}

void LordManager::家族详情_切磋武艺() {
    TiShiManager::打开提示("您确定要和对方切磋武艺吗？", &LordManager::家族详情_切磋武艺逻辑);
}

void LordManager::家族详情_切磋武艺逻辑() const {
    const 武将属性* general = selected();
    if (!general)
        return;
    const std::string& name = general->武将名称;
    GameUIManager::系统提示(general->武力值 < player().武力值 ? join("您一拳便将", name, "击倒在地！")
                                                              : join(name, "一拳便将您击倒在地！"));
}

void LordManager::家族详情_智谋比拼() {
    TiShiManager::打开提示("您确定要和对方比拼智谋吗？", &LordManager::家族详情_比拼智谋逻辑);
}

void LordManager::家族详情_比拼智谋逻辑() const {
    const 武将属性* general = selected();
    if (!general)
        return;
    const std::string loser = general->智谋值 < player().学识值 ? general->武将名称 : "您";
    GameUIManager::系统提示(join("您与", general->武将名称, "舌战了一番，", loser, "甘拜下风！"));
}

void LordManager::家族详情_游说归顺() {
    TiShiManager::打开提示("您确定要游说对方归顺您的势力吗？\r\n【需关系值达到100，且较低概率成功，"
                           "若游说成功则对方以及对方所管城池都将归属您的势力，反之则双方关系值降低5点！】",
                           &LordManager::家族详情_游说归顺逻辑);
}

void LordManager::家族详情_游说归顺逻辑() {
    武将属性* general = selected();
    if (!general)
        return;
    if (general->归属势力 == player().势力序号)
        return GameUIManager::弹出提示("对方与您已经在同一个势力了！");
    if (判断是否为君主(general->武将序号))
        return GameUIManager::弹出提示("对方为其势力领导者，不可对其进行游说！");
    if (general->与玩家关系 != kBestRelation)
        return GameUIManager::弹出提示("双方关系值不足100！");

    if (isWonOver()) {
        changeSides(*general, player().势力序号);
        刷新武将列表();
        GameUIManager::弹出提示("游说成功！对方以及对方所管城池归顺了你的势力！");
    } else {
        general->与玩家关系 -= kRebuffPenalty;
        GameUIManager::弹出提示("游说失败！双方关系值-5");
    }
    刷新武将详情UI();
}
