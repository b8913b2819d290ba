/*
 * Pictures the pages for recruiting and disbanding troops, with ordinary numbers and with extreme
 * ones. Data is set before the pages are opened.
 */
#include "view/Tour.h"

namespace {

using MilitaryTour = Tour;

TEST_F(MilitaryTour, RecruitAndDisband) {
    startGame(kFounder);
    for (const int cityId : {1013, 1036, 1072, 1091})
        findCity(cityId)->归属势力 = kOwnFactionId;
    tap("势力");
    tap("军事");
    shot("military");
    tap("募兵");
    dismissNotices();
    type("步兵人数", "800");
    type("骑兵人数", "800");
    shot("military-recruit");
    tap("招募");
    shot("military-recruit-dialog");
    tap("取消");
    back();
    tap("裁兵");
    shot("military-disband");
    tap("武威");
    type("500");
    shot("military-garrison");
}

TEST_F(MilitaryTour, GreatSumsAndLongNames) {
    constexpr Amount kHuge = 9'999'999'999'999'999;
    startGame(kFounder);
    城池属性& home = *findCity(player().我的位置);
    // The disbanding page is searched for this name below, so both strings must match.
    home.城池名称 = "长乐未央之城";
    home.人口 = playerFaction()->钱 = playerFaction()->战刀 = kHuge;
    home.步兵 = home.骑兵 = 123'456'789'012;
    tap("势力");
    tap("军事");
    shot("military-extreme");
    tap("募兵");
    dismissNotices();
    // The largest value of a signed 32-bit integer.
    type("水军人数", "2147483647");
    shot("military-recruit-extreme");
    back();
    tap("裁兵");
    shot("military-disband-extreme");
    tap("长乐未央之城");
    shot("military-garrison-extreme");
}

} // namespace
