/*
 * Runs the daily and monthly rules of ShiLiManager on small, exact realms and checks upkeep,
 * drifting stats, ruin, inheritance and population. Most tests call a single rule through run,
 * with its draws scripted beforehand. The last few pass whole days instead, to show that the rules
 * follow one another in the right order. The rules share the faction and city records, so what one
 * takes from morale or money is seen by the next.
 */
#include "support/GameTest.h"

#include "Career/ShiShiManager.h"
#include "Faction/ShiLiManager.h"

namespace {

/// A founder's one city, garrisoned by 1,000 infantry, in a realm whose stats all stand at 80.
class Simulation : public GameTest {
protected:
    void SetUp() override {
        startGame(kFounder);
        home().步兵 = 1000;
        home().弓兵 = home().骑兵 = home().水军 = 0;
        setStats(realm(), {80, 80, 80, 80});
        // Rich enough that no top-up is drawn.
        for (势力属性& faction : factions())
            if (faction.势力ID != kOwnFactionId)
                faction.钱 = faction.粮 = 90'000'000;
    }

    /// Prosperity, support, stability, morale.
    using Stats = std::array<int, 4>;

    static Stats statsOf(const 势力属性& faction) {
        return {faction.势力繁荣, faction.势力民心, faction.势力稳定, faction.势力军心};
    }

    static void setStats(势力属性& faction, const Stats& stats) {
        std::tie(faction.势力繁荣, faction.势力民心, faction.势力稳定, faction.势力军心) =
            std::tuple_cat(stats);
    }

    // Sets the flag on each faction, so one missing from the list falls, the player's included.
    static void leaveStanding(std::initializer_list<int> factionIds) {
        for (势力属性& faction : factions())
            faction.势力存在 = std::count(factionIds.begin(), factionIds.end(), faction.势力ID) > 0;
    }

