/*
 * Sets up a world with a single lord, runs one rule of FactionAi at a time or lets days pass, and
 * checks the cities and treasuries left behind. Lords supplies that world, and Wars adds a year
 * and garrisons that make war possible. The tests write exact numbers into the shared city and
 * faction records, script random draws by their bounds, run the rule and read the same records
 * back. Draws must be scripted before the rule runs, with the bounds that the rule works out from
 * people or garrisons. Limits are mostly tested with one value that just passes and one that just
 * fails.
 */
#include "support/GameTest.h"

#include "Faction/Army.h"
#include "Faction/FactionAi.h"

namespace {

/// A founder's world in which 马腾 is the only lord still standing. His capital is 武威 (1036); he holds
/// 雍州 (to 1039) and 凉州 (1040 to 1045).
class Lords : public GameTest {
protected:
    // The player's faction is left standing beside 马腾, so that the tests can also show which rules
    // pass over the player and which do not.
    void SetUp() override {
        Character founder = kFounder;
        founder.lordsAttack = true;
        startGame(founder);
        for (势力属性& faction : factions())
            faction.势力存在 = faction.势力ID == FactionOf::马腾 || faction.势力ID == kOwnFactionId;
    }

    // Overwrites all four arms in the order infantry, archers, cavalry, marines, which garrisonOf
    // shares; an empty list empties the city. tuple_cat turns Troops into a tuple that can be
    // assigned through tie.
    static void station(城池属性& city, const Troops& troops) {
        std::tie(city.步兵, city.弓兵, city.骑兵, city.水军) = std::tuple_cat(troops);
    }

