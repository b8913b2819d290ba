/*
 * Checks how masteries are bought through the panel and what a finished one delivers each month,
 * using the realm from RulerTest.
 */
#include "Faction/RulerTest.h"

namespace {

using Masteries = RulerTest;

// Five levels use up the 10,000,000. At the top level the money is still checked first: 1,999,999
// is refused as too little, while 2,000,000 meets the level limit and is not spent.
TEST_F(Masteries, RiseLevelByLevelAndThenDeliverOnTheFirstOfTheMonth) {
    realm().钱 = 10'000'000;
    open({"势力", "精通"});
    for (int level = 1; level <= 5; ++level)
        tapAndConfirm("战船制造");
    EXPECT_THAT(rows(), Contains("战船制造 | 5/5 | 战船+500"));
    EXPECT_EQ(realm().钱, 0);

    realm().钱 = 1'999'999;
    tapAndConfirm("战船制造");
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));
    realm().钱 = 2'000'000;
    tapAndConfirm("战船制造");
    EXPECT_THAT(toasts(), ElementsAre("此精通项已经满级！"));
    back();
    EXPECT_TRUE(sees("钱:2000000铢"));

    back();
    dawn(9, 30);
    EXPECT_EQ(realm().战船, 0);
    passDays(1);
    EXPECT_EQ(realm().战船, 500);
}

TEST_F(Masteries, YieldOnlyAtTheTopLevelAndToWhicheverFactionThePlayerServes) {
    player().身份体系 = Identity::Commoner;
    player().势力序号 = 3;
    // The player's faction number has to change first, since realm() follows it. The fresh record
    // starts with empty stocks, so the totals are deliveries alone, such as 1500 ships from three
    // months of 500.
    realm() = {.势力ID = 3, .势力名称 = "刘备"};
    const auto stocks = [] {
        const 势力属性& f = realm();
        return std::vector{f.铁, f.粮, f.战马, f.战刀, f.战弓, f.战船, f.盔甲, f.攻城车, f.抛石机};
    };
    auto& masteries = ShiLiData::Instance->精通列表;
    for (精通属性& mastery : masteries)
        mastery.当前等级 = 4;

    // Each month one more is mastered, so the first delivers eight times and the last once.
    for (精通属性& mastery : masteries) {
        mastery.当前等级 = 5;
        run(&ShiLiManager::精通加成);
    }

    EXPECT_THAT(stocks(), ElementsAre(80'000, 210'000, 3000, 25'000, 20'000, 1500, 10'000, 100, 100));
}

} // namespace
