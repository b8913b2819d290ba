/*
 * Tours the generals, the journeys and the river battles in the real window, with ordinary values
 * and with extreme ones, and checks that the list of generals keeps its scroll position when it
 * should. Most steps only take pictures; the list test compares which general lies in the middle
 * of the view.
 */
#include "view/Tour.h"

#include "City/LordManager.h"

namespace {

using TravelTour = Tour;

TEST_F(TravelTour, Generals) {
    startGame(kFounder);
    findGeneral(1002)->与玩家关系 = 64;
    tap("武将");
    shot("generals");
    tap("郭嘉");
    shot("generals-detail");
    tap("赠送礼品");
    type("12");
    shot("generals-gift");
}

TEST_F(TravelTour, AListKeepsItsPlaceAfterAnActionButNotAfterAFilter) {
    const LordManager& court = *LordManager::Instance;
    const auto generalInTheMiddle = [&] {
        // Clicking the node of the whole list hits its centre, which opens whichever general is
        // there. The game remembers that general's number after going back, so it stands for the
        // scroll position.
        click(court.武将列表父物体);
        back();
        return court.预操作武将号;
    };
    startGame(kFounder);
    tap("武将");
    const int atTheTop = generalInTheMiddle();
    武将属性& friendly = *findGeneral(1150);
    friendly.与玩家关系 = 100;
    tap(friendly.武将名称);
    back();
    const int farDown = generalInTheMiddle();
    // If the list had not moved, the comparisons below would prove nothing.
    ASSERT_NE(farDown, atTheTop);

    tap(friendly.武将名称);
    // Pins the draw so that the persuasion succeeds, as the assertion after it confirms.
    draws.always(0, 10, 0);
    tapAndConfirm("游说归顺");
    ASSERT_EQ(friendly.归属势力, kOwnFactionId);
    back();
    EXPECT_EQ(generalInTheMiddle(), farDown);

    // The filter changes what is listed, so the list starts from the top again.
    choose("曹操");
    EXPECT_EQ(generalInTheMiddle(), atTheTop);
}

TEST_F(TravelTour, ActionsAndAJourney) {
    startGame(kFounder);
    ShiLiData::setRelation(1, kOwnFactionId, -100);
    tap("行动");
    tapAndConfirm("习武");
    shot("actions");
    tap("启程远行");
    shot("actions-provinces");
    tap("荆州");
    shot("actions-cities");
    back();
    tap("司州");
    tapAndConfirm("河南");
    wait(22s);
    shot("journey");
}

TEST_F(TravelTour, River) {
    startGame(kFounder);
    playerFaction()->战船 = 40;
    findCity(playerFaction()->首府序号)->水军 = 120'000;
    tap("城池");
    tap("水域");
    shot("river");
    tap("长江中游");
    type("至少1艘", "40");
    type("50至3000人", "3000");
    shot("river-preparation");
    // Fixes the battle's draws in advance, so that its picture does not vary with chance.
    draws.next({{20, 50, 30}, {2'000, 3'000, 2'500}});
    tap("出战");
    shot("river-battle");
}

TEST_F(TravelTour, GreatSumsAndLongNames) {
    constexpr Amount kHuge = 9'999'999'999'999'999;
    startGame({.faction = "自立势力", .office = "文官", .surname = "夏侯", .givenName = "长生不老万寿无疆"});
    player().钱 = playerFaction()->钱 = playerFaction()->战船 = kHuge;
    城池属性& capital = *findCity(playerFaction()->首府序号);
    capital.水军 = kHuge;
    capital.城池名称 = "千秋万岁长乐未央城";
    findGeneral(1002)->归属势力 = CityData::Instance->长江上游控制势力 = kOwnFactionId;
    tap("武将");
    shot("generals-extreme");
    tap("郭嘉");
    shot("generals-detail-extreme");
    backOut();

    tap("行动");
    tap("启程远行");
    tap("并州");
    tapAndConfirm("太原");
    shot("journey-extreme");
    tapAndConfirm("原路返回");
    backOut();

    tap("城池");
    tap("水域");
    shot("river-extreme");
    tap("长江下游");
    // Three trillion ships are within the kHuge that the faction owns, while the soldiers stay at
    // the field's limit of 3000.
    type("至少1艘", "3000000000000");
    type("50至3000人", "3000");
    shot("river-preparation-extreme");
    tap("出战");
    shot("river-battle-extreme");
}

} // namespace
