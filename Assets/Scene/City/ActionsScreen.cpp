/*
 * Lets the player spend the month's actions on a pursuit at home or on a journey. Pursuits come
 * from the kPursuits table and go to XingDongManager by number. For a journey the player first
 * picks a province, and the choice of city follows in a second popup. Both pickers are nested in
 * the screen.
 */
#include "Scene/Screens.h"

#include "City/Pursuits.h"
#include "City/XingDongManager.h"
#include "Core/World.h"

namespace scene {
namespace {

// Runs parallel to kPursuits, so both must keep the same order. Too many names fail to compile,
// but too few leave empty ones at the end.
constexpr std::array<std::string_view, kPursuits.size()> kPursuitEmblems{
    "farm", "arena", "bow", "scroll", "character", "sabre", "mastery", "donate",
};

/// One bar for each point of the month, full while that point is unspent.
Element budget(XingDongManager& plans) {
    Elements bars;
    // point is copied into each bar. With 3 actions left, bars 0, 1 and 2 are full because 3 > 2,
    // and a bar 3 would be empty because 3 > 3 is false.
    for (int point = 0; point < XingDongManager::kMonthlyPoints; ++point)
        bars.push_back(meter([&plans, point] { return plans.行动次数 > point ? 1.0F : 0.0F; }));
    return card({
        ledger(plans.行动界面_行动次数显示).tone(Tone::Jade),
        row(bars).gap(Space::Tight),
        note("每事耗行动一次；每月初一恢复，不可积存。"),
    }).gap(Space::Tight);
}

Element pursuits() {
    Elements offers;
    for (std::size_t index = 0; index < kPursuits.size(); ++index) {
        // A reference into the static table, so the caption lambda may keep it. The handler is
        // given index + 1: the first pursuit is number 1, not 0.
        const Pursuit& pursuit = kPursuits[index];
        offers.push_back(offer(kPursuitEmblems[index], pursuit.name,
                               [&pursuit] { return join(pursuit.valueName, "+1 · 现", player().*pursuit.value); },
                               call(&XingDongManager::做出行动, static_cast<int>(index) + 1)));
    }
    return grid(2, offers);
}

Element provincePicker(XingDongManager& plans) {
    Elements provinces;
    // Provinces, unlike pursuits, are numbered from 0 in the order of kProvinceNames. The
    // increment hands the old number to the button, so the first one gets 0.
    for (int province = 0; const std::string_view name : kProvinceNames)
        provinces.push_back(button(name, call(&XingDongManager::行动选择目标州, province++)));
    return popup(plans.行动界面_目标州界面, "前往何州", onClose(&XingDongManager::控制行动目标州界面), {
        grid(4, provinces).gap(Space::Tight),
        note("初到一城，可增名望。"),
    });
}

Element cityPicker(XingDongManager& plans) {
    // The rows are the manager's to fill; the popup supplies the headings and the text for a
    // province without cities.
    return popup(plans.行动界面_目标城池界面, "前往何城", onClose(&XingDongManager::关闭行动目标城池列表界面), {
        list(plans.目标城池列表父物体, {{"城池"}, {"势力"}}, "此州暂无城池").height(360),
        note("朱字为敌对城池，入城有被捕之险。"),
    });
}

} // namespace

Element actionsScreen() {
    XingDongManager& plans = *XingDongManager::Instance;
    // The departure button leads to the province picker. Its caption is a function, so it names
    // the place where the player is at the time.
    return sheet(plans.行动界面, "行动", onClose(&XingDongManager::控制行动界面显示), {
        budget(plans),
        pursuits(),
        image("road").grow().height(70),
        actions({
            primary([] { return join("启程远行\r\n现居", player().我的位置返回()); }, &XingDongManager::控制行动目标州界面),
        }),
        provincePicker(plans),
        cityPicker(plans),
    });
}

} // namespace scene
