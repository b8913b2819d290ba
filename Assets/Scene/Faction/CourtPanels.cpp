/*
 * Builds the sheet of state offices, the popup for renaming the state and the table of past
 * emperors. Tapping a seat calls 任命官职 with its office number; the candidates popup takes its
 * caption from 预操作官职任命号 in ShiLiManager and offers a button to clear the office. Tones and
 * captions given as lambdas are worked out when called, so they follow the current holder and
 * selection.
 */
#include "Scene/Faction/GovernmentPanels.h"

#include "Core/Lookup.h"
#include "Faction/Government.h"

namespace scene {

using namespace ui;
using namespace government;

namespace {

Element seat(ShiLiManager& realm, int number) {
    // Offices are numbered from 1, hence the last argument of rowOf. The result is dereferenced
    // without a test because seats passes only numbers from 1 to twice kRows, which can't exceed
    // the table's size.
    const StateOffice& office = *rowOf(kStateOffices, number, 1);
    const auto tone = [&office] { return office.holder() == kVacant ? Tone::Muted : Tone::Cinnabar; };
    return tappable({
        heading(office.name).centered(),
        text(realm.*office.label).centered().tonedBy(tone),
        note(join("每月", office.statName, "+1")).centered(),
    }, call(&ShiLiManager::任命官职, number)).gap(Space::None);
}

/// The ministers stand on the left and the generals on the right.
Element seats(ShiLiManager& realm) {
    // Each pass of the loop adds an office and its partner half a table later, so the pair lands
    // in one row of the grid. A table of 6 would come out as 1, 4, 2, 5, 3, 6. This relies on
    // kStateOffices listing all ministers before the generals.
    constexpr int kRows = kStateOffices.size() / 2;
    Elements cards;
    for (int number = 1; number <= kRows; ++number) {
        cards.push_back(seat(realm, number));
        cards.push_back(seat(realm, number + kRows));
    }
    return grid(2, cards);
}

Element candidates(ShiLiManager& realm) {
    const auto caption = [&realm] {
        // This number comes from the current selection and may match no row, so a null result
        // leaves the caption as the bare 任命.
        const StateOffice* office = rowOf(kStateOffices, realm.预操作官职任命号, 1);
        return join("任命", office ? office->name : "");
    };
    return popup(realm.官职任命界面_列表, caption, onClose(&ShiLiManager::关闭官职任命列表界面), {
        list(realm.官职任命界面_列表父物体, {{"点选一位武将出任"}}, "已无未任官职的武将").height(290),
        actions({button("撤除官职", &ShiLiManager::撤除官职)}),
    });
}

} // namespace

Element stateOfficesPanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.官职任命界面, "任命百官", onClose(&ShiLiManager::控制官职任命界面显示), {
        stack({image("ridge"), emblem("throne").size(76).tone(Tone::Cinnabar)}),
        seats(realm),
        note("一人只任一职。职位有人，每月初一便有加成。").centered(),
        candidates(realm),
    });
}

Element stateNamePanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return popup(realm.国号界面, "国号", onClose(&ShiLiManager::控制国号界面显示), {
        emblem("throne").size(64).tone(Tone::Bronze),
        title(&ShiLiManager::返回势力名称).tone(Tone::Cinnabar).centered(),
        input(realm.国号输入框, "新的国号"),
        actions({primary("更改国号\r\n观看广告", &ShiLiManager::更改国号)}),
    });
}

Element lineagePanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.皇帝世系界面, "皇帝世系", onClose(&ShiLiManager::控制皇帝世系界面显示), {
        image("dusk").height(110),
        list(realm.皇帝世系列表父物体,
             {{"代数"}, {"名讳"}, {"庙号", 0.8F}, {"谥号", 1.25F}, {"终年", 0.9F}, {"在位", 1.65F}},
             "陛下乃开国之君，太庙尚无先帝"),
    });
}

} // namespace scene
