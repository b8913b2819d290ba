/*
 * Lets whoever governs a city raise its level, improve seven of its values, send money or grain to
 * the treasury and rename it. The figures are read through shownCity() inside lambdas, so the
 * panels follow the selected city although they are built once. The buttons pass no city either;
 * they call CityManager, which holds the selection.
 */
#include "Scene/City/CityPanels.h"

#include "Core/Text.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

namespace {

// Shared by the upgrade button and the improvement buttons, which keeps them in one even column.
constexpr int kButtonWidth = 104;

Element level() {
    // An empty text means there is no further level, and the note then says so instead.
    const auto nextRung = [] { return CityManager::Instance->返回城池升级条件介绍(); };
    return card({row({
        column({
            heading([] { return join(shownCity().城池等级, "级城池"); }).tone(Tone::Bronze),
            note([nextRung] { return nextRung().empty() ? "已是天下雄城，无可再升。" : nextRung(); }),
        }).gap(Space::None),
        primary("升级城池", &CityManager::城池内政_升级城池).width(kButtonWidth).place(Align::Center),
    })});
}

/// How far a value has come, beside the button that buys its next step.
Element progress(const Improvement& improvement, std::string_view caption, Action action) {
    // Both lambdas keep a reference to improvement, so it must be a lasting object such as the
    // constants in namespace improvement. They look the city up at each call.
    const auto value = [&improvement] { return shownCity().*improvement.value; };
    // The limit is asked of the city and may differ between cities; it is not a fixed number.
    const auto limit = [&improvement] { return improvement.limitIn(shownCity()); };
    // value and limit are local, so the captions take copies of them. A value of 40 with a limit
    // of 80 reads 40/80 and half fills the bar.
    return row({
        column({
            ledger([=, &improvement] { return join(improvement.name, ":", value(), "/", limit()); }),
            meter([=] { return shareOf(value(), limit()); }),
        }).gap(Space::None).place(Align::Center),
        button(join(caption, "\r\n", inTenThousands(improvement.cost)), std::move(action)).width(kButtonWidth),
    }).gap(Space::Loose);
}

Element remittance(CityManager& towns) {
    // Stored as std::string so that the literals below can be joined to it with +.
    const std::string fee = join("\r\n运费", inTenThousands(CityManager::kCarriageFee));
    // One input serves both buttons: the typed amount counts as money or as grain depending on
    // which is pressed.
    return card("上缴府库", {
        ledger([] { return join("城池粮食:", shownCity().粮草, "斤"); }),
        amountInput(towns.城池内政_数值输入框, "上缴数额"),
        row({
            button("上缴钱财" + fee, &CityManager::城池内政_上缴钱财),
            button("上缴粮食" + fee, &CityManager::城池内政_上缴粮食),
        }),
    });
}

} // namespace

Element cityAffairsPanel() {
    CityManager& towns = *CityManager::Instance;
    // Nothing but the pairing here ties an improvement to its handler, so both arguments of a line
    // must concern the same value. The purse at the foot is the city's, while the renaming popup
    // shows the treasury.
    return sheet(towns.城池内政界面, "城池内政", onClose(&CityManager::控制城池内政界面显示), {
        level(),
        card({
            progress(improvement::kSupport, "提升民心", &CityManager::提升民心),
            progress(improvement::kMorale, "提升军心", &CityManager::提升军心),
            progress(improvement::kProsperity, "提升繁荣", &CityManager::提升繁荣),
            progress(improvement::kStability, "提升稳定", &CityManager::提升稳定),
            progress(improvement::kAgriculture, "提升农业", &CityManager::提升农业),
            progress(improvement::kWalls, "修缮城墙", &CityManager::修筑城墙),
            progress(improvement::kTowers, "修筑箭塔", &CityManager::修筑箭塔),
        }).gap(Space::Tight),
        remittance(towns),
        actions({purse(Purse::City)}),
    });
}

Element cityRenamingPanel() {
    CityManager& towns = *CityManager::Instance;
    // The present name is read from the selected city at each call, and the two buttons are
    // alternatives, one for an advertisement and one for money.
    return popup(towns.城池更名界面, "城池更名", onClose(&CityManager::控制城池更名界面显示), {
        ledger([] { return join("现名:", shownCity().城池名称); }),
        input(towns.城池更名_名称输入框, "新的城名"),
        purse(Purse::Treasury),
        actions({
            button("免费更名\r\n观看广告", &CityManager::免费修改城池名称),
            primary(join("更名\r\n", inTenThousands(CityManager::kRenamingCost)), &CityManager::更改城池名称),
        }),
    });
}

} // namespace scene
