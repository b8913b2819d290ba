/*
 * Taps through the diplomacy pages by the words on them and takes a named picture at each stop,
 * first with ordinary values and then with sixteen-digit stores and a ten-character faction name.
 */
#include "view/Tour.h"

namespace {

using DiplomacyTour = Tour;

TEST_F(DiplomacyTour, AnAudienceThatEndsInWar) {
    startGame(kFounder);
    tap("势力");
    tap("外交");
    tapAndConfirm("刘表");
    shot("diplomacy-audience");
    for (const auto& [act, name] : {std::pair("交易", "trade"), {"给予", "gift"}, {"索取", "demand"}}) {
        tapAndConfirm(act);
        shot(join("diplomacy-", name));
        back();
    }
    tapAndConfirm("宣战");
    shot("diplomacy-war");
    back();
    tap("确定");
    shot("diplomacy");
}

TEST_F(DiplomacyTour, GreatSumsAndLongNames) {
    startGame(kFounder);
    run([] {
        playerFaction()->钱 = playerFaction()->粮 = playerFaction()->铁 = 9'999'999'999'999'999;
        // The test finds the faction by this name below, so both strings must stay the same.
        findFaction(1)->势力名称 = "夏侯长生不老万寿无疆";
    });
    tap("势力");
    tap("外交");
    tapAndConfirm("夏侯长生不老万寿无疆");
    shot("diplomacy-audience-extreme");
    tapAndConfirm("交易");
    shot("diplomacy-trade-extreme");
}

} // namespace
