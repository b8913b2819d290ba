/*
 * Lists the generals of a chosen faction and opens a popup for one of them, where the player can
 * give presents, compete or win him over. LordManager holds the selection, the labels and the gift
 * input. The gift popup is nested in the detail popup and shares its labels and its gauge. The
 * faction filter and its options are the ones defined with the cities screen.
 */
#include "Scene/Screens.h"

#include "City/LordManager.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Scene/City/CityPanels.h"
#include "Scene/Common.h"

namespace scene {
namespace {

int relationWith(const LordManager& court) {
    // No selection counts as a relation of 0, so the gauges can be evaluated before any general
    // has been picked.
    const 武将属性* general = court.selected();
    return general ? general->与玩家关系 : 0;
}

// Takes the caption from outside because the detail popup shows the whole label and the gift popup
// its first line. The bar is computed from the number, not from that text.
Element relationGauge(const LordManager& court, const Words& relation) {
    return column({
        ledger(relation).tone(Tone::Jade),
        meter([&court] { return shareOf(relationWith(court), kBestRelation); }),
    }).gap(Space::None);
}

/// The button shows what the typed number of gifts would cost.
std::string giftCaption(const LordManager& court) {
    // Without a usable number the optional is empty, and the caption falls back to the price of
    // one gift. A typed 5 shows five times kGiftPrice.
    const std::optional<Amount> gifts = parsePositive(court.批量送礼输入框.text(), kBestRelation);
    return gifts ? join("赠送\r\n", *gifts * LordManager::kGiftPrice, "铢")
                 : join("赠送\r\n每份", LordManager::kGiftPrice, "铢");
}

Element giftPopup(LordManager& court) {
    return popup(court.武将批量送礼界面, "赠送礼品", onClose(&LordManager::关闭武将批量赠送界面), {
        card({
            heading(lineOf(court.武将详情_武将名称, 0)),
            relationGauge(court, lineOf(court.武将详情_武将关系, 0)),
        }).gap(Space::Tight),
        purse(Purse::Own),
        amountInput(court.批量送礼输入框, "礼品份数"),
        note([&court] {
            // A gift adds one point, so the gap to the best relation is also the number of gifts
            // left. If the best is 100, a relation of 60 leaves 40.
            return join("每份礼品提升1点关系，还可赠送", kBestRelation - relationWith(court), "份。");
        }),
        actions({primary([&court] { return giftCaption(court); }, &LordManager::赠送礼品)}),
    });
}

Element detailPopup(LordManager& court) {
    // Two buttons name gifts, but with different payers: the first shows a price per gift, the
    // second a sum from the treasury. The treasury is shown to rulers alone. The 100 on the
    // persuasion button is plain text and does not follow kBestRelation.
    return popup(court.武将详情界面, court.武将详情_武将名称, onClose(&LordManager::关闭武将详情界面), {
        card({
            row({
                emblem("general").size(52),
                tile(court.武将详情_武将势力).tone(Tone::Cinnabar).weight(1.3F),
                tile(court.武将详情_武将武力),
                tile(court.武将详情_武将智谋),
            }).gap(Space::Tight),
            rule(),
            relationGauge(court, court.武将详情_武将关系),
        }),
        grid(2, {
            button(join("赠送礼品\r\n每份", LordManager::kGiftPrice, "铢"), &LordManager::家族详情_赠送礼品),
            button(join("势力赠礼\r\n府库", inTenThousands(LordManager::kFactionGiftPrice)),
                   &LordManager::家族详情_势力赠送礼品),
            button([] { return join("切磋武艺\r\n您的武力", player().武力值); }, &LordManager::家族详情_切磋武艺),
            button([] { return join("比拼智谋\r\n您的学识", player().学识值); }, &LordManager::家族详情_智谋比拼),
        }),
        purse(Purse::Treasury).shownWhen([] { return player().isRuler(); }),
        actions({primary("游说归顺\r\n需关系值100", &LordManager::家族详情_游说归顺)}),
        giftPopup(court),
    });
}

} // namespace

Element generalsScreen() {
    LordManager& court = *LordManager::Instance;
    // The count is taken from the rows in the list at each call, so it follows the filter without
    // a counter of its own.
    return sheet(court.武将界面, "武将", onClose(&LordManager::控制武将界面显示), {
        row({
            filter(court.势力显示选择框, factionOptions(), "全部势力", court.武将列表父物体, &LordManager::刷新武将列表),
            note([&court] { return join("共", std::ssize(court.武将列表父物体.children()), "位武将"); })
                .alignedRight()
                .place(Align::Center),
        }),
        list(court.武将列表父物体, {{"武将", 1.4F}, {"武力"}, {"智谋"}, {"势力", 1.4F}, {"状态"}}, "此势力帐下暂无武将"),
        detailPopup(court),
    });
}

} // namespace scene
