/*
 * Builds the expansion sheet: the capital's troops, a list of foreign states and a popup for
 * attacking the chosen one. The choice lives in ShiLiManager, and the popup's name and tribute are
 * read from it when their lambdas run. capitalArmy is built twice, once for the sheet and once for
 * the popup.
 */
#include "Scene/Faction/GovernmentPanels.h"

#include "Faction/Government.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

namespace {

Element capitalArmy() {
    // Exactly kSmallestExpedition men already count as enough and show in jade; one fewer shows in
    // red.
    const auto tone = [] { return ShiLiManager::返回首府兵力() < government::kSmallestExpedition ? Tone::Cinnabar : Tone::Jade; };
    return ledger([] { return join("首府兵力:", ShiLiManager::返回首府兵力(), "人"); }).tonedBy(tone);
}

Element conquest(ShiLiManager& realm) {
    const auto name = [&realm] {
        // chosenForeignState can return null, and the title is then empty.
        const 扩张属性* state = realm.chosenForeignState();
        return state ? state->副本名称 : "";
    };
    return popup(realm.征服详情界面, name, onClose(&ShiLiManager::关闭征服详情界面), {
        image("walls"),
        card({
            ledger(realm.副本_兵力详情),
            capitalArmy(),
            ledger([&realm] { return join("每年朝贡:", ShiLiData::tributeOf(realm.预操作扩张号), "铢"); }).tone(Tone::Bronze),
        }).gap(Space::Tight),
        note(join("首府须有兵", government::kSmallestExpedition, "人方可出征。异域作战，每战各兵种皆折损数千人。")),
        actions({primary("进攻", &ShiLiManager::进攻副本)}),
    });
}

} // namespace

Element expansionPanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.扩张界面, "扩张", onClose(&ShiLiManager::控制扩张界面显示), {
        stockStrip("army", capitalArmy()),
        list(realm.扩张列表父物体, {{"邦国"}, {"兵力"}, {"局面"}}, "暂无邦国"),
        note("已征服的邦国，每年正月初一前来朝贡。").centered(),
        conquest(realm),
    });
}

} // namespace scene
