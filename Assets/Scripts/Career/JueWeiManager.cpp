/*
 * Shows the player's noble rank and raises it step by step. 爵位升级 gets the terms of the next step
 * from rungFrom, compares them with fame and merit, then raises the rank or grants the Nine
 * Bestowments, and enlarges the fief. Fame and merit are only compared, not spent.
 */
#include "Career/JueWeiManager.h"

#include "Career/JueWeiData.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"

namespace {

constexpr Rung kNineBestowments{.fame = 3000, .merit = 3000, .households = 1000};

struct FiefBand {
    int lastRank;
    int households;
};

/// The households gained by a step from a rank up to `lastRank`.
constexpr std::array<FiefBand, 6> kFiefBands{{{14, 5}, {18, 10}, {19, 30}, {21, 100}, {22, 500}, {23, 1000}}};

std::string refusalAt(int rank, const Rung& rung) {
    if (rank == kTopRank)
        return join("您需达到名望", rung.fame, " 功勋", rung.merit, "方可加封九锡！");
    return join("您并未达成升爵条件\r\n条件:名望达到", rung.fame, "点 功勋达到", rung.merit, "点");
}

std::string_view congratulationAt(int rank) {
    if (rank == kTopRank)
        return "恭喜您加封九锡！";
    return rank <= 20 ? "恭喜您升爵成功，" : "恭喜您升爵成功！";
}

} // namespace

Rung JueWeiManager::rungFrom(int rank) {
    // The first band that reaches the rank wins, so the table must stay in ascending order. Rank
    // 14 asks for 1500 fame and 750 merit and gives 5 households; rank 15 asks for 1600 and 800
    // and gives 10. Rank 24 lies past the last band.
    for (const FiefBand& band : kFiefBands)
        if (rank <= band.lastRank)
            return {.fame = 100 * (rank + 1), .merit = 50 * (rank + 1), .households = band.households};
    return kNineBestowments;
}

void JueWeiManager::控制爵位界面显示() {
    if (爵位界面.isShown())
        return 爵位界面.hide();
    if (player().isEmperor())
        return GameUIManager::弹出提示("您是皇帝，不可打开此界面！");
    更新UI();
    爵位界面.show();
}

void JueWeiManager::更新UI() {
    爵位界面_爵位名.setText(JueWeiData::rankText());
    爵位界面_食邑.setText(JueWeiData::Instance->fiefText());
    爵位界面_殊遇.setText(JueWeiData::Instance->honourText());
}

void JueWeiManager::爵位升级() {
    JueWeiData& honours = *JueWeiData::Instance;
    // A copy from before the step: the message below still needs the old rank after the increment.
    const int rank = player().爵位序号;
    const Rung rung = rungFrom(rank);
    if (player().isEmperor())
        return GameUIManager::弹出提示("您已经是皇帝了！");
    if (rank == kTopRank && honours.是否加九锡)
        return GameUIManager::弹出提示("您的爵位及殊遇已达到最高！");
    if (player().名望值 < rung.fame || player().功勋值 < rung.merit)
        return GameUIManager::弹出提示(refusalAt(rank, rung));

    if (rank == kTopRank)
        honours.是否加九锡 = true;
    else
        ++player().爵位序号;
    gain(honours.食邑户数, rung.households);
    GameUIManager::弹出提示(join(congratulationAt(rank), "食邑增添", rung.households, "户！"));
    更新UI();
}
