/*
 * Lets a ruler fight for a stretch of the river: pick a section, equip a fleet, then fight or
 * withdraw. The section's number goes to CityManager, and both popups take their title from the
 * number kept there. The battle is reported in one label of several lines, which this code splits
 * between the two fleets. Sections count from 1, lines of text from 0.
 */
#include "Scene/City/CityPanels.h"

#include "City/RiverSections.h"
#include "Core/Lookup.h"
#include "Core/Text.h"
#include "Faction/ShiLiManager.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

namespace {

// Where each side's three lines begin in the battle's text.
constexpr int kEnemyLines = 0;
constexpr int kOurLines = 3;

Element reserves() {
    // Read at each call, so the sheet and the preparation popup, which both include it, show the
    // same current numbers.
    return well({ledger([] {
        return join("武库战船:", ShiLiManager::获取玩家势力战船(), "艘\r\n首府水军:", CityManager::获取首府水军(), "人");
    })});
}

Words titled(const CityManager& towns, std::string_view stage) {
    return [&towns, stage] {
        // Section numbers start at 1. Without a matching section the title is the stage alone.
        // stage is a view, so callers should pass literals.
        const RiverSection* section = rowOf(kRiverSections, towns.预攻击水域号, 1);
        return join(section ? section->name : "", stage);
    };
}

/// The button shows how many marines the typed fleet would take.
std::string sailCaption(const CityManager& towns) {
    // The total is ships times crew: 10 ships with 200 men each make 2000. If there is no product,
    // as when a field is empty, the button says just 出战.
    const std::optional<Amount> marines = checkedProduct(parsePositive(towns.水域_参战战船输入框.text()),
                                                         parsePositive(towns.水域_参战水军输入框.text()));
    // This is a preview. The limits kLeastCrew and kMostCrew are not applied to it.
    return marines ? join("出战\r\n水军共", *marines, "人") : "出战";
}

Element preparationPopup(CityManager& towns) {
    return popup(towns.水域_备战界面, titled(towns, "备战"), onClose(&CityManager::关闭水域备战界面), {
        reserves(),
        labelled("参战战船", amountInput(towns.水域_参战战船输入框, "至少1艘")),
        labelled("每船水军", amountInput(towns.水域_参战水军输入框, join(kLeastCrew, "至", kMostCrew, "人"))),
        note("敌军少则四万，多则十五万。得胜或撤军，战船与余部俱还；战败则战船尽失。"),
        actions({primary([&towns] { return sailCaption(towns); }, &CityManager::水域备战_完成)}),
    });
}

/// One side of the battle. Its bar is its strength against the stronger side's.
Element fleet(const CityManager& towns, int firstLine, const Amount& marines, Tone tone) {
    const Label& report = towns.水域_战况显示;
    const auto strength = [&towns, &marines] {
        // The stronger side has a full bar and the other its proportion: 30000 against 40000 gives
        // 0.75 and 1. marines is held by reference and must be the manager's own counter for the
        // bar to move during the battle.
        return shareOf(marines, std::max(towns.水战_我方水军, towns.水战_敌方水军));
    };
    return card({
        row({
            emblem("shipyard").size(26).tone(tone),
            heading(lineOf(report, firstLine)).tone(tone).snug(),
            meter(strength).tone(tone).place(Align::Center),
        }).gap(Space::Tight),
        ledger(lineOf(report, firstLine + 1)),
        ledger(lineOf(report, firstLine + 2)).tone(tone),
    }).gap(Space::Tight);
}

Element battlePopup(CityManager& towns) {
    // There is no close button, so the player leaves the battle by withdrawing or by fighting it
    // out.
    return popup(towns.水域_战斗界面, titled(towns, "之战"), kNoWayOut, {
        fleet(towns, kEnemyLines, towns.水战_敌方水军, Tone::Cinnabar),
        image("river"),
        fleet(towns, kOurLines, towns.水战_我方水军, Tone::Jade),
        actions({button("撤军", &CityManager::水战_撤军), primary("交战", &CityManager::水域交战)}),
    });
}

Element sections(const CityManager& towns) {
    Elements offers;
    for (int number = 1; const RiverSection& section : kRiverSections) {
        offers.push_back(offer("shipyard", section.name, lineOf(towns.水域_占领显示, number - 1),
                               call(&CityManager::水域界面_控制水域, number)));
        ++number;
    }
    return column(offers);
}

} // namespace

Element riverPanel() {
    CityManager& towns = *CityManager::Instance;
    // The two popups are nested here, and preparation comes before battle. Choosing a section is
    // what leads to the first.
    return sheet(towns.水域界面, "水域", onClose(&CityManager::控制水域界面显示), {
        image("river").grow(),
        sections(towns),
        reserves(),
        note("诸侯与皇帝可率水军争夺江面。点选一段，即可备战。"),
        preparationPopup(towns),
        battlePopup(towns),
    });
}

} // namespace scene
