/*
 * Shows one city: what anybody may know, what its own side may know, and what can be done there.
 * Knowledge and government each have a pair of panels, one for those with the right and one for
 * those without, and CityManager owns all four. The sheets for affairs, barracks, transport,
 * garrison and renaming are nested here and act on the same selected city. shownCity() gives them
 * that city.
 */
#include "Scene/City/CityPanels.h"

#include "City/BattleCityManager.h"
#include "Core/PlayerData.h"

namespace scene {

using namespace ui;

namespace {

/// What anybody may know of a city.
Element identity(CityManager& towns) {
    // Carries no panel of its own, unlike the two below, so it does not depend on any right to
    // look inside.
    return card({
        row({
            tile(towns.城池详情_归属势力).tone(Tone::Cinnabar),
            tile(towns.城池详情_归属州),
            tile(towns.城池详情_太守序号),
            tile(towns.城池详情_城池等级),
        }).gap(Space::Tight),
        rule(),
        row({note(towns.城池详情_城池序号), note(towns.城池详情_势力值).alignedRight()}),
    }).gap(Space::Tight);
}

Element information(CityManager& towns) {
    // The counterpart of closedGates. Nothing here chooses between the two; each is bound to its
    // own panel of the manager, and both grow to fill the same space.
    return column(towns.有城池信息权限界面, {
        card({
            row({
                tile(towns.城池详情_民心).tone(Tone::Jade),
                tile(towns.城池详情_军心).tone(Tone::Jade),
                tile(towns.城池详情_繁荣值).tone(Tone::Jade),
                tile(towns.城池详情_稳定值).tone(Tone::Jade),
                tile(towns.城池详情_农业值).tone(Tone::Jade),
            }).gap(Space::Tight),
            row({
                tile(towns.城池详情_人口),
                tile(towns.城池详情_钱财).tone(Tone::Bronze),
                tile(towns.城池详情_粮草).tone(Tone::Bronze),
            }).gap(Space::Tight),
            rule(),
            row({tile(towns.城池详情_城防值), tile(towns.城池详情_箭塔数), tile(towns.城池详情_城池状态)}).gap(Space::Tight),
            row({
                tile(towns.城池详情_步兵),
                tile(towns.城池详情_弓兵),
                tile(towns.城池详情_骑兵),
                tile(towns.城池详情_水军),
            }).gap(Space::None),
        }),
        image("gate").grow(),
    }).grow();
}

Element closedGates(CityManager& towns) {
    return column(towns.无城池信息权限界面, {
        spacer(),
        image("gate"),
        heading("城门紧闭，虚实难知").centered(),
        note("此城不属于您的势力，无从查看钱粮与守军。").centered(),
        spacer(),
    }).grow();
}

Element governance(CityManager& towns) {
    // The five entries open the panels nested in cityDetailPanel, so a new entry needs its panel
    // added there as well.
    return row(towns.有治理权限界面, {
        entry("govern", "内政", &CityManager::控制城池内政界面显示),
        entry("army", "军营", &CityManager::控制城池军营界面显示),
        entry("caravan", "运输", &CityManager::打开运输列表界面),
        entry("general", "驻将", &CityManager::控制本城武将列表界面),
        entry("scroll", "更名", &CityManager::控制城池更名界面显示),
    }).gap(Space::Tight);
}

/// What anybody may try, whoever holds the city.
Element ventures() {
    return row({
        button("前往", &CityManager::前往此城池),

        primary("攻城", &BattleCityManager::控制攻城界面).tonedBy([] {
            // Compares the faction holding the selected city with the player's own. If both are 3
            // the button is Muted. This changes the colour alone: the button still calls its
            // handler, so a refusal has to come from there.
            const bool ours = CityManager::返回城池势力(CityManager::Instance->预操作城池序号) == player().势力序号;
            return ours ? Tone::Muted : Tone::Cinnabar;
        }),
    });
}

} // namespace

// Never fails: without a selection it returns a blank city that lives as long as the program. That
// lets captions be evaluated while no city is open. Call it afresh for each reading instead of
// keeping the reference, since the selection can change.
const 城池属性& shownCity() {
    static const 城池属性 kBlank;
    const 城池属性* city = CityManager::Instance->selectedCity();
    return city ? *city : kBlank;
}

Element cityDetailPanel() {
    CityManager& towns = *CityManager::Instance;
    // The title is a label of the manager, so it changes with the city. Closing goes through
    // 关闭城池详情界面 and not through a handler that also opens the sheet.
    return sheet(towns.城池详情界面, towns.城池详情_城池名称, onClose(&CityManager::关闭城池详情界面), {
        identity(towns),
        information(towns),
        closedGates(towns),
        actions({column({
            governance(towns),
            column(towns.无治理权限界面, {note("只有本城太守与本势力的君主可以治理此城").centered()}),
            ventures(),
        })}),
        cityAffairsPanel(),
        barracksPanel(),
        transportPanel(),
        garrisonPanel(),
        cityRenamingPanel(),
    });
}

} // namespace scene
