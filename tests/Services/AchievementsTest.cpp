/*
 * Checks the monthly judgement of achievements: that goals are met exactly, that prizes are paid
 * once, and what counts towards them. The tests set the measured values directly and call the
 * judgement, or let a month dawn to see when it runs. Achievements stay granted within a test, so
 * the order of the steps decides which toasts are still to come.
 */
#include "Household/JiaZuManager.h"
#include "Services/ChengJiuManager.h"
#include "support/GameTest.h"

namespace {

class Achievements : public GameTest {
protected:
    /// The toasts of one monthly test.
    Texts judge() {
        run(&ChengJiuManager::刷新成就状态);
        return toasts();
    }

    static void own(Amount cityCount) {
        // Hands the first cityCount cities to the player and the rest to faction 2. The count
        // falls with each city and may go below zero, so own(1) gives him the first city alone.
        for (城池属性& city : cities())
            city.归属势力 = cityCount-- > 0 ? player().势力序号 : 2;
    }
};

TEST_F(Achievements, EachIsGrantedOnceAtExactlyItsGoal) {
    // Of fame and money one is zero, and the other is the prize that the toast must name.
    struct Case {
        std::function<void(Amount)> reach;
        Amount goal;
        std::string name;
        int fame;
        int money;
    };
    const auto wealth = [](Amount money) { player().钱 = money; };
    const auto land = [](Amount area) { household().我的家族_农田 = area; };
    const auto trips = [](Amount count) { ChengJiuManager::record().贸易成功次数 = static_cast<int>(count); };
    const std::vector<Case> cases{
        {wealth, 10'000, "财过万铢", 28, 0},
        {wealth, 1'000'000, "财过百万", 288, 0},
        {wealth, 10'000'000, "财过千万", 388, 0},
        {wealth, 50'000'000, "富可敌国", 588, 0},
        {land, 10, "良田十亩", 0, 1888},
        {land, 100, "良田百亩", 0, 3888},
        {land, 1000, "良田千亩", 0, 6888},
        {land, 10'000, "良田万亩", 0, 8888},
        {trips, 1, "打通商路", 0, 288},
        {trips, 10, "熟悉商路", 0, 688},
        {trips, 50, "轻车熟路", 0, 3888},
        {trips, 100, "资深商贾", 0, 6888},
        {own, 1, "立业之地", 10, 0},
        {own, 10, "一方霸主", 50, 0},
        {own, 30, "逐鹿天下", 100, 0},
        {own, 50, "半壁江山", 200, 0},
        {own, 99, "一统天下", 300, 0},
    };
    startGame(kFounder);
    // A founder starts with a city, which would earn 立业之地 at the first judgement.
    own(0);
    for (const Case& feat : cases) {
        // One short of the goal must bring no toast, which also shows that the feats granted
        // earlier are not granted again. For 良田十亩, 9 brings nothing and 10 brings 1888 coins.
        feat.reach(feat.goal - 1);
        EXPECT_THAT(judge(), IsEmpty()) << feat.name;
        feat.reach(feat.goal);
        // Taken after the goal is reached, because the wealth cases set this same money.
        const Amount moneyBefore = player().钱;
        player().名望值 = 0;
        const std::string prize =
            feat.fame ? join("名望值+", feat.fame, "点") : join("钱+", feat.money, "铢");
        EXPECT_THAT(judge(), ElementsAre(join("恭喜您达成成就·", feat.name, "！\r\n", prize)));
        EXPECT_EQ(player().名望值, feat.fame);
        EXPECT_EQ(player().钱 - moneyBefore, feat.money);
    }
}

TEST_F(Achievements, ALastingEmpireNeedsEverythingAtOnce) {
    startGame(kFounder);
    // With all else at zero, the first city's figures are the totals, so they can be set exactly
    // to the goal.
    for (城池属性& city : cities())
        city.人口 = city.步兵 = city.弓兵 = city.骑兵 = city.水军 = 0;
    城池属性& city = cities().front();
    city.人口 = 200'000'000;
    city.步兵 = 30'000'000;
    playerFaction()->钱 = 1'000'000'000;
    own(98);
    // The 98 cities earn the feats for 1, 10, 30 and 50, which clears them out of the way.
    EXPECT_THAT(judge(), SizeIs(4));

    own(99);
    for (Amount* measure : {&city.人口, &city.步兵, &playerFaction()->钱}) {
        // One measure at a time falls short by one and is then restored. The first round also
        // grants the feat for 99 cities, so the check looks for the missing name and not for
        // silence.
        --*measure;
        EXPECT_THAT(judge(), Not(Contains(HasSubstr("万世基业"))));
        ++*measure;
    }
    EXPECT_THAT(judge(), ElementsAre("恭喜您达成成就·万世基业！\r\n名望值+500点"));
}

TEST_F(Achievements, ACommonerIsJudgedMonthlyOnWhatIsHisOwn) {
    startGame();
    // The land's prize of 1888 lifts him to 10,888, past the goal of 10,000, but too late for that
    // month's test. The household's million would have passed it at once if it counted.
    player().钱 = 9000;
    household().我的家族_钱财 = 1'000'000;
    household().我的家族_农田 = 10;
    passDays(1);
    EXPECT_EQ(player().钱, 9000);

    // The prize for the land comes after the test of his wealth, and his lord's 32 cities count for nothing.
    dawn(10, 1);
    dismissNotices();
    tap("成就");
    // The 18 are the seventeen single feats and 万世基业.
    EXPECT_THAT(screen(),
                AllOf(HasSubstr("良田十亩:达成"), HasSubstr("财过万铢:未达成"), HasSubstr("已达成:1/18")));
    back();
    dawn(11, 1);
    EXPECT_THAT(toasts(), Contains("恭喜您达成成就·财过万铢！\r\n名望值+28点"));
}

} // namespace
