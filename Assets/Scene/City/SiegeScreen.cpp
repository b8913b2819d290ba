/*
 * Assembles the whole siege screen and builds the request and commander panels itself; the other
 * three come from the functions declared in SiegePanels.h. The panels stand in the order of the
 * steps, and each shows its place through siegeSteps(). Control passes between them through
 * manager methods bound to the buttons, not through calls from panel to panel. What the panels
 * display is read from the siege manager and, for the target city, from labels of the city
 * manager.
 */
#include "Scene/Screens.h"

#include "City/CityManager.h"
#include "Core/Lookup.h"
#include "Scene/City/SiegePanels.h"
#include "Scene/Common.h"

namespace scene {
namespace {

// Indexed by SiegeStep, so the names must keep the order of its values, and a new step needs a
// name in the same place.
constexpr std::array<std::string_view, 5> kStepNames{"请战", "调集", "点将", "破城", "决战"};

Element requestPanel(BattleCityManager& siege) {
    // The city's name, faction, province and governor are read from the city detail labels, so
    // this panel shows whatever city those labels were last filled for.
    const CityManager& towns = *CityManager::Instance;
    return sheet(siege.请求攻城界面, "攻城", onClose(&BattleCityManager::控制攻城界面), {
        siegeSteps(SiegeStep::Request),
        image("walls").look(Look::Cover).grow().height(100),
        card({
            title([&towns] { return join("兵发", towns.城池详情_城池名称.text()); }).centered(),
            row({
                tile([&towns] { return towns.城池详情_归属势力.text(); }).tone(Tone::Cinnabar),
                tile([&towns] { return towns.城池详情_归属州.text(); }),
                tile([&towns] { return towns.城池详情_太守序号.text(); }),
            }),
        }).gap(Space::Tight),
        offer("scroll", "刺探军情", "观看广告，探知城中守军多少", &BattleCityManager::刺探军情),
        note(join("出兵至少要", BattleCityManager::kLeastTroops, "人，城墙未破时还须带上攻城车。调集费用不会返还。")),
        purse(Purse::Treasury),
        actions({
            button("免费调集\r\n观看广告", &BattleCityManager::广告免费调集),
            primary(join("调集兵将\r\n", inTenThousands(BattleCityManager::kMusterFee)), &BattleCityManager::势力支出调集兵将),
        }),
    });
}

// Troop types count from 1 here and emblems from 0: type 1 takes emblem 0, the sabre. A commander
// of 0 means that the post is vacant and keeps the ink tone. The arm is captured by reference and
// must stay where it is.
Element command(const BattleCityManager::Arm& arm, int troopType) {
    const auto tone = [&arm] { return arm.commander != 0 ? Tone::Jade : Tone::Ink; };
    return tappable({
        emblem(nameAt(kTroopEmblems, troopType - 1)).tonedBy(tone),
        tile(arm.commanderLabel).tonedBy(tone),
        note([&arm] { return join("统兵", arm.own, "人"); }).centered(),
    }, call(&BattleCityManager::任命兵种将军, troopType)).tonedBy(tone);
}

Element candidates(BattleCityManager& siege) {
    const auto caption = [&siege] {
        // The last argument matches the numbering from 1. If no row is found the pointer is null,
        // and the caption falls back to 任命将军.
        const TroopType* type = rowOf(kTroopTypes, siege.预兵种类别任命号, 1);
        return join("任命", type ? type->name : "", "将军");
    };
    return popup(siege.任命兵种将军界面, caption, onClose(&BattleCityManager::关闭任命兵种将军界面), {
        list(siege.任命兵种列表父物体, {{"武将"}, {"智谋"}, {"现任"}}, "没有参战的武将，请回到调集，命武将参战").height(222),
    });
}

Element commandersPanel(BattleCityManager& siege) {
    Elements commands;
    // The position in arms becomes the type number, so arms must follow the order of kTroopTypes.
    for (int troopType = 1; const BattleCityManager::Arm& arm : siege.arms)
        commands.push_back(command(arm, troopType++));
    return sheet(siege.点将界面, "点将", onClose(&BattleCityManager::关闭点将界面), {
        siegeSteps(SiegeStep::Commanders),
        image("camp").look(Look::Cover).grow().height(60),
        grid(2, commands),
        note("有将军统领的兵种，决战时伤亡较少。将军智谋越高，计谋越易得手；没有将军则无法施计。"),
        actions({button("返回调集", &BattleCityManager::关闭点将界面), primary("出征", &BattleCityManager::出征)}),
        candidates(siege),
    });
}

} // namespace

// Compares each index with the present step. For Breach, index 3, the steps 0 to 2 are jade, 3 is
// a seal and 4 is muted.
Element siegeSteps(SiegeStep present) {
    Elements steps;
    for (int index = 0; const std::string_view name : kStepNames) {
        const SiegeStep step{index++};
        // Skipping the first pass puts rules only between names: five names get four rules.
        if (!steps.empty())
            steps.push_back(rule().place(Align::Center));
        steps.push_back(step == present ? seal(name) : note(name).tone(step < present ? Tone::Jade : Tone::Muted).snug());
    }
    return row(steps).gap(Space::Tight);
}

Element siegeScreen() {
    BattleCityManager& siege = *BattleCityManager::Instance;
    // Each step covers those before it, so only the request can close the screen outright.
    return screen(siege.攻城界面, {
        requestPanel(siege),
        musterPanel(siege),
        commandersPanel(siege),
        breachPanel(siege),
        assaultPanel(siege),
    });
}

} // namespace scene
