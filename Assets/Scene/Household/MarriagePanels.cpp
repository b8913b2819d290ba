/*
 * Builds the popups for finding a wife or a concubine. Both follow one path: pay a fee to have a
 * candidate picked, look at her details, then marry her at a further price. The two public
 * functions supply the differing texts and actions as a Courtship.
 */
#include "Scene/Household/FamilyPanels.h"

#include "Household/JiaZuManager/Terms.h"
#include "Scene/Common.h"

namespace scene {
namespace {

// The texts are views and must refer to lasting storage; both callers use string literals.
struct Courtship {
    Match match;
    std::string_view caption;
    std::string_view custom;
    std::string_view wed;
    Action toggleChoosing;
    Action toggleCandidate;
};

// The same toggle closes this popup from its close control and from "再想想", and opens it from
// choicePanel.
Element candidatePanel(const JiaZuManager::MatchView& view, const Courtship& courtship) {
    return popup(view.detail, "媒人引荐", onClose(courtship.toggleCandidate), {
        emblem("lady").size(88),
        card({row({tile(view.name), tile(view.age), tile(view.price).tone(Tone::Cinnabar)})}),
        purse(Purse::Household),
        note("另行挑选或离开家族界面之前，她会一直等候。").centered(),
        actions({
            button("再想想", courtship.toggleCandidate),
            primary(courtship.wed, call(&JiaZuManager::最终纳娶妻妾, courtship.match)),
        }),
    });
}

Element choicePanel(JiaZuManager& home, const Courtship& courtship) {
    const Match match = courtship.match;
    const JiaZuManager::MatchView view = home.viewOf(match);
    const MatchTerms& terms = termsOf(match);
    // The button for viewing appears once there is a candidate. Its condition copies match,
    // because courtship is a temporary of the caller and is gone when the condition is read later.
    return popup(view.choosing, courtship.caption, onClose(courtship.toggleChoosing), {
        emblem("wedding").size(72).tone(Tone::Cinnabar),
        text(courtship.custom).centered(),
        note(join(terms.priceName, "约", terms.leastPrice, "至", terms.mostPrice, "铢，成婚时另付。")).centered(),
        purse(Purse::Household),
        actions({
            button("查看人选", courtship.toggleCandidate).shownWhen([&home, match] { return home.hasCandidate(match); }),
            primary(join("挑选\r\n", terms.fee, "铢"), call(&JiaZuManager::挑选妻妾, match)),
        }),
        candidatePanel(view, courtship),
    });
}

} // namespace

Element wifeChoicePanel(JiaZuManager& home) {
    return choicePanel(home, {Match::Wife, "挑选正妻", "三书六礼，一生只娶一位正室。", "聘娶",
                              &JiaZuManager::控制挑选正妻界面显示, &JiaZuManager::控制正妻详情界面显示});
}

Element concubineChoicePanel(JiaZuManager& home) {
    return choicePanel(home, {Match::Concubine, "挑选小妾", "开枝散叶，妾室不限人数。", "纳妾",
                              &JiaZuManager::控制挑选小妾界面显示, &JiaZuManager::控制小妾详情界面显示});
}

} // namespace scene
