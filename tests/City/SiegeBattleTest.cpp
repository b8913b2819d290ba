/*
 * Plays sieges from the march to the result: breaching the walls, storming the city, stratagems,
 * retreat, surrender and victory. The helpers muster an army through the real screens, so fee, war
 * chest, engines and commander have gone through the muster before the first blow. While the walls
 * stand, 组织攻城 plays a turn against them; once they are at zero, 攻击敌军 sets the armies on each
 * other. Tests fix the draws by range, then compare both armies, the capital, the target and the
 * faction's stocks with sums done by hand.
 */
#include "support/SiegeParty.h"

namespace {

constexpr int kWiseGeneral = 1212;

class SiegeBattle : public SiegeParty<GameTest> {
protected:
    /// With a war chest, and with 苟投突 (wits 87) over the infantry if anybody commands.
    void march(Troops troops, int rams, int catapults, bool commanded = true) {
        openMuster();
        draw(capital(), troops);
        takeEngines(rams, catapults);
        enlist("苟投突");
        tap("钱粮");
        for (const char* move : {"调集钱财", "调集粮食"}) {
            type("4321");
            tap(move);
        }
        back();
        tap("准备完成");
        if (commanded)
            appoint("步兵将军", "苟投突");
        tap("出征");
    }

    // Walls already at zero need no ram, hence the defaults of 0, and the tap on 组织攻城 leads on to
    // the assault.
    void marchOnBrokenWalls(Troops troops, int rams = 0, int catapults = 0) {
        target().城防值 = 0;
        march(troops, rams, catapults);
        tap("组织攻城");
    }

    void scheme(std::string_view stratagem) {
        tap("施计");
        tap(stratagem);
    }

    static Troops own() {
        return {siege().预参加步兵, siege().预参加弓兵, siege().预参加骑兵, siege().预参加水军};
    }
    static Troops enemy() { return {siege().敌军步兵, siege().敌军弓兵, siege().敌军骑兵, siege().敌军水军}; }

