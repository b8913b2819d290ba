/*
 * Shows a city's soldiers by arm in the barracks popup and its stationed generals in a list with a
 * popup for one of them. Troop figures come from shownCity(), and the general is looked up by the
 * number in 预操作本城武将号. Both are read inside lambdas, so the panels follow the selection.
 */
#include "Scene/City/CityPanels.h"

#include "Core/LordData.h"
#include "Core/Text.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

namespace {

/// The strength of one arm, and its share of the city's troops.
Element arm(int troopType) {
    // Troop types run from 1 to 4 here, while the emblem table counts from 0, hence the minus one
    // below. The description is local, so the lambdas copy it.
    const Cargo troops = cargo::troops(troopType);
    return row({
        emblem(nameAt(kTroopEmblems, troopType - 1)),
        column({
            ledger([troops] { return join(troops.name, ":", shownCity().*troops.stock, troops.unit); }),
            meter([troops] { return shareOf(shownCity().*troops.stock, shownCity().troops()); }).tone(Tone::Bronze),
        }).gap(Space::None).place(Align::Center),
    });
}

Element ability(CityManager& towns, std::string_view name, int 武将属性::*value) {
    return tile([&towns, name, value] {
        // Looked up at each call, because the selected number changes and may match no general;
        // the tile then shows 0. The member pointer lets one function serve both abilities.
        const 武将属性* general = findGeneral(towns.预操作本城武将号);
        return join(name, "\r\n", general ? general->*value : 0);
    });
}

Element stationedGeneral(CityManager& towns) {
    // Passed on as a function, so the title is worked out for the general selected at the time and
    // not when the popup is built.
    const auto name = [&towns] { return CityManager::太守判断(towns.预操作本城武将号); };
    return popup(towns.驻将详情界面, name, onClose(&CityManager::控制驻将详情界面), {
        row({
            emblem("general").size(56).tone(Tone::Bronze),
            ability(towns, "武力", &武将属性::武力值),
            ability(towns, "智谋", &武将属性::智谋值),
        }),
        note("请离之后，他将回到本势力的首府。").centered(),
        actions({primary("请离", &CityManager::军事请离)}),
    });
}

} // namespace

Element barracksPanel() {
    // The total is the same troops() sum against which arm measures its bars: 2000 archers among
    // 8000 men fill a quarter.
    return popup(CityManager::Instance->城池军营界面, "军营", onClose(&CityManager::控制城池军营界面显示), {
        row({
            tile([] { return join("守军合计\r\n", shownCity().troops(), "人"); }).tone(Tone::Cinnabar).weight(2),
            tile([] { return join("军心\r\n", shownCity().军心); }).tone(Tone::Jade),
        }),
        card({arm(1), arm(2), arm(3), arm(4)}),
    });
}

Element garrisonPanel() {
    CityManager& towns = *CityManager::Instance;
    // The popup for a single general is nested in the sheet that lists them.
    return sheet(towns.本城武将列表界面, "本城驻将", onClose(&CityManager::控制本城武将列表界面), {
        list(towns.本城武将父物体, {{"武将"}, {"武力"}, {"智谋"}}, "本城没有驻将"),
        stationedGeneral(towns),
    });
}

} // namespace scene