    static Troops garrisonOf(const 城池属性& city) { return {city.步兵, city.弓兵, city.骑兵, city.水军}; }
    static 城池属性& city(int cityId) { return *findCity(cityId); }
    static 城池属性& capital() { return city(1036); }
    static 城池属性& home() { return city(player().我的位置); }
    static 势力属性& lord() { return *findFaction(FactionOf::马腾); }
};

using LordsTurn = Lords;

// An arm sends 500 men at a time and needs 3000 to do so: 2999 archers never move, while 3000
// cavalry do. A city of 80,000 is strong enough to get nothing.
TEST_F(LordsTurn, AStrongCapitalReinforcesWeakCitiesInTurn) {
    station(capital(), {73'000, 2999, 3000, 3501});
    station(city(1037), {79'999, 0, 0, 0});
    station(city(1038), {80'000, 0, 0, 0});
    for (const int cityId : {1039, 1040, 1041})
        station(city(cityId), {});

    run(&FactionAi::势力控制军队移动);

    // City 1037 reaches 80,499 with its first 500 infantry and so gets no cavalry or marines. The
    // capital's total goes from 82,500 to 82,000, then 80,500 after 1039 and 79,500 after 1040,
    // which is too weak to help 1041. City 1040 gets no cavalry because 1039 has brought that arm
    // down to 2500.
    EXPECT_EQ(garrisonOf(city(1037)), (Troops{80'499, 0, 0, 0}));
    EXPECT_EQ(garrisonOf(city(1038)), (Troops{80'000, 0, 0, 0}));
    EXPECT_EQ(garrisonOf(city(1039)), (Troops{500, 0, 500, 500}));
    EXPECT_EQ(garrisonOf(city(1040)), (Troops{500, 0, 0, 500}));
    EXPECT_EQ(garrisonOf(city(1041)), Troops{});
    EXPECT_EQ(garrisonOf(capital()), (Troops{71'500, 2999, 2500, 2501}));
}

TEST_F(LordsTurn, NobodyMovesThePlayersTroops) {
    // 魏郡 is still the capital on the record of 袁绍, who has fallen with cities to his name.
    city(1027).归属势力 = kOwnFactionId;
    station(city(1027), {200'000, 0, 0, 0});
    station(home(), {200'000, 0, 0, 0});
    // A second city of the player's gives his strong garrisons somewhere to send men, so unchanged
    // numbers mean that the rule passed him over.
    city(1001).归属势力 = kOwnFactionId;
    run(&FactionAi::势力控制军队移动);
    EXPECT_EQ(city(1027).步兵, 200'000);
    EXPECT_EQ(home().步兵, 200'000);
}

// The 400,000 pays for one point of morale and one of support, which leaves nothing for
// prosperity. The sale of 1,000,000 grain for 2,000,000 must come after the buying, or prosperity
// would reach 60 too. Stability is already at 60, where buying stops.
TEST_F(LordsTurn, BuysPointsInOrderAndThenSellsSurplusGrain) {
    lord().势力稳定 = 60;
    lord().势力军心 = lord().势力民心 = lord().势力繁荣 = 59;
    lord().钱 = 400'000;
    lord().粮 = 8'000'000;
    playerFaction()->势力稳定 = 59;
    playerFaction()->粮 = 8'000'000;

    run(&FactionAi::势力控制势力建设);

    EXPECT_THAT((std::vector{lord().势力稳定, lord().势力军心, lord().势力民心, lord().势力繁荣}),
                ElementsAre(60, 60, 60, 59));
    EXPECT_EQ(lord().钱, 2'000'000);
    EXPECT_EQ(lord().粮, 7'000'000);
    EXPECT_EQ(playerFaction()->势力稳定, 59);
    EXPECT_EQ(playerFaction()->粮, 8'000'000);
}

TEST_F(LordsTurn, RelievesShortagesInThePlayersTreasuryToo) {
    势力属性& realm = *playerFaction();
    // Resets all four stocks before each run, so the cases do not build on one another. The city
    // starts with odd amounts to show how halves are rounded: 1001 adds 500 to the treasury and
    // leaves 500.
    const auto balanced = [&](Amount money, Amount grain) {
        std::tie(realm.钱, realm.粮, home().钱财, home().粮草) = std::tuple(money, grain, 1001, 7001);
        run(&FactionAi::势力控制势力建设);
        return std::vector{realm.钱, realm.粮, home().钱财, home().粮草};
    };
    // Grain of 300,000 or less is short, and 400,000 money buys 200,000 of it. That empties the
    // treasury, which then takes half the city's money. With 399,999 nothing can be bought, so
    // half the city's grain is taken instead. Money is short at 200,000 but not at 300,000. In the
    // last case the purchase brings only 200,000 grain, still short, so 3500 from the city follow.
    EXPECT_THAT(balanced(400'000, 300'000), ElementsAre(500, 500'000, 500, 7001));
    EXPECT_THAT(balanced(399'999, 300'000), ElementsAre(399'999, 303'500, 1001, 3500));
    EXPECT_THAT(balanced(200'000, 300'001), ElementsAre(200'500, 300'001, 500, 7001));
    EXPECT_THAT(balanced(700'000, 0), ElementsAre(300'000, 203'500, 1001, 3500));
}

// Each city spends its own 400,000 on two points, support and prosperity, before stability has its
// turn. Farming stops at 400 and costs the lord 300,000 a point; the 2,700,000 left after 1037 is
// too little for 1038 to follow. The player's city has the same wants and money but keeps both.
TEST_F(LordsTurn, CitiesPayForTheirOwnStatsAndTheTreasuryForFarming) {
    for (城池属性* place : {&capital(), &home()}) {
        place->军心 = 60;
        place->民心 = place->繁荣值 = place->稳定值 = 59;
        place->钱财 = 400'000;
    }
    capital().农业值 = 400;
    city(1037).农业值 = city(1038).农业值 = 399;
    lord().钱 = 3'000'000;

    run(&FactionAi::势力控制城池建设);

    EXPECT_THAT((std::vector{capital().军心, capital().民心, capital().繁荣值, capital().稳定值}),
                ElementsAre(60, 60, 60, 59));
    EXPECT_EQ(capital().钱财, 0);
    EXPECT_THAT((std::vector{capital().农业值, city(1037).农业值, city(1038).农业值}),
                ElementsAre(400, 400, 399));
    EXPECT_EQ(lord().钱, 2'700'000);
    EXPECT_EQ(home().钱财, 400'000);
}

// One levy: the capital's cavalry and the lord's money beforehand, then the capital's people and
// new soldiers afterwards.
struct LevyCase {
    Amount troops;
    Amount money;
    /// None where no levy is drawn.
    std::optional<int> kindDrawn;
    Amount capitalPeople;
    Amount newInfantry;
    Amount newArchers;
};

class LordsLevy : public Lords, public testing::WithParamInterface<LevyCase> {};

// Ten cities of 10,019 people allow 30,057 soldiers, and nine of them send 500 people each to the capital.
TEST_P(LordsLevy, FillsATenthOfADrawFromTheVacancies) {
    const LevyCase& levy = GetParam();
    for (int cityId = 1036; cityId <= 1045; ++cityId) {
        city(cityId).人口 = 10'019;
        station(city(cityId), {});
    }
    capital().骑兵 = levy.troops;
    lord().钱 = levy.money;
    lord().粮 = 0;
    if (levy.kindDrawn) {
        // The upper bound is one more than the 10,000 vacancies that 20,057 soldiers leave under
        // the limit of 30,057. A tenth of 9999.5 is cut to 999 recruits.
        draws.always(0, 10'001, 9999.5);
        draws.always(0, 2, *levy.kindDrawn);
    }

    run(&FactionAi::势力控制兵力人数);

    const Amount recruits = levy.newInfantry + levy.newArchers;
    EXPECT_EQ(city(1045).人口, 9519);
    // Nine cities give 500 each, so the capital has 10,019 + 4500 = 14,519 people before the levy
    // and 13,520 after 999 have left.
    EXPECT_EQ(capital().人口, levy.capitalPeople);
    EXPECT_EQ(garrisonOf(capital()), (Troops{levy.newInfantry, levy.newArchers, levy.troops, 0}));
    EXPECT_EQ(lord().钱, levy.money - 30 * recruits);
    EXPECT_EQ(lord().粮, 180 * recruits);
}

// Kind 1 gives infantry and kind 2 archers. The last two cases stop the levy, one by money a
// single coin under 500,000 and one by an army already at its limit; people still gather in the
// capital.
INSTANTIATE_TEST_SUITE_P(Cases, LordsLevy,
                         testing::Values(LevyCase{20'057, 500'000, 1, 13'520, 999, 0},
                                         LevyCase{20'057, 500'000, 2, 13'520, 0, 999},
                                         LevyCase{20'057, 500'000, 0, 13'520, 0, 0},
                                         LevyCase{20'057, 499'999, {}, 14'519, 0, 0},
                                         LevyCase{30'057, 500'000, {}, 14'519, 0, 0}));

// The capital has 700 + 500 = 1200 people. A levy of 200 leaves exactly 1000 and is taken from
// them; one of 201 would leave 999, so the soldiers are raised and the 1200 stay.
TEST_F(LordsTurn, ACapitalThatCannotSpareThePeopleStillGetsItsLevy) {
    lord().钱 = 1'000'000'000;
    for (const auto& [recruits, peopleLeft] : {std::pair{200, 1000}, {201, 1200}}) {
        for (城池属性& place : citiesOf(FactionOf::马腾)) {
            place.人口 = 0;
            station(place, {});
        }
        // 500 of these move to the capital.
        city(1037).人口 = 10'000;
        capital().人口 = 700;
        // The realm's 10,700 people allow 3210 soldiers, hence the bound of 3211. A draw of 2005
        // makes 200 recruits and one of 2015 makes 201.
        draws.always(0, 3211, recruits * 10 + 5);
        draws.always(0, 2, 1);
        run(&FactionAi::势力控制兵力人数);
        EXPECT_EQ(capital().人口, peopleLeft);
        EXPECT_EQ(capital().步兵, recruits);
    }
}

TEST_F(LordsTurn, NoLevyIsRaisedPastTwoAndAHalfMillion) {
    for (int cityId = 1036; cityId <= 1045; ++cityId) {
        station(city(cityId), {0, 0, 250'000, 0});
        city(cityId).人口 = 0;
    }
    // Room for 3,000,000 - 2,500,000 more.
    capital().人口 = 10'000'000;
    lord().钱 = 1'000'000'000;
    draws.next({{0, 500'001, 10}});
    draws.always(0, 2, 1);
    run(&FactionAi::势力控制兵力人数);
    EXPECT_EQ(capital().步兵, 1);

    // The first run started at exactly 2,500,000 and was allowed; its one recruit takes the army
    // past the limit, so this run adds nobody.
    run(&FactionAi::势力控制兵力人数);
    EXPECT_EQ(capital().步兵, 1);
}

TEST_F(LordsTurn, GathersAOneTwentiethOfEachCityInDoublePrecision) {
    for (城池属性& place : citiesOf(FactionOf::马腾))
        place.人口 = 0;
    // 16,777,219 × 0.05 = 838,860.95, so 838,860 leave. Single precision holds the city as 16,777,220, past
    // 2^24, and would take 838,861.
    city(1037).人口 = 16'777'219;
    // Without money no levy follows, and the capital keeps just what it has gathered.
    lord().钱 = 0;
    run(&FactionAi::势力控制兵力人数);
    EXPECT_EQ(city(1037).人口, 16'777'219 - 838'860);
    EXPECT_EQ(capital().人口, 838'860);
}

// Farming serves as the sign of a visit, since it rises on the days when the lord builds. The
// large treasury keeps lack of money from hiding one. A city at level 10 rises no further, and the
// player's city is not raised.
TEST_F(LordsTurn, ComesFiveTimesAMonthAndRaisesCitiesOnTheFirst) {
    lord().钱 = 1'000'000'000;
    city(1037).城池等级 = 10;
    dawn(9, 30);
    std::vector<int> days;
    for (int day = 1; day <= 31; ++day) {
        const int before = capital().农业值;
        passDays(1);
        if (capital().农业值 > before)
            days.push_back(day);
    }
    EXPECT_THAT(days, ElementsAre(1, 8, 15, 23, 30));
    EXPECT_THAT((std::vector{capital().城池等级, city(1037).城池等级, city(1001).城池等级, home().城池等级}),
                ElementsAre(2, 10, 1, 1));
}

/// The year 215. Every city is too strong to be taken, and 马腾's capital just strong enough to march.
class Wars : public Lords {
protected:
    // The capital is garrisoned last because the loop over all cities covers it too. An army needs
    // about 3.3 times the defenders, so its 150,000 cannot take a city of 80,000.
    void SetUp() override {
        Lords::SetUp();
        TimeManager::Instance->年 = 215;
        for (城池属性& place : cities())
            station(place, {80'000, 0, 0, 0});
        station(capital(), {150'000, 0, 0, 0});
    }

    // Changes the owner and the infantry alone; the other arms stay as they are, which is none
    // after SetUp.
    static void weaken(std::initializer_list<int> cityIds, int owner = FactionOf::曹操,
                       Amount infantry = 10'000) {
        for (const int cityId : cityIds) {
            city(cityId).归属势力 = owner;
            city(cityId).步兵 = infantry;
        }
    }

    /// The cities that change hands.
    std::vector<int> takenIn(const ui::Action& war) {
        // The list has to be copied, because the war changes the records in place. The result
        // follows the order of the list, not that of the captures.
        const std::vector<城池属性> before = cities();
        run(war);
        std::vector<int> taken;
        for (const 城池属性& old : before)
            if (city(old.城池序号).归属势力 != old.归属势力)
                taken.push_back(old.城池序号);
        return taken;
    }

    std::vector<int> takenFromLords() { return takenIn(&FactionAi::诸侯之间战争); }
    std::vector<int> takenFromPlayer() { return takenIn(&FactionAi::诸侯对玩家战争); }
};

TEST_F(Wars, ACaptureCostsEachArmAndLeavesAFifthOfTheDefenders) {
    station(capital(), {140'000, 3000, 7000, 0});
    station(city(1002), {9004, 500, 400, 97});
    weaken({1003});
    draws.always(1, 2, 1);
    draws.always(2000, 3000, 2500);
    // The bounds are half of the 10,001 defenders and all of them, with one draw for each arm of
    // the capital.
    draws.next(5000, 10'001, {10'001, 5000, 5000.9, 6000});

    EXPECT_THAT(takenFromLords(), ElementsAre(1002));

    // Infantry fall by 10,001 and cavalry by 5000, the fraction being cut. The 3000 archers cannot
    // cover a loss of 5000 and stop at zero before 2500 are added. In the city a fifth of each arm
    // remains, rounded down, and its archers also gain 2500: 500 / 5 + 2500 = 2600.
    EXPECT_EQ(garrisonOf(capital()), (Troops{129'999, 2500, 2000, 0}));
    EXPECT_EQ(garrisonOf(city(1002)), (Troops{1800, 2600, 80, 19}));
    EXPECT_EQ(city(1002).归属势力, FactionOf::马腾);
    EXPECT_EQ(city(1002).太守序号, 1121);
    EXPECT_THAT(log(), testing::EndsWith("局势变化：【城池·河内】被【马腾】攻占！"));
    EXPECT_THAT(prompts(), IsEmpty());
}

struct CaptureCase {
    Troops defenders;
    /// Each of the capital's four losses, drawn between half the defenders and all of them.
    std::array<double, 4> losses;
    Troops capitalAfter;
};

// GoogleTest finds this overload by argument type and uses it to describe a case in its output.
void PrintTo(const CaptureCase& battle, std::ostream* out) {
    *out << headcount(battle.defenders) << " defenders";
}

class EachCapture : public Wars, public testing::WithParamInterface<CaptureCase> {};

// The capital of 210,000 loses what is drawn of each arm, never below none, and its archers gain 2,500.
TEST_P(EachCapture, CostsEachArmOfTheCapitalBetweenHalfAndAllOfTheDefenders) {
    const CaptureCase& battle = GetParam();
    station(capital(), {150'000, 20'000, 20'000, 20'000});
    station(city(1002), battle.defenders);
    const Amount defenders = headcount(battle.defenders);
    draws.always(1, 2, 1);
    draws.always(2000, 3000, 2500);
    const auto& [infantry, archers, cavalry, marines] = battle.losses;
    draws.next(static_cast<double>(defenders / 2), static_cast<double>(defenders),
               {infantry, archers, cavalry, marines});

    EXPECT_THAT(takenFromLords(), ElementsAre(1002));
    EXPECT_EQ(garrisonOf(capital()), battle.capitalAfter);
}

// In the first case the archers end at 20,000 - 10,001 + 2500 = 12,499. The second sets losses
// above 20,000 against arms of that size, which end at zero. In the third a single defender gives
// bounds of 0 and 1, and losses of 0.5 and 0.99 count as none.
INSTANTIATE_TEST_SUITE_P(
    Wars, EachCapture,
    testing::Values(
        CaptureCase{
            {9004, 500, 400, 97}, {5000, 10'001, 5000.9, 10'000.9}, {145'000, 12'499, 15'000, 10'000}},
        CaptureCase{{0, 0, 0, 45'454}, {22'727, 45'454, 22'727.5, 45'453.5}, {127'273, 2500, 0, 0}},
        CaptureCase{{1, 0, 0, 0}, {0, 1, 0.5, 0.99}, {150'000, 22'499, 20'000, 20'000}}));

// The 150,000 who set out can take 45,454 defenders but not 45,455. Taking 1003 costs 22,727
// infantry, and the army left could no longer take 45,454, yet 1004 falls because the strength at
// the start still counts. The limit of two captures spares 1005.
TEST_F(Wars, TheOddsAreThoseOfTheArmyThatSetOut) {
    weaken({1002}, FactionOf::曹操, 45'455);
    weaken({1003, 1004, 1005}, FactionOf::曹操, 45'454);
    draws.always(22'727, 45'454, 22'727);
    draws.always(2000, 3000, 2000);
    // Every record in the list draws its most captures, the fallen and the player's own too: 马腾's is the
    // fifth, and a draw for only those who march would give him the first.
    draws.next(1, 2, {1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1});
    EXPECT_THAT(takenFromLords(), ElementsAre(1003, 1004));
}

// Breaks one condition at a time and restores it before the next, so each empty result has a
// single cause. The capture comes last because it costs the capital men that it needs to march.
TEST_F(Wars, ALordMarchesFrom215WithAStrongCapitalOfHisOwn) {
    weaken({1002});
    TimeManager::Instance->年 = 214;
    EXPECT_THAT(takenFromLords(), IsEmpty());
    TimeManager::Instance->年 = 215;

    capital().步兵 = 149'999;
    EXPECT_THAT(takenFromLords(), IsEmpty());
    capital().步兵 = 150'000;

    capital().归属势力 = FactionOf::袁绍;
    EXPECT_THAT(takenFromLords(), IsEmpty());
    capital().归属势力 = FactionOf::马腾;

    lord().势力存在 = false;
    EXPECT_THAT(takenFromLords(), IsEmpty());
    lord().势力存在 = true;
    EXPECT_THAT(takenFromLords(), ElementsAre(1002));
}

TEST_F(Wars, ReachEndsAtTheNextProvinceAndGrowsWithEachCapture) {
    for (int cityId = 1040; cityId <= 1045; ++cityId)
        city(cityId).归属势力 = FactionOf::曹操;
    // From 雍州 alone 司州 is out of reach; 益州 comes within it once a city of 凉州 has fallen.
    weaken({1002, 1041, 1091});
    // A weak city of the player's lies within the war's path, but the war among lords must pass it
    // over.
    weaken({1040}, kOwnFactionId);
    draws.always(1, 2, 2);
    EXPECT_THAT(takenFromLords(), ElementsAre(1041, 1091));
}

// Only the lord's relation towards the player counts, and -1 is enough; the opposite direction at
// -100 starts nothing. The player must also lead his own faction. Two cities is the most that
// fall, so 1004 is spared, and the weak city of 曹操 is left alone.
TEST_F(Wars, ALordAtWarTakesTwoOfThePlayersCitiesInAnyYearIfTheGameAllows) {
    TimeManager::Instance->年 = 201;
    weaken({1001});
    weaken({1002, 1003, 1004}, kOwnFactionId);
    ShiLiData::setRelation(kOwnFactionId, FactionOf::马腾, -100);
    EXPECT_THAT(takenFromPlayer(), IsEmpty());

    ShiLiData::setRelation(FactionOf::马腾, kOwnFactionId, -1);
    FactionAi::Instance->是否开启对玩家攻击 = false;
    EXPECT_THAT(takenFromPlayer(), IsEmpty());
    FactionAi::Instance->是否开启对玩家攻击 = true;

    player().势力序号 = FactionOf::曹操;
    EXPECT_THAT(takenFromPlayer(), IsEmpty());
    player().势力序号 = kOwnFactionId;

    EXPECT_THAT(takenFromPlayer(), ElementsAre(1002, 1003));
    EXPECT_THAT(prompts(), ElementsAre("局势变化：您的城池【河内】被【马腾】攻占！",
                                       "局势变化：您的城池【河东】被【马腾】攻占！"));
}

TEST_F(Wars, BreakOutWhenTheDayDrawsAOneAndCanEndThePlayerThatDay) {
    weaken({1077});
    city(1001).归属势力 = FactionOf::马腾;
    // A capture of 10,000 defenders costs at most 10,000 infantry, so the capital still has over
    // 150,000 for a second war on the same day.
    capital().步兵 = 200'000;
    home().步兵 = 10'000;
    ShiLiData::setRelation(FactionOf::马腾, kOwnFactionId, -100);
    draws.always(0, 20, 0);
    passDays(1);
    EXPECT_THAT(log(), Not(HasSubstr("局势变化")));

    draws.always(0, 20, 1);
    passDays(1);
    EXPECT_EQ(city(1077).归属势力, FactionOf::马腾);
    EXPECT_THAT(prompts(), Contains("您的势力因失去了所有城池最终导致灭亡！"));
}

} // namespace