    /// The fee is gone, the war chest is back, and the armoury holds these engines.
    static void expectSettled(Amount rams, Amount catapults) {
        // The 4321 of money and of grain that march() took along must be back in full, so only the
        // fee of 800,000 is missing.
        EXPECT_THAT((std::array{realm().钱, realm().粮, realm().攻城车, realm().抛石机}),
                    ElementsAre(kMoney - 800'000, kGrain, rams, catapults));
    }
};

TEST_F(SiegeBattle, ABreachTurnRunsFromTheTowersToTheCatapults) {
    march({500, 400, 300, 0}, 2, 3);
    // Two towers stand here, so a draw costs double: the infantry loses 2 x 1 to them and 20 to
    // the archers, 500 to 478. The cavalry loses 2 x 10 + 11 and falls from 300 to 269.
    draws.next(1, 10, {1, 5, 10, 7});  // The towers, times one.
    draws.next(1, 20, {20, 1, 11, 3}); // Their archers.
    draws.next(1, 5, {5, 1, 2, 3});    // Ours.
    // The 0 wrecks one ram, but only after both have struck: 2 x 50 from the rams and 3 x 5 from
    // the catapults bring the walls from 1000 to 885.
    draws.next({{0, 9, 0}});           // A ram is wrecked.
    // Stones are drawn once per troop type, however many catapults there are. With our archers'
    // shots the enemy infantry loses 5 + 4 and stands at 991.
    draws.next(1, 4, {4, 3, 2, 1});    // The catapults.
    draws.next({{0, 9, 9}});           // None of them is wrecked.
    tap("组织攻城");

    EXPECT_EQ(
        siege().破防日志内容.text(),
        "\r\n您的军队遭到了敌方箭塔的打击！\r\n您的军队遭到了敌方弓兵的打击！\r\n我军弓兵打击了敌方守军！"
        "\r\n我军攻城车对敌军城防造成了100点伤害！\r\n敌军损毁了我们的一辆攻城车！"
        "\r\n我军抛石机对敌军城防造成了15点伤害！\r\n我军抛石机对敌军造成了打击！");
    EXPECT_THAT(screen(), AllOf(HasSubstr("目标城池:敌城"), HasSubstr("城防值:885"),
                                HasSubstr("攻城车:1辆\r\n抛石机:3架\r\n步兵:478人(苟投突)\r\n弓兵:389人(未设)"
                                          "\r\n骑兵:269人(未设)\r\n水军:0人(未设)"),
                                HasSubstr("步兵:991人\r\n弓兵:896人\r\n骑兵:796人\r\n水军:696人")));
}

TEST_F(SiegeBattle, EachBlowIsDrawnFromItsOwnRange) {
    for (const auto& [least, most] :
         {std::pair{1, 10}, {1, 20}, {1, 5}, {1, 4}, {0, 9}, {10, 20}, {800, 1050}, {950, 1250}, {500, 780}})
        draws.always(least, most, most);
    draws.always(0, 5, 0);
    // One ram and one catapult do 50 + 5, so a single turn brings these walls down exactly and the
    // assault can follow.
    target().城防值 = 55;
    march({5000, 4000, 3000, 2000}, 1, 1);
    scheme("策反");
    tap("组织攻城");
    tap("攻击敌军");
    // We gain 20 and lose 40 at the walls; they lose the 20, and 9 to arrows and stones.
    EXPECT_EQ(own(), (Troops{3930, 2730, 1730, 730}));
    EXPECT_EQ(enemy(), (Troops{191, 91, 0, 0}));
}

TEST_F(SiegeBattle, ArchersWhoFellToTheTowersDoNotShootBack) {
    target().弓兵 = 0;
    march({500, 2, 0, 0}, 1, 0);
    // Two towers at 1 apiece kill both archers before their turn to shoot, so the garrison stays
    // whole.
    draws.next(1, 10, {1, 1, 1, 1});
    draws.next({{0, 9, 1}});
    tap("组织攻城");
    EXPECT_EQ(own(), (Troops{498, 0, 0, 0}));
    EXPECT_EQ(enemy(), (Troops{1000, 0, 800, 700}));
}

TEST_F(SiegeBattle, AnEmptyCityShootsNothingAndFallsWithoutLosses) {
    station(target(), {});
    // Two turns of 50 are needed, and the second takes the last 10 without pushing the walls below
    // zero.
    target().城防值 = 60;
    // Without a career track no merit is awarded, and the victory is told in a prompt instead of a
    // toast.
    player().官职体系 = Track::None;
    march({100, 0, 0, 0}, 1, 0);
    draws.always(0, 9, 1);
    tap("组织攻城");
    tap("组织攻城");
    tap("攻击敌军");
    EXPECT_THAT(prompts(), ElementsAre("您率军赢得了敌城之战！"));
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_EQ(troopsOf(capital()), kHomeTroops);
    EXPECT_EQ(target().城防值, 0);
}

TEST_F(SiegeBattle, WithItsEnginesWreckedAnArmyCanOnlyRetreat) {
    target().弓兵 = target().箭塔数 = 0;
    march({500, 0, 0, 0}, 1, 1);
    draws.always(1, 4, 2);
    // The ram is wrecked on the first turn, the catapult survives it and is wrecked on the second.
    // They did 50 + 5 + 5 damage by then, hence 940, and the third turn has nothing left to strike
    // with.
    draws.next(0, 9, {0, 1, 0});
    for (int turn = 0; turn < 3; ++turn)
        tap("组织攻城");
    EXPECT_THAT(toasts(), ElementsAre("您的攻城器械已全部受损，我们只能撤军了！"));
    EXPECT_FALSE(back());

    tapAndConfirm("全军撤退");
    EXPECT_THAT(prompts(), ElementsAre("您率军撤退了！"));
    EXPECT_EQ(target().城防值, 940);
    EXPECT_EQ(troopsOf(target()), (Troops{996, 0, 796, 696}));
    EXPECT_EQ(troopsOf(capital()), kHomeTroops);
    expectSettled(3, 3);
}

TEST_F(SiegeBattle, ASpentArmyCanRetreatFromTheAssaultAndLosesItsEngines) {
    marchOnBrokenWalls({100, 0, 0, 0}, 2, 1);
    // The first assault costs the enemy 750 of each type and us the whole hundred, so the second
    // is refused and the garrison keeps 250, 150 and 50.
    draws.always(500, 780, 750);
    tap("攻击敌军");
    tap("攻击敌军");
    EXPECT_THAT(toasts(), ElementsAre("我军兵力不足进攻！"));
    EXPECT_FALSE(back());

    tapAndConfirm("全军撤退");
    EXPECT_EQ(troopsOf(target()), (Troops{250, 150, 50, 0}));
    EXPECT_NE(target().归属势力, kOwnFactionId);
    EXPECT_EQ(troopsOf(capital()), (Troops{8900, 8000, 7000, 6000}));
    // Two rams and one catapult are gone from the four of each kind, while the war chest still
    // returns.
    expectSettled(2, 3);
}

TEST_F(SiegeBattle, VictoryTakesTheCityAndBringsTheSurvivorsHome) {
    城池属性& city = target();
    // In single precision a fifth of this is 20,000,002.
    city.人口 = 100'000'005;
    city.钱财 = 1001;
    city.粮草 = 77;
    city.民心 = 3;
    city.繁荣值 = city.稳定值 = city.农业值 = 50;
    realm().势力稳定 = realm().势力民心 = realm().势力繁荣 = 2;
    realm().势力军心 = 99;
    player().战功值 = 10;
    marchOnBrokenWalls({5000, 4000, 3000, 1000}, 2, 1);

    // Losses larger than a force leave zero: 1000 marines against a draw of 1100, 700 enemy
    // marines against 780.
    draws.next({{800, 1050, 800}}); // The commanded infantry.
    draws.next(950, 1250, {950, 1250, 1100});
    draws.next(500, 780, {500, 780, 780, 780});
    tap("攻击敌军");
    EXPECT_THAT(screen(),
                AllOf(HasSubstr("步兵:4200人(苟投突)\r\n弓兵:3050人(未设)\r\n骑兵:1750人(未设)\r\n水军:0人"),
                      HasSubstr("步兵:500人\r\n弓兵:120人\r\n骑兵:20人\r\n水军:0人"),
                      HasSubstr("敌我双方皆死伤惨重！")));
    draws.next({{800, 1050, 1050}});
    draws.next(950, 1250, {1000, 1000, 1000});
    draws.next(500, 780, {500, 500, 500, 500});
    // The first three are subtracted and may lead below zero, as 2 - 3 = -1 shows. The fourth is
    // added to 势力军心, where 99 + 3 stops at 100.
    draws.next(1, 3, {1, 2, 3, 3}); // The realm.
    draws.next({{3, 7, 7}});        // Merit.
    tap("攻击敌军");

    EXPECT_THAT(toasts(), ElementsAre("主公，您赢得了此战！战功值+7"));
    EXPECT_EQ(player().战功值, 17);
    // Survivors join those who stayed: 4000 infantry at home and 5000 - 800 - 1050 from the field
    // make 7150.
    EXPECT_EQ(troopsOf(capital()), (Troops{7150, 6050, 4750, 5000}));
    expectSettled(kEngines, kEngines);
    EXPECT_THAT((std::array{realm().势力稳定, realm().势力民心, realm().势力繁荣, realm().势力军心}),
                ElementsAre(1, 0, -1, 100));
    EXPECT_EQ(troopsOf(city), Troops{});
    // An exact fifth would leave 80,000,004 people; the expected number holds the calculation to
    // single precision. Money and grain are halved and rounded down.
    EXPECT_THAT((std::array{city.人口, city.钱财, city.粮草}), ElementsAre(80'000'003, 500, 38));
    EXPECT_THAT((std::array{city.军心, city.民心, city.繁荣值, city.稳定值, city.农业值, city.太守序号}),
                ElementsAre(95, -2, 45, 45, 45, kPlayerId));
    dismissNotices();
    EXPECT_THAT(rows(), Contains("敌城 | 荆州 | 林远"));
    EXPECT_EQ(phone().audio.music, "cities");
}

TEST_F(SiegeBattle, ASurrenderHandsOverWallsAndGarrison) {
    player().官职体系 = Track::Civil;
    player().政绩值 = 0;
    march({500, 0, 0, 0}, 3, 2);
    // Wits of 87 give odds of 351 for a surrender, drawn as 0 to 350, and 0 succeeds.
    draws.always(0, 350, 0);
    draws.always(3, 7, 4);
    scheme("劝降");
    // On the civil track the reward goes to 政绩值 instead of 战功值.
    EXPECT_EQ(player().政绩值, 4);
    EXPECT_THAT((std::array{target().归属势力, target().城防值, target().箭塔数}),
                ElementsAre(kOwnFactionId, 1000, 2));
    EXPECT_EQ(troopsOf(target()), (Troops{1000, 900, 800, 700}));
    EXPECT_EQ(troopsOf(capital()), kHomeTroops);
    expectSettled(kEngines, kEngines);
}

TEST_F(SiegeBattle, ALureBleedsBothSides) {
    target().骑兵 = 2500;
    march({3000, 1500, 0, 0}, 1, 0);
    draws.next({{0, 5, 0}});
    // The first four draws hit our types, the last four theirs. Our 1500 archers cannot cover 2000
    // and drop to zero; the enemy's 2500 cavalry keeps 500.
    draws.next(1000, 2000, {1000, 2000, 1500, 1500, 1000, 1000, 2000, 1000});
    scheme("诱敌");
    EXPECT_EQ(own(), (Troops{2000, 0, 0, 0}));
    EXPECT_EQ(enemy(), (Troops{0, 0, 500, 0}));
    EXPECT_TRUE(sees("敌军中计了！"));
}

TEST_F(SiegeBattle, AnArmyLostToItsOwnLureCannotStormTheWalls) {
    march({100, 0, 0, 0}, 1, 0);
    // A lure that works still costs us at least 1000 per type, more than the hundred who marched.
    draws.next({{0, 5, 0}});
    scheme("诱敌");
    tap("组织攻城");
    EXPECT_THAT(toasts(), ElementsAre("我军兵力不足进攻！"));
    EXPECT_TRUE(sees("城防值:1000"));
}

TEST_F(SiegeBattle, DefectorsComeOnlyFromTypesOfMoreThanTwenty) {
    // 21 men are just enough for 20 to defect, 20 are not. The types left out use up no draw, so
    // the second amount goes to the marines, who join us although none marched.
    station(target(), {21, 20, 0, 300});
    march({100, 0, 0, 0}, 1, 0);
    draws.next({{0, 5, 0}, {10, 20, 20}, {10, 20, 10}});
    scheme("策反");
    EXPECT_EQ(own(), (Troops{120, 0, 0, 10}));
    EXPECT_EQ(enemy(), (Troops{1, 20, 0, 290}));
}

TEST_F(SiegeBattle, EachMarchHasOneStratagemAndItTakesACommander) {
    // Enough for the fee of both marches.
    realm().钱 = 9'000'000;
    march({100, 0, 0, 0}, 1, 0);
    draws.next({{0, 5, 1}});
    scheme("策反");
    EXPECT_TRUE(sees("策反失败！我军计谋次数用尽！"));
    EXPECT_FALSE(canTap("施计"));
    tapAndConfirm("全军撤退");
    dismissNotices();

    march({100, 0, 0, 0}, 1, 0, false);
    EXPECT_FALSE(sees("策反失败"));
    // Being refused for want of a commander does not spend the stratagem: after leaving the menu,
    // 施计 can still be tapped.
    scheme("诱敌");
    EXPECT_THAT(toasts(), ElementsAre("您没有统兵的将军，无法施计！"));
    back();
    EXPECT_TRUE(canTap("施计"));
}

TEST_F(SiegeBattle, TheOddsFollowTheWisestCommander) {
    march({100, 0, 0, 0}, 1, 0);
    // A second, duller commander, so that an average or the last post checked would give other
    // odds than the highest wits.
    siege().水军将军序号 = 1211; // Wits 11.
    // The rows stand on both sides of each limit: 50, 70, 80, 90 and 100. The number is the count
    // of possible draws, one of which succeeds, so lower is better for the player.
    const std::initializer_list<std::array<int, 3>> cases{
        {1, 21, 491}, {50, 21, 491}, {51, 16, 451}, {70, 16, 451}, {71, 11, 401}, {80, 11, 401},
        {81, 6, 351}, {90, 6, 351},  {91, 4, 301},  {100, 4, 301}, {101, 2, 81},
    };
    for (const auto& [wits, trick, surrender] : cases) {
        findGeneral(kWiseGeneral)->智谋值 = wits;
        EXPECT_EQ(siege().oddsOf(Stratagem::LureOut), trick) << wits;
        EXPECT_EQ(siege().oddsOf(Stratagem::PersuadeToSurrender), surrender) << wits;
    }
}

} // namespace
