/*
 * Checks what the monthly tax yields and how each tax level moves people, support, stability and
 * prosperity. The fixture puts one city and its realm at known values, and collectAt() sets a
 * level and runs the collection directly. The last test lets the calendar trigger it instead.
 */
#include "support/GameTest.h"

namespace {

/// A founder's one city, with 70,000 people and 130 points of agriculture, on the eve of the tax.
class Taxation : public GameTest {
protected:
    // The game must be started first, since city() and realm() dereference lookups in the running
    // world. Empty stocks make each later balance equal to the yield, and 90 leaves room to see
    // both the rise to 91 and the fall to 80.
    void SetUp() override {
        startGame(kFounder);
        city().人口 = 70'000;
        city().农业值 = 130;
        city().钱财 = city().粮草 = 0;
        realm().钱 = realm().粮 = 0;
        realm().势力民心 = realm().势力繁荣 = realm().势力稳定 = 90;
    }

    void collectAt(int level) {
        realm().赋税等级 = level;
        run(&TimeManager::势力征收钱粮计算);
    }

    static 城池属性& city() { return *findCity(player().我的位置); }
    static 势力属性& realm() { return *playerFaction(); }
};

struct TaxCase {
    int level;
    Amount money;
    Amount grain;
    Amount population;
    int support;
    // Also the expected prosperity, which moves in step with stability in these cases.
    int stability;
    /// The people who come or go; none move at a bearable tax.
    std::optional<Draw> migration;
};

class TaxByLevel : public Taxation, public testing::WithParamInterface<TaxCase> {};

TEST_P(TaxByLevel, PaysBothCityAndTreasuryAndMovesThePeople) {
    const TaxCase& expected = GetParam();
    if (expected.migration)
        draws.next({*expected.migration});

    collectAt(expected.level);

    EXPECT_EQ(city().钱财, expected.money);
    EXPECT_EQ(realm().钱, expected.money);
    EXPECT_EQ(city().粮草, expected.grain);
    EXPECT_EQ(realm().粮, expected.grain);
    EXPECT_EQ(city().人口, expected.population);
    EXPECT_EQ(realm().势力民心, expected.support);
    EXPECT_EQ(realm().势力稳定, expected.stability);
    EXPECT_EQ(realm().势力繁荣, expected.stability);
    // Comparing two booleans tests both ways: the receipt must end the log at levels 1 to 3 and
    // must not at level 0.
    EXPECT_EQ(log().ends_with(join("已入库\r\n钱:", expected.money, "铢\r\n粮:", expected.grain, "斤")),
              expected.level > 0);
    EXPECT_THAT(toasts(), SizeIs(expected.level == 3 ? 1 : 0));
}

// 70,000 people pay 2, 5 or 7 coins a head, so level 2 gives 350,000; grain rises in the same
// proportion. A Draw holds low, high and the result: 300 arrive at level 0, while 200 leave at
// level 3.
INSTANTIATE_TEST_SUITE_P(Levels, TaxByLevel,
                         testing::Values(TaxCase{0, 0, 0, 70'300, 91, 90, Draw{130, 300, 300}},
                                         TaxCase{1, 140'000, 249'600, 70'065, 91, 90, Draw{65, 129, 65}},
                                         TaxCase{2, 350'000, 624'000, 70'000, 90, 90, {}},
                                         TaxCase{3, 490'000, 873'600, 69'800, 80, 80, Draw{170, 350, 200}}));

TEST_F(Taxation, IsComputedInSinglePrecision) {
    // 5 x 3,355,445 is 2^24 + 9, which a float cannot hold.
    city().人口 = 3'355'445;
    collectAt(2);
    // Floats of this size lie 2 apart, so 16,777,225 falls midway and rounds to the even
    // neighbour, 16,777,224.
    EXPECT_EQ(realm().钱, 16'777'224);
}

TEST_F(Taxation, SaturatesInsteadOfWrapping) {
    constexpr Amount kMost = std::numeric_limits<Amount>::max();
    city().人口 = kMost / 2;
    // Seven times half the maximum already overflows, and the coin in the treasury makes the
    // addition a second place that could wrap.
    realm().钱 = 1;
    collectAt(3);
    EXPECT_EQ(realm().钱, kMost);
}

TEST_F(Taxation, SkipsAFallenFactionAndTellsOnlyARuler) {
    realm().势力存在 = false;
    collectAt(3);
    // The untouched zero also makes the 490,000 below the yield of the second collection alone.
    EXPECT_EQ(city().钱财, 0);

    realm().势力存在 = true;
    player().身份体系 = Identity::Official;
    collectAt(3);
    EXPECT_EQ(city().钱财, 490'000);
    EXPECT_THAT(log(), Not(HasSubstr("已入库")));
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Taxation, ComesInOnTheFirstOfTheMonth) {
    realm().粮 = 5'000'000;
    dawn(9, 30);
    EXPECT_THAT(log(), Not(HasSubstr("已入库")));
    passDays(1);
    // The receipt names the month's 624,000, not the stock of over five million.
    EXPECT_THAT(log(), AllOf(StartsWith("公元201年10月\r\n"), HasSubstr("粮:624000斤")));
}

} // namespace