    static 城池属性& home() { return *findCity(player().我的位置); }
    static 势力属性& realm() { return *playerFaction(); }
    static bool isDead() { return ShiShiManager::Instance->死亡状态; }
};

TEST_F(Simulation, UpkeepFallsWholeOnTheCityOrTheTreasuryOrElseOnMorale) {
    home().步兵 = 400;
    home().弓兵 = 300;
    home().骑兵 = 100;
    home().水军 = 200;
    // Takes the city's and the treasury's stock by reference, so one helper serves both money and
    // grain. A cost is never split: a city one short pays nothing and the treasury pays all. If
    // neither can pay it whole, both keep what they have and morale loses a point.
    const auto check = [&](void (*rule)(), Amount cost, Amount& city, Amount& treasury) {
        const auto settle = [&](Amount inCity, Amount inTreasury) {
            city = inCity;
            treasury = inTreasury;
            realm().势力军心 = 80;
            run(rule);
            return std::vector<Amount>{city, treasury, realm().势力军心};
        };
        EXPECT_THAT(settle(cost, cost), ElementsAre(0, cost, 80));
        EXPECT_THAT(settle(cost - 1, cost), ElementsAre(cost - 1, 0, 80));
        EXPECT_THAT(settle(cost - 1, cost - 1), ElementsAre(cost - 1, cost - 1, 79));
    };
    // The 1000 soldiers cost 30 each a month. Their grain is 3 a day for 900 of them and 13 for
    // the 100 cavalry, 2700 + 1300 = 4000.
    check(&ShiLiManager::每月兵俸发放, 30'000, home().钱财, realm().钱);
    check(&ShiLiManager::每日粮食减少, 4000, home().粮草, realm().粮);
}

TEST_F(Simulation, EachStatSwaysTheNextAndSeesWhatWentBefore) {
    const auto drifted = [&](const Stats& stats) {
        setStats(realm(), stats);
        run(&ShiLiManager::势力数值增减);
        return statsOf(realm());
    };
    // A stat of 60 or more adds a point to the one it sways, and stability gains two because
    // support and morale both sway it. Gains stop at 100, but prosperity already at 120 is not cut
    // back.
    EXPECT_EQ(drifted({60, 60, 60, 60}), (Stats{61, 61, 62, 61}));
    EXPECT_EQ(drifted({120, 100, 99, 100}), (Stats{120, 100, 100, 100}));
    EXPECT_THAT(log(), Not(HasSubstr("请注意")));

    // Want of prosperity takes support below 60, and that in turn takes stability there.
    draws.next(3, 5, {3, 4, 5, 3, 4});
    // Support falls by 3 to 59, and stability by 4 for support and 5 for morale, to 54. Prosperity
    // then loses 3 for stability, and morale loses 4 for support and goes below zero. The warnings
    // appear in this order.
    EXPECT_EQ(drifted({59, 62, 63, 2}), (Stats{56, 59, 54, -2}));
    EXPECT_THAT(log(), testing::EndsWith("您的势力繁荣不足，请注意！\r\n您的势力民心不足，请注意！\r\n"
                                         "您的势力军心不足，请注意！\r\n您的势力稳定不足，请注意！\r\n"
                                         "您的势力民心不足，请注意！"));
}

TEST_F(Simulation, ALordsRealmDriftsUnannouncedAndAFallenOneNotAtAll) {
    势力属性& standing = *findFaction(FactionOf::曹操);
    势力属性& fallen = *findFaction(FactionOf::袁绍);
    setStats(standing, {59, 80, 80, 80});
    setStats(fallen, {59, 80, 80, 80});
    fallen.势力存在 = false;
    draws.next(3, 5, {5});
    run(&ShiLiManager::势力数值增减);
    // Prosperity of 59 costs support 5 points, but the other stats are high enough to add theirs:
    // stability gains two, prosperity and morale one each.
    EXPECT_EQ(statsOf(standing), (Stats{60, 75, 82, 81}));
    EXPECT_EQ(statsOf(fallen), (Stats{59, 80, 80, 80}));
    EXPECT_THAT(log(), Not(HasSubstr("请注意")));
}

// At 50,000,000 a lord is topped up, and one more is enough to go without. Money ends at
// 45,000,000, still low, because the top-up comes once. The player gets none, and with a debt of
// 99,999 and stats of 1 he is just short of ruin.
TEST_F(Simulation, LordsAreToppedUpOnceADayBeforeDebtCanRuinThem) {
    势力属性& lord = *findFaction(FactionOf::马腾);
    lord.粮 = 50'000'000;
    lord.钱 = -5'000'000;
    findFaction(FactionOf::张鲁)->粮 = 50'000'001;
    realm().钱 = realm().粮 = -99'999;
    setStats(realm(), {1, 1, 1, 1});
    draws.always(51'000'000, 76'000'000, 76'000'000);
    draws.always(50'000'000, 66'500'000, 50'000'000);

    run(&ShiLiManager::势力灭亡判断);

    EXPECT_EQ(lord.粮, 126'000'000);
    EXPECT_EQ(lord.钱, 45'000'000);
    EXPECT_EQ(findFaction(FactionOf::张鲁)->粮, 50'000'001);
    EXPECT_EQ(realm().钱, -99'999);
    EXPECT_THAT(prompts(), IsEmpty());
}

class Ruin : public Simulation, public testing::WithParamInterface<int> {};

TEST_P(Ruin, KillsThePlayerAndNamesTheFirstCause) {
    const std::vector<std::pair<std::string, std::function<void()>>> causes{
        {"钱财不足引发了经济崩溃", [] { realm().钱 = -100'000; }},
        {"粮食不足引发了动乱", [] { realm().粮 = -100'000; }},
        {"稳定不足引发动乱", [] { realm().势力稳定 = 0; }},
        {"繁荣不足引发动乱", [] { realm().势力繁荣 = 0; }},
        {"军心不足引发兵变", [] { realm().势力军心 = 0; }},
        {"民心不足引发动乱", [] { realm().势力民心 = 0; }},
        {"失去了所有城池", [] { home().归属势力 = FactionOf::刘表; }},
        {"兵力为0", [] { home().步兵 = 0; }},
    };
    // Applies the chosen cause and those after it in the list, so the message shows which is
    // checked first.
    const auto first = causes.begin() + GetParam();
    for (auto cause = first; cause != causes.end(); ++cause)
        cause->second();

    run(&ShiLiManager::势力灭亡判断);

    EXPECT_FALSE(realm().势力存在);
    EXPECT_TRUE(isDead());
    EXPECT_THAT(prompts(), ElementsAre("【势力·林远】从此不复存在了！",
                                       join("您的势力因", first->first, "最终导致灭亡！")));
}

// The range must match the number of causes, as each value is an index into that list.
INSTANTIATE_TEST_SUITE_P(Causes, Ruin, testing::Range(0, 8));

TEST_F(Simulation, GeneralsScatterWithTheirCitiesAndTheFirstTakesTheRest) {
    leaveStanding({kOwnFactionId, FactionOf::曹操, FactionOf::孙权, FactionOf::公孙度});
    findFaction(FactionOf::公孙度)->势力稳定 = 0;
    // 公孙度 holds the cities 1008 to 1017, and his generals are 1204 to 1210.
    for (int cityId = 1008; cityId <= 1017; ++cityId)
        findCity(cityId)->太守序号 = 0;
    // One general governs three cities, and 1018 lies outside the fallen faction's own. The third
    // draw sends him to 曹操 and his cities go with him, while cities without a governor follow the
    // first general to 孙权. He ends up in the last city he governs.
    findCity(1010)->太守序号 = findCity(1012)->太守序号 = findCity(1018)->太守序号 = 1206;
    draws.next(0, 1, {1, 1, 0, 1, 1, 1, 1}); // Of 曹操 and 孙权.

    run(&ShiLiManager::势力灭亡判断);

    EXPECT_THAT(prompts(), ElementsAre("【势力·公孙度】从此不复存在了！"));
    EXPECT_EQ(findGeneral(1204)->归属势力, FactionOf::孙权);
    EXPECT_EQ(findGeneral(1206)->归属势力, FactionOf::曹操);
    EXPECT_EQ(findGeneral(1206)->位置, 1018);
    for (int cityId = 1008; cityId <= 1018; ++cityId) {
        const bool followed = cityId == 1010 || cityId == 1012 || cityId == 1018;
        EXPECT_EQ(findCity(cityId)->归属势力, followed ? FactionOf::曹操 : FactionOf::孙权) << cityId;
    }
    EXPECT_FALSE(isDead());
}

TEST_F(Simulation, ThePlayerInheritsFromTheLastLordAndNobodyFromTheLastFaction) {
    leaveStanding({kOwnFactionId, FactionOf::张鲁});
    findFaction(FactionOf::张鲁)->势力民心 = 0;
    run(&ShiLiManager::势力灭亡判断);
    EXPECT_EQ(findCity(1091)->归属势力, kOwnFactionId);
    EXPECT_EQ(findGeneral(1136)->归属势力, kOwnFactionId);

    // No faction is left to inherit, so the city and the general keep their old owner while the
    // realm still falls.
    realm().势力民心 = 0;
    run(&ShiLiManager::势力灭亡判断);
    EXPECT_EQ(findCity(1091)->归属势力, kOwnFactionId);
    EXPECT_EQ(findGeneral(1136)->归属势力, kOwnFactionId);
    EXPECT_FALSE(realm().势力存在);
    EXPECT_TRUE(isDead());
}

TEST_F(GameTest, ACommonerDiesWithTheFactionThatHeServes) {
    startGame({.faction = "张鲁"});
    findCity(1091)->归属势力 = FactionOf::曹操;
    passDays(1);
    EXPECT_THAT(prompts(), Contains("您的势力因失去了所有城池最终导致灭亡！"));
    EXPECT_TRUE(ShiShiManager::Instance->死亡界面.isShown());
}

TEST_F(Simulation, PeopleAreBornAndDieAndSettlersComeToASmallRealm) {
    cities().resize(5);
    for (城池属性& city : cities()) {
        city.归属势力 = kOwnFactionId;
        city.人口 = 100'000;
    }
    cities()[0].人口 = 500;
    cities()[4].归属势力 = FactionOf::曹操;
    draws.always(15, 30, 30);
    draws.always(15, 25, 20);
    draws.always(20, 50, 40);
    // Births and deaths among 100,000 people, then among 500.
    draws.always(58, 163, 150.9);
    draws.always(74, 103, 80.9);
    draws.always(0, 30, 30);
    draws.always(0, 20, 0);

    run(&ShiLiManager::势力人口变化);
    // Births of 150 and deaths of 80, both cut to whole numbers, add 70 to a city of 100,000. The
    // player's four cities draw 40 settlers more, the lord's city none; with a fifth city the
    // player's settlers stop as well.
    EXPECT_EQ(cities()[0].人口, 1040);
    EXPECT_EQ(cities()[3].人口, 100'110);
    EXPECT_EQ(cities()[4].人口, 100'070);

    cities()[3].人口 = 100'000;
    cities()[4].归属势力 = kOwnFactionId;
    run(&ShiLiManager::势力人口变化);
    EXPECT_EQ(cities()[3].人口, 100'070);
}

// Hunger takes the last point of morale before ruin is judged, so the realm falls without another
// day's delay.
TEST_F(Simulation, AnArmyThatGoesHungryMutiniesTheSameDay) {
    home().粮草 = realm().粮 = 0;
    realm().势力军心 = 1;
    passDays(1);
    EXPECT_THAT(prompts(), Contains("您的势力因军心不足引发兵变最终导致灭亡！"));
}

TEST_F(Simulation, AnUnpaidArmyShakesStabilityTheSameMonth) {
    // Without tax the empty city and treasury cannot pay, which brings morale from 60 to 59.
    // Stability then gains 1 from support and loses 4 for morale, 80 + 1 - 4 = 77.
    realm().赋税等级 = 0;
    home().钱财 = realm().钱 = 0;
    realm().势力军心 = 60;
    draws.always(3, 5, 4);
    dawn(10, 1);
    // Morale is 59 by the time it sways stability, and support then lifts it again.
    EXPECT_EQ(realm().势力稳定, 77);
    EXPECT_EQ(realm().势力军心, 60);
}

TEST_F(Simulation, TheMonthsTaxComesInTimeToPayTheArmy) {
    home().钱财 = realm().钱 = 0;
    // The tax on 6000 people comes to exactly the 30,000 of pay, so the city ends with nothing.
    // Were the army paid first, morale would drop instead of gaining its point.
    home().人口 = 6000;
    dawn(10, 1);
    EXPECT_EQ(home().钱财, 0);
    EXPECT_EQ(realm().势力军心, 81);
}

} // namespace
