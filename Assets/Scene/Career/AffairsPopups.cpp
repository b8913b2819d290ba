/*
 * Builds the two popups in which an official or a ruler works off piled-up duties. Both hand their
 * own label, counter and warning texts to pile, which draws the gauge; the ruler's popup adds his
 * 统治权 and the treasury. GuanZhiManager must exist before either is built, since its Instance is
 * dereferenced at once.
 */
#include "Scene/Career/CareerPanels.h"

#include "Career/GuanZhiManager.h"
#include "Core/Text.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

namespace {

// The lambdas keep a reference to count, so pass a long-lived counter such as a member of the
// manager, not a temporary. The bar is full at kRuinousPile, but the colour already turns at
// kNeglectedPile.
Element pile(Label& label, const int& count, std::string_view penalty, std::string_view ruin) {
    const auto tone = [&count] { return count >= GuanZhiManager::kNeglectedPile ? Tone::Cinnabar : Tone::Jade; };
    return card({
        emblem("affairs").size(48),
        title(label).centered(),
        meter([&count] { return static_cast<float>(count) / GuanZhiManager::kRuinousPile; }).tonedBy(tone),
        note(join("积压", GuanZhiManager::kNeglectedPile, "件，", penalty, "；积压", GuanZhiManager::kRuinousPile, "件，",
                  ruin, "。")),
    });
}

} // namespace

Element officialsAffairsPopup() {
    GuanZhiManager& office = *GuanZhiManager::Instance;
    return popup(office.官员事务界面, "官员事务", onClose(&GuanZhiManager::控制官员事务界面显示), {
        pile(office.官员事务_待办数量显示, office.官员待办事务, "每月扣减政绩或战功", "贬为庶民并罚没一半现钱"),
        actions({primary("处理事务", &GuanZhiManager::处理官员事务)}),
    });
}

Element rulersAffairsPopup() {
    GuanZhiManager& office = *GuanZhiManager::Instance;
    return popup(office.领导事务界面, "君主事务", onClose(&GuanZhiManager::控制领导事务界面显示), {
        pile(office.领导事务_待办数量显示, office.领导待办事务, "每月折损统治权", "大权旁落，性命不保"),
        well({ledger([] { return join("统治权:", player().统治权); })}),
        purse(Purse::Treasury),
        actions({primary("处理事务", &GuanZhiManager::处理领导事务)}),
    });
}

} // namespace scene
