/*
 * Shows the player's rank of nobility, what the next step demands, and the full ladder of ranks.
 * Ranks count from 0, and the step above rank r is number r + 1 on the ladder.
 * JueWeiManager::rungFrom supplies the demands for both the card and the ladder, so the two agree.
 */
#include "Scene/Career/CareerPanels.h"

#include "Career/JueWeiData.h"
#include "Career/JueWeiManager.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Scene/Career/Ladder.h"

namespace scene {

using namespace ui;

namespace {

/// The Nine Bestowments count as one step beyond the top rank.
int stepsClimbed() {
    // The flag is read only at the top rank; below it the result is the plain rank number.
    const bool honoured = player().爵位序号 == kTopRank && JueWeiData::Instance->是否加九锡;
    return player().爵位序号 + (honoured ? 1 : 0);
}

std::string_view stepAbove(int rank) {
    // Index rank is the name of the rank above, since kRankNames counts from 0. At the top rank
    // the fallback 九锡 is used.
    return nameAt(kRankNames, rank, "九锡");
}

Rung nextRung() {
    return JueWeiManager::rungFrom(player().爵位序号);
}

std::vector<LadderStep> steps() {
    std::vector<LadderStep> all;
    // The loop includes kTopRank to add the Bestowments, which makes kTopRank + 1 rungs.
    for (int rank = 0; rank <= kTopRank; ++rank) {
        const Rung rung = JueWeiManager::rungFrom(rank);
        all.push_back({std::string(stepAbove(rank)), join("名望", rung.fame, "　功勋", rung.merit),
                       join("食邑+", rung.households, "户")});
    }
    return all;
}

} // namespace

Element rankPopup() {
    JueWeiManager& rank = *JueWeiManager::Instance;
    // The demand card still shows at the top rank, where stepsClimbed() equals kTopRank and the
    // Bestowments remain to be won. It disappears at kTopRank + 1.
    return popup(rank.爵位界面, "爵位", onClose(&JueWeiManager::控制爵位界面显示), {
        card({
            emblem("rank").size(48).tone(Tone::Cinnabar),
            title(rank.爵位界面_爵位名).centered(),
            row({tile(rank.爵位界面_食邑), tile(rank.爵位界面_殊遇)}),
        }),
        card([] { return join("晋封", stepAbove(player().爵位序号), "所需"); }, {
            progress("名望", player().名望值, [] { return nextRung().fame; }),
            progress("功勋", player().功勋值, [] { return nextRung().merit; }),
        }).shownWhen([] { return stepsClimbed() <= kTopRank; }),
        note(join("升爵不消耗名望与功勋。食邑每户每月为家族带来", JueWeiData::kIncomePerHousehold, "铢。")),
        actions({
            button("爵位一览", &JueWeiManager::控制爵位列表界面显示),
            primary("升爵", &JueWeiManager::爵位升级),
        }),
        sheet(rank.爵位列表界面, "爵位一览", onClose(&JueWeiManager::控制爵位列表界面显示), {
            ladder(steps(), stepsClimbed),
        }),
    });
}

} // namespace scene
