/*
 * Builds the internal affairs sheet: the tax setting, three boosts for sale plus a farm upgrade,
 * progress towards the throne, and a grid of entries. Seven sub-panels are nested as children for
 * the entries to bring up, while 称帝 has no panel here and calls its method directly. Live figures
 * come from playerFaction, player and ShiLiManager through lambdas, and the buttons hand their
 * actions to ShiLiManager.
 */
#include "Scene/Faction/GovernmentPanels.h"

#include "Career/Grades.h"
#include "Career/JueWeiData.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/Taxes.h"
#include "Faction/Government.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;
using namespace government;

namespace {

std::vector<std::string> taxOptions() {
    std::vector<std::string> options;
    options.reserve(kTaxLevels.size());
    // The options keep the order of kTaxLevels because effectOfTax takes the selected value as a
    // row number in the same table. Sorting or filtering here would pair a level with another
    // level's effect.
    for (const TaxLevel& tax : kTaxLevels)
        options.push_back(join(tax.name, "税"));
    return options;
}

std::string_view effectOfTax(int level) {
    // The row is dereferenced untested, so level must name an existing row; the one caller passes
    // the dropdown's value. The text depends on the burden, not on the level itself, so levels of
    // equal burden share it.
    switch (rowOf(kTaxLevels, level)->burden) {
    case TaxBurden::Light: return "轻徭薄赋，每月人口迁入、民心上升。";
    case TaxBurden::Bearable: return "取之有度，百姓安之若素。";
    case TaxBurden::Heavy: return "横征暴敛，每月人口流失，民心、繁荣、稳定大跌。";
    }
    return {};
}

Element taxes(ShiLiManager& realm) {
    return card({
        ledger(realm.府库预计税收显示),
        row({
            dropdown(realm.赋税等级选择框, taxOptions()).place(Align::Center),
            primary(join("调整赋税\r\n每月1-", kLastDayToSetTax, "日"), &ShiLiManager::势力赋税等级调整),
        }),
        note([&realm] { return std::string(effectOfTax(realm.赋税等级选择框.value())); }),
    }).gap(Space::Tight);
}

Element boostOffer(const Boost& boost, Action buy) {
    // Keeps a reference to boost, so callers must pass an object that outlives the panel, as
    // boosts does with its constants. The cast in the meter below makes the division a floating
    // one: a stat at half of kFullStat gives 0.5, where dividing integers would give 0.
    const auto points = [&boost] { return playerFaction()->*boost.stat; };
    return column({
        ledger([=] { return join(boost.name, ":", points()); }),
        meter([=] { return static_cast<float>(points()) / kFullStat; }),
        button(join("提升", boost.name, "\r\n", inTenThousands(boost.price)), std::move(buy)),
    }).gap(Space::Tight);
}

Element boosts() {
    return card({
        row({
            boostOffer(kMoraleBoost, &ShiLiManager::提升军心),
            boostOffer(kSupportBoost, &ShiLiManager::提升民心),
            boostOffer(kProsperityBoost, &ShiLiManager::提升繁荣),
        }),
        button([] { return join("一键升级农业\r\n各城农业+1，共", inTenThousands(ShiLiManager::agriculturePrice())); },
               &ShiLiManager::一键升级城池农业值),
    });
}

// reached is a plain function pointer, so the lambdas passed in can't capture and must fetch the
// player's state themselves. Reaching needed exactly is enough: 3 of 3 turns jade, 2 of 3 stays in
// ink.
Element milestone(const char* name, int (*reached)(), int needed) {
    return tile([=] { return join(name, "\r\n", reached(), "/", needed); })
        .tonedBy([=] { return reached() >= needed ? Tone::Jade : Tone::Ink; });
}

Element roadToTheThrone() {
    return card({
        row({
            heading("问鼎").tone(Tone::Bronze).place(Align::Center).snug(),
            milestone("官职", [] { return player().官职序号; }, kTopGrade),
            milestone("爵位", [] { return player().爵位序号; }, kTopRank),
            milestone("城池", [] { return ShiLiManager::返回占领城池数量(player().势力序号); }, kCitiesOfAnEmpire),
        }),
    }).shownWhen([] { return !player().isEmperor(); });
}

Element entries() {
    return grid(4, {
        entry("chest", "分配钱粮", &ShiLiManager::控制势力内政_分配钱粮界面显示),
        entry("govern", "册封太守", &ShiLiManager::打开册封城池界面),
        entry("city", "迁移首府", &ShiLiManager::控制势力内政_首府迁移界面显示),
        entry("house", "迁移人口", &ShiLiManager::打开人口迁移列表界面),
        entry("throne", "称帝", &ShiLiManager::内政_称帝),
        entry("faction", "国号", &ShiLiManager::控制国号界面显示),
        entry("office", "任命百官", &ShiLiManager::控制官职任命界面显示),
        entry("scroll", "皇帝世系", &ShiLiManager::控制皇帝世系界面显示),
    }).gap(Space::Tight);
}

} // namespace

Element internalAffairsPanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.势力_内政界面, "内政", onClose(&ShiLiManager::控制内政界面显示), {
        purse(Purse::Treasury),
        taxes(realm),
        boosts(),
        roadToTheThrone(),
        actions({entries()}),
        allocationPanel(),
        governorsPanel(),
        capitalPanel(),
        migrationPanel(),
        stateOfficesPanel(),
        stateNamePanel(),
        lineagePanel(),
    });
}

} // namespace scene
