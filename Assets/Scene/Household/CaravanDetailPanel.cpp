// One caravan. Each status has a view of its own, which alone offers the operations that fit it.

#include "Scene/Household/Caravans.h"

#include "Household/MaoYiManager/Caravans.h"
#include "Scene/Common.h"

namespace scene {
namespace {

using namespace caravans;

// These buttons sit outside the view they belong to, so they follow its visibility through a
// condition. The lambda keeps a reference, so the view must outlive the element; the callers pass
// panels that are members of the manager.
Element actionsOf(const Panel& view, const Elements& buttons) {
    return actions(buttons).shownWhen([&view] { return view.isShown(); });
}

// One method handles both buttons: the CrewChange bound to each tells it which role to change and
// in which direction. The hiring price is written into the caption when the element is built.
Element crew(const Label& count, const Role& role, CrewChange dismiss, CrewChange hire) {
    return stepper(lineOf(count, 0),
                   button("－", call(&MaoYiManager::商队详情_人员加减, dismiss)),
                   button(join("＋\r\n", role.price, "铢"), call(&MaoYiManager::商队详情_人员加减, hire)));
}

// Load and Unload share one input, so the typed value counts for whichever button is pressed. The
// buttons to disband or set out are not here but in caravanDetailPanel, tied to this view by
// actionsOf.
Element standbyView(MaoYiManager& trade) {
    return column(trade.商队详情_待命界面, {
        card({
            row({
                amountInput(trade.商队详情_货物输入框, "货物价值"),
                button("卸货", call(&MaoYiManager::商队详情_货物增减, CargoChange::Unload)).width(64),
                button("装货", call(&MaoYiManager::商队详情_货物增减, CargoChange::Load)).width(64),
            }),
            note(join("出行须载货", kLeastCargo, "至", kMostCargo, "铢，载货越多，获利越厚。")),
        }).gap(Space::Tight),
        card({
            crew(trade.商队详情_成员, kMember, CrewChange::DismissMember, CrewChange::HireMember),
            crew(trade.商队详情_护卫, kGuard, CrewChange::DismissGuard, CrewChange::HireGuard),
        }),
    });
}

Element routeOffer(const Route& route) {
    const Range season = route.weather.season;
    // A season may run past the end of the year, in which case its first month is the larger
    // number. A range of 11 to 2 reads "11至次年2月", while 6 to 8 reads "6至8月".
    const std::string perils = join("劫匪至多", route.robbers.most, "人，", season.least,
                                    season.least > season.most ? "至次年" : "至", season.most, "月有", route.weather.name);
    // The handler refers to the route instead of copying it, so the route must outlive the
    // element, as the entries of kRoutes do.
    return tappable({row({
        routeEmblem(route.id).size(44),
        column({
            row({
                heading(route.name).snug(),
                note(join(route.days.least, "至", route.days.most, "天")).place(Align::Center),
                text(join("费用", route.fee, "铢")).tone(Tone::Bronze).alignedRight().place(Align::Center),
            }),
            note(join("商路收益", route.bonus.least, "至", route.bonus.most, "铢", route.yieldsPearls ? "，产宝珠" : "")),
            note(perils),
        }).gap(Space::None),
    })}, [&route] { MaoYiManager::商队详情_出行(route.id); });
}

// The line with the remaining trips comes first, then one offer per entry of kRoutes, in table
// order. A route added to that table appears here by itself, but it also needs an emblem in
// routeEmblem.
Element routeChoiceView(MaoYiManager& trade) {
    Elements choices{ledger(lineOf(trade.我的商队_获批出行次数, 0))};
    for (const Route& route : kRoutes)
        choices.push_back(routeOffer(route));
    return column(trade.商队详情_出行选择界面, choices).gap(Space::Tight);
}

Element travellingView(MaoYiManager& trade) {
    return column(trade.商队详情_出行界面, {
        image("road"),
        text(trade.商队详情_出行_提示内容).centered(),
        note(trade.商队详情_出行时间).centered(),
    });
}

Element heldView(MaoYiManager& trade) {
    // The ransom depends on the selected caravan, so it is looked up when the caption is read.
    // Without a selection it shows 0 and never dereferences the null pointer.
    const auto ransom = [&trade] {
        const 贸易商队属性* caravan = trade.selectedCaravan();
        return join("缴纳赎金\r\n", caravan ? MaoYiManager::ransomOf(*caravan) : 0, "铢");
    };
    return column(trade.商队详情_扣留界面, {
        card({text(trade.商队详情_被扣_提示内容)}),
        primary(ransom, &MaoYiManager::商队被劫_缴纳赎金),
        row({
            button("拒缴赎金\r\n人货尽失", &MaoYiManager::商队被劫_拒缴赎金).tone(Tone::Cinnabar),
            button("免费救出\r\n观看广告", &MaoYiManager::免费赎金),
        }),
    });
}

} // namespace

// All four views are built together, and the manager's panels decide which is visible. Three of
// them have a matching row of buttons at the bottom; the held view brings its own three ways out,
// so it has no such row. The title is a lambda because the number of the caravan changes with the
// selection.
Element caravanDetailPanel() {
    MaoYiManager& trade = *MaoYiManager::Instance;
    return popup(trade.商队详情界面, [&trade] { return join(trade.预操作商队序号, "号商队"); },
                 onClose(&MaoYiManager::控制商队详情界面), {
        row({
            emblem("caravan").size(44),
            tile(trade.商队详情_状态),
            tile(trade.商队详情_携带总值).tone(Tone::Bronze).weight(1.8F),
        }),
        // On standby the crew is shown between its buttons.
        row({tile(trade.商队详情_成员), tile(trade.商队详情_护卫)})
            .shownWhen([&trade] { return !trade.商队详情_待命界面.isShown(); }),
        purse(Purse::Own),
        standbyView(trade),
        routeChoiceView(trade),
        travellingView(trade),
        heldView(trade),
        actionsOf(trade.商队详情_待命界面, {
            button("解散", &MaoYiManager::商队详情_解散商队),
            primary("出行", &MaoYiManager::控制商队详情_出行选择界面显示),
        }),
        actionsOf(trade.商队详情_出行选择界面, {button("暂不出行", &MaoYiManager::控制商队详情_出行选择界面显示)}),
        actionsOf(trade.商队详情_出行界面, {button("召回商队", &MaoYiManager::商队召回)}),
    });
}

} // namespace scene
