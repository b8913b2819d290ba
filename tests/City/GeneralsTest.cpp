/*
 * Exercises the list of generals and the actions on one general's page: gifts, contests,
 * persuasion and yearly growth. The fixture leaves 郭嘉's page open, so a test sets the player's and
 * his values first and taps an action afterwards. Where chance decides, the draw for a given range
 * is fixed beforehand, and the result is read from toasts, prompts, the page or the data itself.
 */
#include "support/GameTest.h"

#include "City/LordManager.h"

namespace {

constexpr int kGuoJia = 1002;

/// A founder in front of 郭嘉, who serves 曹操 with 20 martial and 95 wits.
class Generals : public GameTest {
protected:
    void SetUp() override {
        startGame(kFounder);
        tap("武将");
        tap("郭嘉");
    }

    // Only for use once the gift panel is open, since it types into that panel's field.
    void give(const std::string& gifts) {
        type(gifts);
        tapAndConfirm("赠送");
    }

    static 武将属性& guoJia() { return *findGeneral(kGuoJia); }
};

TEST_F(Generals, AreListedByFactionWithTheirCondition) {
    EXPECT_THAT(screen(), AllOf(HasSubstr("郭嘉\n"), HasSubstr("武力值:20"), HasSubstr("智谋值:95"),
                                HasSubstr("关系值:0"), HasSubstr("势力:曹操")));
    back();
    EXPECT_THAT(rows(), SizeIs(generals().size()));

    int id = kGuoJia;
    // The lives stand on both sides of each limit: 100 is 良好, 99 to 70 小伤, 69 to 30 轻伤, 29 to 1 重伤
    // and 0 逝世.
    for (const int life : {100, 99, 70, 69, 30, 29, 1, 0}) {
        *findGeneral(id) = {id, "某", 1, 2, life, kOwnFactionId};
        ++id;
    }
    // The loop overwrote 1002 to 1009 and left id at 1010, so 1010 and lower numbers stay. The two
    // rows under 曹操 further down come from those not overwritten.
    std::erase_if(generals(), [id](const 武将属性& general) { return general.武将序号 > id; });
    choose("自立势力");
    const auto is = [](const char* condition) { return join("某 | 1 | 2 | 林远 | ", condition); };
    EXPECT_THAT(rows(), ElementsAre(is("良好"), is("小伤"), is("小伤"), is("轻伤"), is("轻伤"), is("重伤"),
                                    is("重伤"), is("逝世")));
    choose("曹操");
    EXPECT_THAT(rows(), ElementsAre("曹操 | 66 | 90 | 曹操 | 良好", "毛玠 | 18 | 75 | 曹操 | 良好"));
}

TEST_F(Generals, GiftsBuyRelationUpToAHundred) {
    // A gift costs 2000. Four cost 8000, which 5999 cannot pay, so money is checked before the
    // limit; with 8000 in hand the same four fail because 97 + 4 exceeds 100.
    guoJia().与玩家关系 = 97;
    player().钱 = 5'999;
    tap("赠送礼品");
    give("4");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足！"));
    player().钱 = 8'000;
    give("4");
    EXPECT_THAT(toasts(), ElementsAre("您无需送这么多的礼物！\r\n关系值上限为100！"));
    EXPECT_EQ(player().钱, 8'000);

    type("3");
    tap("赠送");
    EXPECT_EQ(question(), "您确定要花费钱*6000赠送礼品*3给对方吗？\r\n【这将提升关系值*3】");
    tap("确定");
    EXPECT_THAT(toasts(), ElementsAre("赠送礼品成功！钱-6000铢，关系值+3！"));
    EXPECT_TRUE(sees("关系值:100"));

    give("1");
    EXPECT_THAT(toasts(), ElementsAre("您与对方的关系值已经达到100！"));
    EXPECT_EQ(player().钱, 2'000);
}

// 4611686018427388 is the smallest count whose price, at 2000 each, no longer fits a signed 64-bit
// number. A wrapped product would be negative and look affordable, so the refusal has to come
// without relying on it.
TEST_F(Generals, AGiftOfNothingOrOfAnOverflowingPriceIsRefused) {
    player().钱 = 10'000;
    tap("赠送礼品");
    for (const auto& [typed, refusal] : {std::pair{"", "请输入数值！"},
                                         {"0", "请输入数值！"},
                                         {"4611686018427388", "您的钱不足！"},
                                         {"9223372036854775807", "您的钱不足！"}}) {
        type(typed);
        // give() would confirm a question if one came up; the plain tap leaves it standing for the
        // check below.
        tap("赠送");
        EXPECT_THAT(toasts(), ElementsAre(refusal)) << typed;
        EXPECT_EQ(question(), "");
    }
    EXPECT_EQ(player().钱, 10'000);
    EXPECT_EQ(guoJia().与玩家关系, 0);
}

TEST_F(Generals, ARulersGiftIsPaidInFullEvenWhenItsPointsAreLost) {
    guoJia().与玩家关系 = 97;
    // A ruler's gift costs 8,000,000, so this pays for two and leaves 7,999,999, one short of a
    // third.
    playerFaction()->钱 = 23'999'999;
    draws.next(1, 3, {2, 3});
    tapAndConfirm("势力赠礼");
    EXPECT_TRUE(sees("关系值:99"));
    // The draw of 3 is announced in full although the relation can only rise from 99 to 100.
    tapAndConfirm("势力赠礼");
    EXPECT_THAT(toasts(), ElementsAre("成功提升关系值*3点！"));
    EXPECT_TRUE(sees("关系值:100"));
    tapAndConfirm("势力赠礼");
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));

    // With the one coin added the price is met exactly, and it is taken even though the relation
    // is already at 100.
    playerFaction()->钱 += 1;
    tapAndConfirm("势力赠礼");
    EXPECT_EQ(playerFaction()->钱, 0);
    EXPECT_EQ(guoJia().与玩家关系, 100);

    player().身份体系 = Identity::Official;
    tap("势力赠礼");
    EXPECT_THAT(toasts(), ElementsAre("您不是诸侯或皇帝！"));
}

TEST_F(Generals, WinEveryContestThatIsTied) {
    const auto outcomeOf = [this](const char* contest) {
        tapAndConfirm(contest);
        // The text is copied here because the notices are dismissed before it is returned.
        const std::string outcome = prompts().at(0);
        dismissNotices();
        return outcome;
    };
    // 20 against 20 is lost and 96 against 95 is won; the second half swaps the tie over to wits.
    player().武力值 = 20;
    player().学识值 = 96;
    EXPECT_EQ(outcomeOf("切磋武艺"), "郭嘉一拳便将您击倒在地！");
    EXPECT_EQ(outcomeOf("比拼智谋"), "您与郭嘉舌战了一番，郭嘉甘拜下风！");
    player().武力值 = 21;
    player().学识值 = 95;
    EXPECT_EQ(outcomeOf("切磋武艺"), "您一拳便将郭嘉击倒在地！");
    EXPECT_EQ(outcomeOf("比拼智谋"), "您与郭嘉舌战了一番，您甘拜下风！");
}

// Earlier obstacles are left in place, so the toasts also fix the order of the checks: same
// faction first, then leadership, then relation. Leading a faction that no longer exists still
// counts.
TEST_F(Generals, OnlyAFriendWhoServesAnotherCanBePersuaded) {
    guoJia().与玩家关系 = 99;
    tapAndConfirm("游说归顺");
    EXPECT_THAT(toasts(), ElementsAre("双方关系值不足100！"));

    findFaction(2)->领导序号 = kGuoJia;
    findFaction(2)->势力存在 = false;
    tapAndConfirm("游说归顺");
    EXPECT_THAT(toasts(), ElementsAre("对方为其势力领导者，不可对其进行游说！"));

    guoJia().归属势力 = kOwnFactionId;
    tapAndConfirm("游说归顺");
    EXPECT_THAT(toasts(), ElementsAre("对方与您已经在同一个势力了！"));
}

TEST_F(Generals, GreatCharmReplacesTheDrawOfAPersuasion) {
    // In either range 0 means success. At 200 charm the draw comes from 0 to 7 and gives 7, a
    // failure; at 199 it comes from 0 to 10 and gives 0.
    draws.always(0, 10, 0);
    draws.always(0, 7, 7);
    guoJia().与玩家关系 = 100;
    player().魅力值 = 200;
    tapAndConfirm("游说归顺");
    EXPECT_THAT(toasts(), ElementsAre("游说失败！双方关系值-5"));
    EXPECT_THAT(screen(), AllOf(HasSubstr("关系值:95"), HasSubstr("势力:曹操")));

    guoJia().与玩家关系 = 100;
    player().魅力值 = 199;
    tapAndConfirm("游说归顺");
    EXPECT_TRUE(sees("势力:林远"));
}

TEST_F(Generals, APersuadedGovernorBringsHisCitiesToTheFactionThatThePlayerServes) {
    player().身份体系 = Identity::Official;
    // Faction 3 is not the player's own foundation, so the test tells the faction he serves from
    // kOwnFactionId.
    player().势力序号 = 3;
    // 郭嘉 governs 1002 and 1005 and nobody governs the rest; 1003, between them, must stay with
    // faction 1.
    for (城池属性& city : cities())
        city.太守序号 = city.城池序号 == 1002 || city.城池序号 == 1005 ? kGuoJia : 0;
    guoJia().与玩家关系 = 100;
    draws.next(0, 10, {0});

    tapAndConfirm("游说归顺");

    EXPECT_THAT(toasts(), ElementsAre("游说成功！对方以及对方所管城池归顺了你的势力！"));
    EXPECT_EQ(findCity(1002)->归属势力, 3);
    EXPECT_EQ(findCity(1003)->归属势力, 1);
    EXPECT_EQ(findCity(1005)->归属势力, 3);
    EXPECT_EQ(findCity(1005)->太守序号, kGuoJia);
    EXPECT_EQ(guoJia().位置, 1005);
    back();
    EXPECT_THAT(rows(), Contains("郭嘉 | 20 | 95 | 刘备 | 良好"));
}

TEST_F(Generals, GrowOnNewYearsDayUntilTheirYearsOfGrowthAreSpent) {
    backOut();
    // One growth is left. The first of December must not spend it; New Year's Day does and adds 2
    // to both values, so the direct call at the end changes nothing.
    LordData::Instance->武将数值增长次数 = 1;
    draws.always(1, 2, 2);
    dawn(12, 1);
    EXPECT_EQ(guoJia().武力值, 20);
    dawn(1, 1);
    EXPECT_EQ(guoJia().武力值, 22);
    EXPECT_EQ(guoJia().智谋值, 97);
    run(&LordManager::武将自动增长数值);
    EXPECT_EQ(guoJia().武力值, 22);
}

} // namespace
