/*
 * Checks the career pages: office with its promotion and salary, noble rank with its fief, and the
 * character sheet with defection to another lord. Most cases place a value one short of a
 * threshold, expect the refusal, then reach it exactly and expect success. Monthly effects are
 * either run directly through the manager's own method or brought about by the dawn of the first
 * day. Fields are written straight into the player, household and faction, so a case can start at
 * a high grade or rank without climbing to it.
 */
#include "support/GameTest.h"

#include "Career/GuanZhiManager.h"
#include "Career/JueWeiData.h"
#include "Household/JiaZuManager.h"

namespace {

class Office : public GameTest {
protected:
    void openOffice() {
        tap("势力");
        tap("官职");
    }
};

TEST_F(Office, TakingOfficeNeedsFameThenMoney) {
    startGame();
    // Both values are one short. The first toast speaks of fame although the money is lacking too,
    // which fixes the order of the checks. Exactly 20 and exactly 100 are then enough, and the
    // purse ends empty.
    player().名望值 = 19;
    player().钱 = 99;
    openOffice();
    EXPECT_THAT(toasts(), ElementsAre("您没有官职，请先任职！"));
    EXPECT_FALSE(canTap("升迁"));
    tap("出任武官");
    EXPECT_THAT(toasts(), ElementsAre("您的名望值未达到20！"));
    player().名望值 = 20;
    tap("出任武官");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足100铢！"));

    player().钱 = 100;
    tap("出任武官");
    EXPECT_THAT(toasts(), ElementsAre("您成功任职！花费钱*100铢！"));
    EXPECT_THAT(screen(), HasSubstr("官职:帐下督"));
    EXPECT_FALSE(canTap("出任文官"));
    backOut();
    EXPECT_THAT(screen(), AllOf(HasSubstr("身份:官员"), HasSubstr("钱:0铢")));
}

TEST_F(Office, PromotionNeedsAllThreeValuesOfTheTrackAndSpendsNone) {
    startGame(kOfficial);
    PlayerData& me = player();
    openOffice();
    tap("升迁");
    for (const Track track : {Track::Civil, Track::Military}) {
        me.官职体系 = track;
        // Set back for the second track, so that each makes the last step, from 12 to 13.
        me.官职序号 = 12;
        const std::array values = track == Track::Civil ? std::array{&me.政绩值, &me.学识值, &me.聪慧值}
                                                        : std::array{&me.战功值, &me.武力值, &me.体力值};
        std::tie(*values[0], *values[1], *values[2]) = std::tuple(2400, 600, 240);
        // Takes one point from a single value while the other two suffice, and gives it back
        // afterwards. A check that overlooked any of the three would promote too early.
        for (int* value : values) {
            --*value;
            tap("请求升迁");
            EXPECT_THAT(toasts(), ElementsAre("您并未达成升迁条件"));
            ++*value;
        }
        tap("请求升迁");
        EXPECT_THAT(toasts(), ElementsAre("恭喜您升迁成功！"));
        EXPECT_EQ(*values[0], 2400);
    }
    tap("请求升迁");
    EXPECT_THAT(toasts(), ElementsAre("您已官居顶级，无法升级！"));
    back();
    EXPECT_THAT(screen(), HasSubstr("官职:大将军"));
}

TEST_F(Office, ResigningHalvesTheStandingsButIsDeniedToALord) {
    startGame(kOfficial);
    PlayerData& me = player();
    // Halves are cut towards zero: 7 gives 3, 1 gives 0 and -3 gives -1. The noble rank of 2 is
    // set to show that resigning leaves it alone.
    std::tie(me.名望值, me.功勋值, me.政绩值, me.战功值, me.爵位序号) = std::tuple(7, 10, 1, -3, 2);
    GuanZhiManager::Instance->官员待办事务 = 9;
    openOffice();
    // The refusal must change nothing. Had it halved the values already, the resignation below
    // would arrive at 1 and 2 instead of 3 and 5.
    me.身份体系 = Identity::Lord;
    tapAndConfirm("辞官");
    EXPECT_THAT(toasts(), ElementsAre("诸侯身份不可辞官！"));

    me.身份体系 = Identity::Official;
    tapAndConfirm("辞官");
    EXPECT_THAT((std::array{me.名望值, me.功勋值, me.政绩值, me.战功值}), ElementsAre(3, 5, 0, -1));
    EXPECT_EQ(GuanZhiManager::Instance->官员待办事务, 0);
    back();
    EXPECT_THAT(screen(), AllOf(HasSubstr("身份:百姓"), HasSubstr("官职:无"), HasSubstr("爵位:上造")));
}

TEST_F(Office, TheSalaryFollowsItsChannelAndIsChargedEvenToAnEmptyTreasury) {
    startGame(kOfficial);
    player().官职序号 = 13;
    player().钱 = household().我的家族_钱财 = household().我的家族_粮食 = 0;
    // With nothing in the treasury, the pay drives the balance below zero and is not withheld.
    playerFaction()->钱 = playerFaction()->粮 = 0;
    run(&GuanZhiManager::发放官职俸禄);
    EXPECT_EQ(household().我的家族_钱财, 1560);
    EXPECT_THAT(log(), HasSubstr("上月俸禄已经发放至家族资产，请注意查看！"));

    openOffice();
    // The button carries the present channel, and a tap switches to the next. From here money goes
    // to the purse while grain still goes to the family.
    tap("俸禄收取渠道\r\n家族资产");
    EXPECT_TRUE(canTap("俸禄收取渠道\r\n现钱族粮"));
    run(&GuanZhiManager::发放官职俸禄);
    EXPECT_EQ(player().钱, 1560);
    EXPECT_EQ(household().我的家族_钱财, 1560);
    // Two payments of 860 grain, both to the family. The treasury has likewise paid twice 1,560 in
    // money, hence the -3,120 below.
    EXPECT_EQ(household().我的家族_粮食, 1720);
    EXPECT_EQ(playerFaction()->钱, -3120);
    EXPECT_EQ(playerFaction()->粮, -1720);
}

TEST_F(Office, EachGradePaysMoreMoneyAndGrainThanTheOneBelow) {
    startGame(kOfficial);
    Amount money = 0;
    Amount grain = 0;
    for (int grade = 1; grade <= 13; ++grade) {
        player().官职序号 = grade;
        // Emptied for each grade, so that the balance afterwards is the pay of that grade alone
        // and can be compared with the one before.
        household().我的家族_钱财 = household().我的家族_粮食 = 0;
        run(&GuanZhiManager::发放官职俸禄);
        EXPECT_GT(household().我的家族_钱财, money) << grade;
        EXPECT_GT(household().我的家族_粮食, grain) << grade;
        money = household().我的家族_钱财;
        grain = household().我的家族_粮食;
    }
    // After the loop these hold the pay of grade 13, the same amounts as in the case above.
    EXPECT_EQ(money, 1560);
    EXPECT_EQ(grain, 860);
}

TEST_F(Office, EachMonthBringsSalaryAffairsAndMerit) {
    startGame(kOfficial);
    // Both the merit gained and the number of affairs come out as 2 through this pinned range.
    draws.always(1, 2, 2);
    household().我的家族_钱财 = 0;
    dawn(10, 1);
    EXPECT_EQ(household().我的家族_钱财, 260);
    EXPECT_EQ(player().政绩值, 2);
    EXPECT_THAT(log(), HasSubstr("您接到了主公派发的事务\r\n请前往【势力 - 事务】处理！"));
    tap("势力");
    tap("官员事务");
    EXPECT_THAT(screen(), HasSubstr("待办事务:2件"));
}

TEST_F(Office, AnEmperorHasNeitherOfficeNorRank) {
    startGame(kFounder);
    player().身份体系 = Identity::Emperor;
    openOffice();
    EXPECT_THAT(toasts(), ElementsAre("您是皇帝，无法打开此界面！"));
    tap("爵位");
    EXPECT_THAT(toasts(), ElementsAre("您是皇帝，不可打开此界面！"));
}

using Ranks = GameTest;

TEST_F(Ranks, EachRungAsksForFameAndMeritAndEnlargesTheFief) {
    struct Case {
        int rank;
        int fame;
        int merit;
        std::string toast;
        std::string label;
    };
    // The rungs where the reward or its wording changes. Fame needed is a hundred times the new
    // rank and merit half of that: from 14 to 15 it takes 1,500 and 750. The fief grows by 5
    // households up to there, by 10 on the next rung and by 100 from rank 20.
    const std::vector<Case> cases{
        {0, 100, 50, "恭喜您升爵成功，食邑增添5户！", "爵位:公士"},
        {14, 1500, 750, "恭喜您升爵成功，食邑增添5户！", "爵位:少上造"},
        {15, 1600, 800, "恭喜您升爵成功，食邑增添10户！", "爵位:大良造"},
        {20, 2100, 1050, "恭喜您升爵成功，食邑增添100户！", "爵位:乡侯"},
        {21, 2200, 1100, "恭喜您升爵成功！食邑增添100户！", "爵位:县侯"},
    };
    startGame();
    tap("势力");
    tap("爵位");
    for (const Case& rung : cases) {
        player().爵位序号 = rung.rank;
        // With 0 the fame suffices and the merit is one short; with 1 it is the other way round.
        // The second pass leaves the merit at its full value, so only the fame has to be restored
        // before the successful tap.
        for (const int lacking : {0, 1}) {
            player().名望值 = rung.fame - lacking;
            player().功勋值 = rung.merit - (1 - lacking);
            tap("升爵");
            EXPECT_THAT(toasts(), ElementsAre(join("您并未达成升爵条件\r\n条件:名望达到", rung.fame,
                                                   "点 功勋达到", rung.merit, "点")));
        }
        player().名望值 = rung.fame;
        tap("升爵");
        EXPECT_THAT(toasts(), ElementsAre(rung.toast));
        EXPECT_THAT(screen(), HasSubstr(rung.label));
    }
}

TEST_F(Ranks, TheWholeLadderEndsInTheNineBestowments) {
    startGame();
    player().名望值 = 2999;
    player().功勋值 = 3000;
    tap("势力");
    tap("爵位");
    // Twenty-four taps climb from no rank to king. The twenty-fifth asks for the nine bestowments
    // and fails, as fame is one short of 3,000.
    for (int tries = 0; tries < 25; ++tries)
        tap("升爵");
    EXPECT_THAT(toasts(), ElementsAre("您需达到名望3000 功勋3000方可加封九锡！"));
    EXPECT_THAT(screen(), AllOf(HasSubstr("爵位:王"), HasSubstr("食邑:1845户"), HasSubstr("殊遇:无")));

    ++player().名望值;
    tap("升爵");
    EXPECT_THAT(toasts(), ElementsAre("恭喜您加封九锡！食邑增添1000户！"));
    tap("升爵");
    EXPECT_THAT(toasts(), ElementsAre("您的爵位及殊遇已达到最高！"));
    EXPECT_THAT(screen(), AllOf(HasSubstr("食邑:2845户"), HasSubstr("殊遇:九锡")));
}

using CharacterSheet = GameTest;

TEST_F(CharacterSheet, ShowsEachValueUnderItsOwnName) {
    startGame({.faction = "刘备", .office = "文官", .province = "徐州", .background = "士族子弟"});
    PlayerData& me = player();
    // Gives every field a different number from 1 to 14, so that two values shown under each
    // other's labels cannot go unnoticed.
    for (int value = 1; int* field : {&me.健康值, &me.心情值, &me.名望值, &me.功勋值, &me.政绩值, &me.战功值,
                                      &me.武力值, &me.学识值, &me.体力值, &me.敏捷值, &me.聪慧值, &me.魅力值,
                                      &me.统治权, &JueWeiData::Instance->食邑户数})
        *field = value++;
    tap("角色");
    // Each label must fill a line of its own. Without the line breaks, 健康:1 would also be found in
    // 健康:12.
    for (const char* label :
         {"公元201年9月1日", "林远",      "字:子安", "身世:士族子弟", "祖籍:徐州", "年龄:18岁", "身份:官员",
          "钱:1500铢",       "势力:刘备", "爵位:无", "官职:羽林郎",   "状态:自由", "殊遇:无",   "健康:1",
          "心情:2",          "名望:3",    "功勋:4",  "政绩:5",        "战功:6",    "武力:7",    "学识:8",
          "体力:9",          "敏捷:10",   "聪慧:11", "魅力:12",       "统治权:13", "食邑:14户"})
        EXPECT_THAT(screen(), HasSubstr(join("\n", label, "\n")));
}

TEST_F(CharacterSheet, DefectionIsRefusedBeforeAnyVideo) {
    startGame(kOfficial);
    tap("角色");
    // An empty question shows that the refusal comes at once, before the player is asked to
    // confirm or to watch anything.
    const auto expectRefusal = [this](const char* toast) {
        tap("投奔");
        EXPECT_THAT(toasts(), ElementsAre(toast));
        EXPECT_EQ(question(), "");
    };
    expectRefusal("您已经在此势力了！");
    choose("孙权");
    findFaction(4)->势力存在 = false;
    expectRefusal("该势力已灭亡，无法投奔！");
    // The chosen faction is still fallen, yet the toast is now about the grade, and later about
    // being a lord. The conditions pile up, so each toast shows which check comes first.
    player().官职序号 = 4;
    expectRefusal("您的官职过高，无法投奔其他势力！");
    player().身份体系 = Identity::Lord;
    expectRefusal("您身为势力统治者，不可投奔其他势力！");
}

TEST_F(CharacterSheet, AWatchedVideoMovesTheDefectorToHisNewCapital) {
    startGame(kOfficial);
    // The highest grade that may still defect, since 4 is refused in the case above.
    player().官职序号 = 3;
    tap("角色");
    choose("公孙度");
    tapAndConfirm("投奔");
    skipVideo();
    // Skipping the video leaves him in his old faction, and the offer can be taken up again.
    EXPECT_EQ(player().势力序号, 1);

    tapAndConfirm("投奔");
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("您成功投奔其他势力！"));
    EXPECT_THAT(screen(),
                AllOf(HasSubstr("势力:公孙度"), HasSubstr("位置:广阳"), HasSubstr("官职:五官侍郎")));
}

TEST_F(CharacterSheet, ADefectorToAFactionWithoutACapitalStaysWhereHeIs) {
    startGame(kOfficial);
    const int where = player().我的位置;
    // Only an edited save holds a faction that stands without a capital.
    findFaction(10)->首府序号 = 0;
    player().官职序号 = 3;
    tap("角色");
    choose("公孙度");
    tapAndConfirm("投奔");
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("您成功投奔其他势力！"));
    EXPECT_EQ(player().势力序号, 10);
    // The change of faction goes through, but without a capital his location is kept. Saving and
    // loading then shows that the record stays readable.
    EXPECT_EQ(player().我的位置, where);
    save();
    relaunch();
    load();
    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
}

} // namespace
