#include "City/CityManager.h"

#include "City/RiverSections.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/Text.h"
#include "Core/World.h"
#include "Faction/Realm.h"
#include "Faction/ShiLiManager.h"
#include "platform/Random.h"

using platform::Random;

namespace {

int& controllerOf(const RiverSection& section) {
    return CityData::Instance->*section.controller;
}

void 增加首府水军(Amount marines) {
    if (城池属性* capital = ShiLiManager::playerCapital())
        gain(capital->水军, marines);
}

void 扣除首府水军(Amount marines) {
    if (城池属性* capital = ShiLiManager::playerCapital())
        lose(capital->水军, marines);
}

/// In one round a fleet slays between half its own number and all of it.
Amount slainBy(Amount marines) {
    return drawHeadcount(marines / 2, marines);
}

} // namespace

Amount CityManager::获取首府水军() {
    const 城池属性* capital = ShiLiManager::playerCapital();
    return capital ? capital->水军 : 0;
}

void CityManager::控制水域界面显示() {
    水域界面.toggle();
    if (水域界面.isShown())
        更新水域占领区域UI();
}

void CityManager::更新水域占领区域UI() {
    std::string lines;
    for (const RiverSection& section : kRiverSections)
        lines += join(lines.empty() ? "" : "\r\n", section.name, "控制权:【", lordName(controllerOf(section)),
                      "】");
    水域_占领显示.setText(lines);
}

void CityManager::水域界面_控制水域(int number) {
    if (!player().isRuler())
        return GameUIManager::弹出提示("您不是皇帝或诸侯！");
    const RiverSection* section = rowOf(kRiverSections, number, 1);
    if (!section)
        return;
    if (controllerOf(*section) == kOwnFactionId)
        return GameUIManager::弹出提示(join("您已控制", section->name, "！"));
    预攻击水域号 = number;
    水域_备战界面.show();
}

void CityManager::水域备战_完成() {
    const std::optional<Amount> ships = parsePositive(水域_参战战船输入框.text());
    if (!ships)
        return GameUIManager::弹出提示("战船至少需1艘！");
    const std::optional<Amount> crew = parseAmount(水域_参战水军输入框.text());
    if (!crew || *crew < kLeastCrew)
        return GameUIManager::弹出提示("水军至少需50人！");
    if (*crew > kMostCrew)
        return GameUIManager::弹出提示("每艘战船不可超过3000人！");
    if (!covers(ShiLiManager::获取玩家势力战船(), ships))
        return GameUIManager::弹出提示("战船不足！");
    const std::optional<Amount> marines = checkedProduct(ships, crew);
    if (!covers(获取首府水军(), marines))
        return GameUIManager::弹出提示("首府水军不足！");

    扣除首府水军(*marines);
    ShiLiManager::玩家势力战船操作(StockChange::Subtract, *ships);
    水战_我方战船 = *ships;
    水战_我方水军 = *marines;
    水战_敌方战船 = Random::between(20, 50);
    水战_敌方水军 = 水战_敌方战船 * Random::between(2'000, 3'000);
    更新水战UI();
    关闭水域备战界面();
    水域_战斗界面.show();
}

void CityManager::水域交战() {
    const Amount ourLoss = slainBy(水战_敌方水军);
    const Amount theirLoss = slainBy(水战_我方水军);
    水战_我方水军 = std::max<Amount>(水战_我方水军 - ourLoss, 0);
    水战_敌方水军 = std::max<Amount>(水战_敌方水军 - theirLoss, 0);
    更新水战UI();
    GameUIManager::弹出提示("双方发生了激战！");

    if (水战_我方水军 == 0) {
        GameUIManager::弹出提示("我军战败！");
        水域_战斗界面.hide();
    } else if (水战_敌方水军 == 0) {
        if (const RiverSection* section = rowOf(kRiverSections, 预攻击水域号, 1))
            controllerOf(*section) = kOwnFactionId;
        更新水域占领区域UI();
        GameUIManager::弹出提示("我军战胜！");
        sailHome();
    }
}

void CityManager::水战_撤军() {
    if (!playerFaction())
        return;
    GameUIManager::弹出提示("撤军成功！");
    sailHome();
}

void CityManager::sailHome() {
    ShiLiManager::玩家势力战船操作(StockChange::Add, 水战_我方战船);
    增加首府水军(水战_我方水军);
    水域_战斗界面.hide();
}

void CityManager::更新水战UI() {
    水域_战况显示.setText(join("【敌方】\r\n敌方战船:", 水战_敌方战船, "艘\r\n敌方水军:", 水战_敌方水军,
                               "人\r\n【我方】\r\n我方战船:", 水战_我方战船, "艘\r\n我方水军:", 水战_我方水军,
                               "人"));
}
