/*
 * Builds the army sheet with its summary of troops, and nested in it the sheets for recruiting and
 * disbanding; the latter holds a popup for one city's garrison. Troop types are handled by index
 * or by walking kTroopTypes, so names, emblems and equipment have to share one order. The
 * recruiting sheet compares what the typed numbers would cost with the faction's stocks. The
 * orders themselves are carried out by ShiLiManager methods bound to the buttons.
 */
#include "Scene/Faction/GovernmentPanels.h"

#include "City/CityManager.h"
#include "Core/PlayerData.h"
#include "Faction/ShiLiManager.h"
#include "Faction/Totals.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

namespace {

Amount armySize() {
    return ShiLiManager::计算总兵力(player().势力序号);
}

Amount largestArmy() {
    // The ceiling follows the population, so losing people can put the army above it without a man
    // being recruited. The note in strength gives the share as fixed text and must be changed
    // along with kMostUnderArms.
    return scaled(ShiLiManager::返回总人口(player().势力序号), kMostUnderArms);
}

// Recruiting

std::string kitOf(std::size_t troopType) {
    // Collects the names of the equipment this troop type carries, with a space before each but
    // the first; a type that carries nothing yields an empty string.
    std::string kit;
    for (const Equipment& item : kEquipment)
        if (item.carriedBy[troopType])
            kit += join(kit.empty() ? "" : " ", item.name);
    return kit;
}

Element recruitEntry(std::size_t troopType, Input& count) {
    const std::string_view name = kTroopTypes[troopType].name;
    return row({
        emblem(kTroopEmblems[troopType]).tone(Tone::Bronze),
        column({heading(name), note(kitOf(troopType))}).gap(Space::None).place(Align::Center),
        amountInput(count, join(name, "人数")).place(Align::Center),
    });
}

Troops plannedRecruits() {
    // When typedRecruits gives no value, a value-initialised Troops stands in, so the requirement
    // lines still have something to compute from.
    return ShiLiManager::Instance->typedRecruits().value_or(Troops{});
}

/// What the typed recruits need of one of the faction's stocks, in red while it is short.
Element requirement(std::string_view name, std::string_view unit, Amount 势力属性::*stock, const std::function<Amount()>& needed) {
    const auto held = [stock] { return playerFaction() ? playerFaction()->*stock : 0; };
    // Flooring the stock at 0 keeps a debt from reddening a line that needs nothing: with -50 held
    // and 0 needed, 0 > 0 is false, while 0 > -50 would be true. The text still shows -50. The
    // lambdas copy needed, since the caller's std::function is a temporary.
    return ledger([=] { return join(name, ":", needed(), " / ", held(), unit); })
        .tonedBy([=] { return needed() > std::max<Amount>(held(), 0) ? Tone::Cinnabar : Tone::Ink; });
}

Element requirements() {
    Elements lines{requirement("钱", "铢", &势力属性::钱, [] { return headcount(plannedRecruits()) * kRecruitPrice; })};
    // item refers to the table's own element, so capturing it by reference stays valid after the
    // loop, for as long as kEquipment lives.
    for (const Equipment& item : kEquipment)
        lines.push_back(requirement(item.name, item.unit, item.stock, [&item] { return item.countFor(plannedRecruits()); }));
    return card("所需 / 库存", lines).gap(Space::None);
}

Element recruiting(ShiLiManager& realm) {
    // The remaining quota below is floored at 0: a ceiling of 30,000 with 35,000 under arms shows
    // 0, not -5,000.
    return sheet(realm.势力_军事_募兵界面, "募兵", onClose(&ShiLiManager::控制势力军事_募兵界面显示), {
        card({row({
            tile(realm.可募兵次数显示).tone(Tone::Jade),
            tile([] { return join("首府人口\r\n", valueIn(ShiLiManager::返回玩家首府城池(), &城池属性::人口), "人"); }),
            tile([] { return join("兵额尚余\r\n", std::max<Amount>(largestArmy() - armySize(), 0), "人"); }),
        })}),
        card({
            recruitEntry(Arm::Infantry, realm.募兵_步兵输入框),
            recruitEntry(Arm::Archers, realm.募兵_弓兵输入框),
            recruitEntry(Arm::Cavalry, realm.募兵_骑兵输入框),
            recruitEntry(Arm::Marines, realm.募兵_水军输入框),
        }).gap(Space::Tight),
        requirements(),
        actions({primary(join("招募\r\n每人", kRecruitPrice, "铢"), &ShiLiManager::征兵界面_征兵)}),
    });
}

// Disbanding

Element disbandButton(std::size_t troopType, Action disband) {
    // type is bound to the row in kTroopTypes, so the caption doesn't depend on the parameter once
    // this function returns. The number shown is that of the city in 预操作裁兵号 when the caption is
    // read.
    const auto caption = [&type = kTroopTypes[troopType]] {
        return join("裁撤", type.name, "\r\n现有", valueIn(ShiLiManager::Instance->预操作裁兵号, type.soldiers), "人");
    };
    return button(caption, std::move(disband));
}

Element garrison(ShiLiManager& realm) {
    const auto caption = [&realm] { return join("裁兵·", CityManager::获取城池名称(realm.预操作裁兵号)); };
    return popup(realm.裁兵详情界面, caption, onClose(&ShiLiManager::关闭裁兵详情界面), {
        purse(Purse::Treasury),
        labelled("裁撤人数", amountInput(realm.裁兵详情_人数输入框, "请输入人数")),
        note(join("每人安置费", kResettlementFee, "铢。全军裁尽，势力便会灭亡。")),
        grid(2, {
            disbandButton(Arm::Infantry, &ShiLiManager::裁兵_裁撤步兵),
            disbandButton(Arm::Archers, &ShiLiManager::裁兵_裁撤弓兵),
            disbandButton(Arm::Cavalry, &ShiLiManager::裁兵_裁撤骑兵),
            disbandButton(Arm::Marines, &ShiLiManager::裁兵_裁撤水军),
        }),
    });
}

Element disbanding(ShiLiManager& realm) {
    // The city comes first, then one column per entry of kTroopTypes. The buttons in garrison and
    // the inputs in recruiting are listed by hand, so a new troop type has to be added there
    // separately.
    std::vector<List::Column> columns{{"城池"}};
    for (const TroopType& type : kTroopTypes)
        columns.push_back({std::string(type.name)});
    return sheet(realm.势力军事裁兵界面, "裁兵", onClose(&ShiLiManager::控制势力军事_裁兵界面显示), {
        note("点选一座城池。裁撤的士卒就地为民，兵甲归还武库。"),
        list(realm.裁兵列表父物体, columns, "暂无城池"),
        garrison(realm),
    });
}

// The army at a glance

Element strength() {
    Elements arms;
    // troopType advances where the emblem is picked, once per pass, so emblem and type stay on the
    // same row; another use of it in the body would have to allow for that.
    for (std::size_t troopType = 0; const TroopType& type : kTroopTypes)
        arms.push_back(column({
            emblem(kTroopEmblems[troopType++]).tone(Tone::Bronze),
            tile([&type] { return join(type.name, "\r\n", sumOverCities(player().势力序号, type.soldiers), "人"); }),
        }).gap(Space::None));
    return card({
        row(arms).gap(Space::Tight),
        rule(),
        ledger([] { return join("兵力 / 兵额:", armySize(), " / ", largestArmy(), "人"); }),
        meter([] { return shareOf(armySize(), largestArmy()); }),
        note("兵额为总人口的三成。"),
    }).gap(Space::Tight);
}

} // namespace

Element militaryScreen() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.势力_军事界面, "军事", onClose(&ShiLiManager::控制军事界面显示), {
        image("walls").grow().height(80),
        strength(),
        card({ledger(realm.势力军队预估耗费)}),
        button(realm.势力地方自主募兵状态显示, &ShiLiManager::开关地方自主募兵状态),
        actions({
            button("裁兵\r\n解甲归田", &ShiLiManager::控制势力军事_裁兵界面显示),
            primary("募兵\r\n招募首府百姓", &ShiLiManager::控制势力军事_募兵界面显示),
        }),
        recruiting(realm),
        disbanding(realm),
    });
}

} // namespace scene
