/*
 * Takes capitals away from factions and checks who gets a new one, when, and what the lost city
 * still allows until then. The new capital is chosen by a check at dawn, which the second test
 * calls directly. Between the loss and that dawn the faction still points to a city that it no
 * longer owns.
 */
#include "Faction/RulerTest.h"

namespace {

using LostCapital = GameTest;

TEST_F(LostCapital, MovesARulerToHisFirstRemainingCityAtDawn) {
    startGame(kFounder);
    findCity(playerFaction()->首府序号)->归属势力 = 8;
    findCity(1060)->归属势力 = findCity(1050)->归属势力 = kOwnFactionId;
    findCity(1050)->步兵 = 100;

    passDays(1);

    EXPECT_EQ(playerFaction()->首府序号, 1050);
    EXPECT_EQ(player().我的位置, 1050);
    EXPECT_THAT(prompts(), Contains("由于您的首府城池归属不再是您的势力，系统自动为您迁移了新的首府城池！"));
}

TEST_F(LostCapital, IsReplacedSilentlyForASubjectAndKeptByTheLandlessAndTheFallen) {
    startGame(kCommoner);
    for (const int capital : {1001, 1077, 1027})
        findCity(capital)->归属势力 = 4;
    findFaction(2)->势力存在 = false;

    run(&ShiLiManager::检测势力首府有效性);

    EXPECT_EQ(findFaction(1)->首府序号, 1002);
    EXPECT_EQ(player().我的位置, 1001);
    EXPECT_THAT(prompts(), IsEmpty());
    // Faction 3 has no city left and faction 2 has fallen, so both keep the old number. Faction 4
    // keeps its own capital although it has just gained three cities.
    EXPECT_EQ(findFaction(3)->首府序号, 1077);
    EXPECT_EQ(findFaction(2)->首府序号, 1027);
    EXPECT_EQ(findFaction(4)->首府序号, 1072);
}

using FallenCapital = RulerTest;

TEST_F(FallenCapital, GivesNeitherPeopleNorTroopsBeforeTheNextDawn) {
    crown();
    capital().归属势力 = FactionOf::刘表;
    // People and troops are plentiful, with 50,000 soldiers against the 10,000 asked for, so the
    // refusals below must come from the change of owner.
    capital().人口 = rencheng().人口 = 1'000'000;
    capital().步兵 = 50'000;

    open({"势力", "扩张", "乌桓", "进攻"});
    EXPECT_THAT(toasts(), ElementsAre("首府城池兵力不足1万人！"));
    backOut();

    open({"势力", "军事", "募兵"});
    dismissNotices();
    type("步兵人数", "10");
    tapAndConfirm("招募");
    EXPECT_THAT(toasts(), ElementsAre(StartsWith("募兵失败")));
    backOut();

    open({"势力", "内政", "迁移人口", "任城"});
    type("10");
    for (const char* way : {"迁出", "迁入"}) {
        tap(way);
        EXPECT_THAT(toasts(), ElementsAre("首府已经失守！")) << way;
    }
}

} // namespace
