/*
 * Fights for the sections of the Yangtze, from the form that mans a fleet to victory, defeat or
 * withdrawal. Ships come from the faction and marines from the garrison of its capital; both are
 * deducted on sailing, and what is left returns when the battle ends in victory or withdrawal. The
 * fixture opens the river view, joinBattle sends a fleet against an opponent of known size, and
 * fight plays one round with fixed losses.
 */
#include "support/GameTest.h"

namespace {

/// A lord with 25 warships and 70,000 marines, looking at the Yangtze.
class River : public GameTest {
protected:
    void SetUp() override {
        startGame(kFounder);
        ships() = 25;
        marines() = 70'000;
        tap("城池");
        tap("水域");
    }

    void sail(const std::string& shipCount, const std::string& crew) {
        type("至少1艘", shipCount);
        type("50至3000人", crew);
        tap("出战");
    }

    /// Twenty ships with 60,000 marines meet twenty-one with 42,000.
    void joinBattle() {
        tap("长江中游");
        draws.always(20, 50, 21);
        draws.always(2'000, 3'000, 2'000);
        sail("20", "3000");
    }

    /// One round. Each side loses from half the other's marines to all of them.
    void fight(Draw ourLoss, Draw theirLoss) {
        draws.next({ourLoss, theirLoss});
        tap("交战");
    }

    // Both helpers return references into the game data, so tests set the stocks and read them
    // back through the same call.
    static Amount& ships() { return playerFaction()->战船; }
    static Amount& marines() { return findCity(playerFaction()->首府序号)->水军; }
};

TEST_F(River, IsForRulersOnly) {
    player().身份体系 = Identity::Official;
    tap("长江上游");
    EXPECT_THAT(toasts(), ElementsAre("您不是皇帝或诸侯！"));
    EXPECT_FALSE(canTap("出战"));
}

TEST_F(River, AFleetMustBeMannedWithinWhatTheRealmHas) {
    // A row passes the checks above its own, which fixes their order: ships entered, least crew,
    // greatest crew, ships owned, marines owned. 26 ships are one too many, yet a bad crew is
    // reported first. 25 x 2801 is 70,025, just over the garrison, while 25 x 2800 takes it
    // exactly.
    tap("长江上游");
    for (const auto& [shipCount, crew, refusal] : std::initializer_list<std::array<const char*, 3>>{
             {"", "", "战船至少需1艘！"},
             {"0", "50", "战船至少需1艘！"},
             {"26", "", "水军至少需50人！"},
             {"26", "49", "水军至少需50人！"},
             {"26", "3001", "每艘战船不可超过3000人！"},
             {"26", "3000", "战船不足！"},
             {"25", "2801", "首府水军不足！"},
         }) {
        sail(shipCount, crew);
        EXPECT_THAT(toasts(), ElementsAre(refusal)) << shipCount << " x " << crew;
    }

    sail("25", "2800");
    EXPECT_TRUE(sees("我方水军:70000人"));
    EXPECT_EQ(ships(), 0);
    EXPECT_EQ(marines(), 0);
}

TEST_F(River, ACrewTooLargeToCountIsRefused) {
    // 4,000,000,000,000,000 ships with 3000 men need 12 x 10^18 marines, more than a signed 64-bit
    // number holds; a wrapped, negative total would pass as affordable.
    ships() = 4'000'000'000'000'000;
    tap("长江下游");
    sail("4000000000000000", "3000");
    EXPECT_THAT(toasts(), ElementsAre("首府水军不足！"));
    EXPECT_EQ(ships(), 4'000'000'000'000'000);
    EXPECT_EQ(marines(), 70'000);
}

TEST_F(River, AVictoryBringsBackShipsAndSurvivorsAndTakesTheSection) {
    joinBattle();
    // The fraction is dropped: 60,000 - 21,000 leaves 39,000. The enemy's range comes from our
    // 60,000 before that loss, so both sides strike with the strength they began the round with.
    draws.always(21'000, 42'000, 21'000.9);
    draws.always(30'000, 60'000, 30'001);
    tap("交战");
    EXPECT_THAT(screen(), AllOf(HasSubstr("敌方战船:21艘\n敌方水军:11999人"),
                                HasSubstr("我方战船:20艘\n我方水军:39000人")));
    // Half of 11,999 is rounded down to 5,999 for the lower bound. Our 39,000 cover the enemy's
    // remaining 11,999, which ends the battle.
    fight({5'999, 11'999, 5'999}, {19'500, 39'000, 39'000});

    EXPECT_THAT(toasts(), ElementsAre("双方发生了激战！", "我军战胜！"));
    EXPECT_EQ(ships(), 25);
    // 10,000 stayed at home and 33,001 survive.
    EXPECT_EQ(marines(), 70'000 - 21'000 - 5'999);
    EXPECT_THAT(screen(), AllOf(HasSubstr("长江上游控制权:【刘璋】"), HasSubstr("长江中游控制权:【林远】"),
                                HasSubstr("长江下游控制权:【孙权】")));
    tap("长江中游");
    EXPECT_THAT(toasts(), ElementsAre("您已控制长江中游！"));
}

TEST_F(River, WhenBothFleetsPerishItIsADefeatThatCostsAllThatSailed) {
    tap("长江中游");
    // Both sides bring 20 x 2000 = 40,000 marines and lose them in the same round.
    draws.next({{20, 50, 20}, {2'000, 3'000, 2'000}});
    sail("20", "2000");
    fight({20'000, 40'000, 40'000}, {20'000, 40'000, 40'000});

    EXPECT_THAT(toasts(), ElementsAre("双方发生了激战！", "我军战败！"));
    EXPECT_EQ(ships(), 5);
    EXPECT_EQ(marines(), 30'000);
    EXPECT_TRUE(sees("长江中游控制权:【刘表】"));
}

TEST_F(River, NoMarinesSailFromACapitalThatFellToday) {
    // 首府序号 still points to the city and its 70,000 marines are still there, but under another
    // owner they do not count.
    findCity(playerFaction()->首府序号)->归属势力 = FactionOf::刘表;
    tap("长江中游");
    sail("1", "50");
    EXPECT_THAT(toasts(), ElementsAre("首府水军不足！"));
}

TEST_F(River, TheOnlyWayOutOfABattleIsAWithdrawalThatReturnsWhatIsLeft) {
    joinBattle();
    fight({21'000, 42'000, 42'000}, {30'000, 60'000, 30'000});
    EXPECT_FALSE(back());
    wait(5s);
    EXPECT_EQ(today(), "公元201年9月1日") << "a new day would save the game without the fleet";

    tap("撤军");

    EXPECT_THAT(toasts(), ElementsAre("撤军成功！"));
    EXPECT_EQ(ships(), 25);
    // 18,000 of the 60,000 that sailed rejoin the 10,000 at home.
    EXPECT_EQ(marines(), 70'000 - 42'000);
    EXPECT_TRUE(sees("长江中游控制权:【刘表】"));
    EXPECT_FALSE(canTap("撤军"));
}

} // namespace
