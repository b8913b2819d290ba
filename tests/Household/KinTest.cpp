// Visiting the members of the family, marrying, and raising sons.

#include "Household/FamilyFixture.h"

#include <limits>

namespace {

using testing::FieldsAre;

class Kin : public FamilyFixture {
protected:
    // Backs out first, so it can be called from whatever screen the last visit left open. The name
    // is tapped in the family list, so the member must be shown there.
    void visit(std::string_view name) {
        backOut();
        tap("家族");
        tap(name);
    }
};

// The relation decides the actions: talk is open to all three kinds tried, carrying on the line to
// the concubine, and training and renaming to the son. Absent relatives answer with a toast and
// their screen stays closed, which is why the next name can be tapped straight from the list.
TEST_F(Kin, EachRelationIsOfferedItsOwnActionsAndTheAbsentNone) {
    add(Relation::Wife, "孙琳", MemberStatus::Dead);
    add(Relation::Concubine, "李涵");
    add(Relation::Son, "林权");
    mother().状态 = MemberStatus::Imprisoned;
    tap("家族");
    EXPECT_THAT(screen(), HasSubstr("林氏"));
    EXPECT_THAT(rows(), ElementsAre("林承 | 40 | 父亲 | 100 | 自由", "赵静 | 40 | 母亲 | 100 | 监禁",
                                    "孙琳 | 20 | 夫人 | 0 | 逝世", "李涵 | 20 | 妾室 | 100 | 自由",
                                    "林权 | 20 | 儿子 | 100 | 自由"));
    tap("赵静");
    EXPECT_THAT(toasts(), ElementsAre("此亲人已被监禁！"));
    tap("孙琳");
    EXPECT_THAT(toasts(), ElementsAre("此亲人已逝世！"));

    const auto offersFor = [this](std::string_view name) {
        visit(name);
        return std::array{canTap("交流"), canTap("传承"), canTap("随机培养"), canTap("改名")};
    };
    EXPECT_THAT(offersFor("林承"), ElementsAre(true, false, false, false));
    EXPECT_THAT(offersFor("李涵"), ElementsAre(true, true, false, false));
    EXPECT_THAT(offersFor("林权"), ElementsAre(true, false, true, true));
}

TEST_F(Kin, TalkAndCompanySpendTheMonthsPoints) {
    // Enough for exactly two talks and two visits of company. Mood starts one short of 100 and
    // health three short, so both reach their cap while points are still being spent.
    household().互动点 = 4;
    player().心情值 = 99;
    mother().健康 = 97;
    visit("赵静");

    tap("交流");
    EXPECT_THAT(toasts(), ElementsAre("你与母亲交流了一番，心情值+1 互动点-1！"));
    // Mood is already 100, so this talk costs its point without raising it.
    tap("交流");
    EXPECT_EQ(player().心情值, 100);
    tap("陪伴");
    EXPECT_THAT(toasts(),
                ElementsAre("你陪伴在母亲身旁，母亲很是高兴，身体也好多了！母亲健康值+2 互动点-1！"));
    EXPECT_THAT(screen(), AllOf(HasSubstr("关系:母亲"), HasSubstr("健康值:99"), HasSubstr("互动点:1")));
    // Health goes from 99 to 100, not 101, and the last point is gone. All three actions are then
    // refused, the doctor even before asking for confirmation.
    tap("陪伴");
    for (const char* action : {"交流", "陪伴", "寻医"}) {
        tap(action);
        EXPECT_THAT(toasts(), ElementsAre("互动点数不足！")) << action;
    }
    back();
    EXPECT_THAT(rows(), Contains("赵静 | 40 | 母亲 | 100 | 自由"));
}

TEST_F(Kin, TheHouseholdPaysTheDoctor) {
    father().健康 = 50;
    // The fee is 20, so 39 pays for one visit and leaves 19, one short of a second. The refused
    // visit takes neither money nor a point and heals nothing.
    household().我的家族_钱财 = 39;
    visit("林承");
    tapAndConfirm("寻医");
    EXPECT_THAT(toasts(), ElementsAre("你请来了名医为其诊治！家族资产支出20铢 互动点-1 其健康值+20！"));
    tapAndConfirm("寻医");
    EXPECT_THAT(toasts(), ElementsAre("您的家族资产钱财不足！"));
    EXPECT_THAT(screen(), AllOf(HasSubstr("健康值:70"), HasSubstr("互动点:19"), HasSubstr("家族钱财:19铢")));
}

TEST_F(Kin, CarryingOnTheLineCostsHealthAndSometimesSucceeds) {
    const int wife = add(Relation::Wife, "孙琳");
    add(Relation::Concubine, "李涵");
    // Each attempt costs 2 health whether or not it succeeds. From 62 the second attempt starts at
    // 60, which is still allowed, and leaves 58, which is not.
    player().健康值 = 62;
    visit("孙琳");

    // Of the draws from 0 to 5, a 3 brings nothing and a 2 below brings a child. The second draw
    // range sets the length of the pregnancy in days.
    draws.next(0, 5, {3});
    tapAndConfirm("传承");
    EXPECT_THAT(household().怀孕列表, IsEmpty());
    draws.always(0, 5, 2);
    draws.always(300, 310, 310);
    tapAndConfirm("传承");
    EXPECT_THAT(toasts(), ElementsAre("传承完成，请您静候喜讯！健康值-2 互动点-1！"));
    EXPECT_THAT(household().怀孕列表, ElementsAre(FieldsAre(wife, 310)));
    tapAndConfirm("传承");
    EXPECT_THAT(toasts(), ElementsAre("其已有孕在身！"));

    // The concubine is not with child, so this refusal can only come from the player's health.
    visit("李涵");
    tapAndConfirm("传承");
    EXPECT_THAT(toasts(), ElementsAre("您的健康值低于60，无法传承！"));
    // Two attempts took 4 health and 2 points; the two refusals took nothing.
    EXPECT_THAT((std::array{player().健康值, household().互动点}), ElementsAre(58, 18));
    // Health is still too low here, yet the toast speaks of points, so the points are checked
    // first.
    household().互动点 = 0;
    tapAndConfirm("传承");
    EXPECT_THAT(toasts(), ElementsAre("您的互动点数不足！"));
}

TEST_F(Kin, ASonIsTrainedWhileThePointsLast) {
    add(Relation::Son, "林权");
    household().培养点 = 3;
    visit("林权");
    // A 1 trains wits and a 0 strength. The fourth lesson is refused for want of points, so three
    // draws are enough.
    draws.next(0, 1, {1, 1, 0});
    for (const char* toast : {"培养成功，其智谋+1，培养点-1！", "培养成功，其智谋+1，培养点-1！",
                              "培养成功，其武力+1，培养点-1！", "您的培养点不足！"}) {
        tap("随机培养");
        EXPECT_THAT(toasts(), ElementsAre(toast));
    }
    EXPECT_THAT(screen(), AllOf(HasSubstr("武力值:1"), HasSubstr("智谋值:2"), HasSubstr("培养点:0")));
}

TEST_F(Kin, ARenamedSonKeepsTheSurname) {
    add(Relation::Son, "林权");
    // Exactly the price of one new name. Only the given name is typed, and the surname 林 is put
    // before it.
    household().我的家族_钱财 = 200;
    visit("林权");
    tap("改名");
    type("大");
    tapAndConfirm("改名");
    EXPECT_THAT(screen(), AllOf(HasSubstr("林大"), HasSubstr("家族钱财:0铢")));

    tap("改名");
    // The household has no money left, yet the empty box is what gets reported: the input is
    // checked before the price.
    tapAndConfirm("改名");
    EXPECT_THAT(toasts(), ElementsAre("输入框不可为空！"));
    type("二");
    tapAndConfirm("改名");
    EXPECT_THAT(toasts(), ElementsAre("家族资产钱财不足！"));
    EXPECT_EQ(members().back().姓名, "林大");
}

using Marriage = FamilyFixture;

TEST_F(Marriage, OneWifeIsAllThereEverIs) {
    manage("娶妻");
    // Her surname and given name, then her age, lifespan and bride price, in this order.
    draws.next({{0, 88, 2}, {0, 29, 1}, {16, 18 + 2, 20}, {40, 75, 74}, {500, 1110, 1110}});
    tap("挑选");
    EXPECT_THAT(toasts(), ElementsAre("家族资产钱财-50铢！"));
    EXPECT_THAT(screen(), AllOf(HasSubstr("姓名:孙琳"), HasSubstr("年龄:20岁"), HasSubstr("聘礼:1110铢")));
    tap("聘娶");
    EXPECT_THAT(toasts(), ElementsAre("您聘娶了一名正妻，聘礼已从家族资产中支出！"));
    EXPECT_THAT(members().back(),
                FieldsAre(3, "孙琳", 20, 100, Relation::Wife, 74, MemberStatus::Free, 0, 0, 0, 0));
    // From 1300, the search took 50 and the bride price 1110.
    EXPECT_EQ(household().我的家族_钱财, 140);

    // A dead wife still counts, both for the refusal and in the number of wives on the screen.
    members().back().状态 = MemberStatus::Dead;
    manage("娶妻");
    EXPECT_THAT(toasts(), ElementsAre("您已经有一名正室了！"));
    EXPECT_THAT(screen(), HasSubstr("正妻:1人\r\n小妾:0人\r\n子嗣:0人"));
}

TEST_F(Marriage, ACandidateWaitsWhileTheMoneyIsFetched) {
    // Choosing a concubine costs 30, so this pays for one candidate and leaves nothing for her
    // price or another search.
    household().我的家族_钱财 = 30;
    manage("纳妾");
    draws.next({{0, 88, 3}, {0, 29, 2}, {16, 20, 16}});
    draws.always(30, 50, 30);
    draws.always(300, 850, 300);
    tap("挑选");
    tap("纳妾");
    EXPECT_THAT(toasts(), ElementsAre("家族资产钱财不足！"));
    back();
    // The refused search keeps the first candidate, who is still there at 300 铢 once the money has
    // been deposited.
    tap("挑选");
    EXPECT_THAT(toasts(), ElementsAre("家族资产钱财不足！"));
    back();

    tap("存取");
    type("300");
    tap("存入");
    back();
    tap("纳妾");
    tap("查看人选");
    EXPECT_THAT(screen(), HasSubstr("买妾之资:300铢"));
    tap("纳妾");
    EXPECT_EQ(household().我的家族_钱财, 0);
    tap("家族");
    EXPECT_THAT(rows(), Contains("李涵 | 16 | 妾室 | 100 | 自由"));
    EXPECT_EQ(members().back().生命值, 30);
}

TEST_F(Marriage, OnlyADrawnCandidateCanBeMarriedAndOnlyOnce) {
    // Calls the marriage step directly, so it can be tried when the screen offers no button for
    // it.
    const auto wed = [this](Match match) { run(ui::call(&JiaZuManager::最终纳娶妻妾, match)); };
    // Plenty of money, so no refusal below can be put down to the price. The calls come before
    // there is a candidate, for the wrong kind of match, and again after she has been married.
    household().我的家族_钱财 = 10'000;
    manage("纳妾");
    wed(Match::Concubine);
    tap("挑选");
    wed(Match::Wife);
    EXPECT_THAT(members(), SizeIs(2));

    tap("纳妾");
    wed(Match::Concubine);
    EXPECT_THAT(members(), SizeIs(3));
}

TEST_F(Marriage, ACandidateMayBeAsOldAsThePlayerAllows) {
    constexpr int kOldest = std::numeric_limits<int>::max();
    player().年龄 = kOldest;
    manage("纳妾");
    // The upper end of her age is normally the player's plus 2. At the largest int that sum would
    // overflow, so the range must end at the limit itself.
    draws.next({{0, 88, 3}, {0, 29, 2}, {16, kOldest, kOldest}});
    tap("挑选");
    EXPECT_THAT(screen(), HasSubstr(join("年龄:", kOldest, "岁")));
}

TEST_F(Marriage, ACandidateIsNotOnOfferAtTheNextVisit) {
    manage("娶妻");
    tap("挑选");
    // Leaving the household's management drops the candidate, whereas going back to its menu, as
    // in the test about fetching money, keeps her.
    backOut();
    manage("娶妻");
    EXPECT_FALSE(canTap("查看人选"));
}

} // namespace
