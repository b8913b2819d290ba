/*
 * Drives the dated historical events and checks the map they leave behind: who owns and governs a
 * city, where the winner's capital stands and what is announced. A test fixes the coin tosses,
 * shapes the world and then asks for one date at a time. Events build on earlier results, so the
 * long run moves forward in time, while the other tests arrange owners and capitals themselves.
 */
#include "support/GameTest.h"

#include "Core/Lookup.h"
#include "Faction/LishiManager.h"
#include "Faction/ShiLiManager.h"

namespace {

constexpr int kNanJun = 1078;
// A city number. The 1091 expected as a governor further down is a general's number, that of 刘备.
constexpr int kHanZhong = 1091;
constexpr int kShuJun = 1094;

class History : public GameTest {
protected:
    void SetUp() override { startGame(); }

    /// The news of a day.
    Texts on(int year, int month, int day) {
        // Sets the clock and runs the event check alone, so nothing else that a new day brings can
        // add prompts or change owners.
        TimeManager& time = *TimeManager::Instance;
        std::tie(time.年, time.月, time.日) = std::tuple(year, month, day);
        run(&LishiManager::判断历史事件);
        return prompts();
    }

    static bool hasNothingLeft(int factionId) {
        return firstCityOf(factionId) == 0 && !findBy(generals(), &武将属性::归属势力, factionId);
    }

    static std::vector<int> ownerAndGovernor(int cityId) {
        return {findCity(cityId)->归属势力, findCity(cityId)->太守序号};
    }

    static 势力属性& liuBei() { return *findFaction(FactionOf::刘备); }
};

TEST_F(History, RunsItsCourseWhenEveryTossSucceeds) {
    draws.always(0, 1, 0);
    势力属性& liuBiao = *findFaction(FactionOf::刘表);
    // The amounts share no digit position, so the totals 301 and 4020 show which treasuries were
    // added.
    std::tie(liuBei().钱, liuBei().粮, liuBiao.钱, liuBiao.粮) = std::tuple(1, 20, 300, 4000);
    // This governor is expected to keep his post and change sides with the city, while 南郡 goes to
    // the winner's leader.
    findCity(1079)->太守序号 = 1165;

    EXPECT_THAT(on(208, 8, 2), ElementsAre(HasSubstr("刘备成为了新的荆州牧")));
    EXPECT_TRUE(hasNothingLeft(FactionOf::刘表));
    EXPECT_THAT(ownerAndGovernor(kNanJun), ElementsAre(FactionOf::刘备, 1091));
    EXPECT_THAT(ownerAndGovernor(1079), ElementsAre(FactionOf::刘备, 1165));
    EXPECT_EQ(findGeneral(1165)->归属势力, FactionOf::刘备);
    EXPECT_EQ(liuBei().首府序号, kNanJun);

    EXPECT_THAT(on(210, 8, 10), ElementsAre("士燮归顺了孙权！"));
    EXPECT_TRUE(hasNothingLeft(FactionOf::士燮));
    EXPECT_THAT(ownerAndGovernor(1090), ElementsAre(FactionOf::孙权, 1092));

    EXPECT_THAT(on(214, 6, 5), ElementsAre(HasSubstr("刘备吞并了刘璋所有城池")));
    EXPECT_TRUE(hasNothingLeft(FactionOf::刘璋));
    EXPECT_THAT(ownerAndGovernor(kShuJun), ElementsAre(FactionOf::刘备, 1091));
    EXPECT_EQ(liuBei().首府序号, kShuJun);
    // Only 刘表 left him a treasury.
    EXPECT_THAT((std::vector{liuBei().钱, liuBei().粮, liuBiao.钱}), ElementsAre(301, 4020, 300));

    EXPECT_THAT(on(215, 6, 8), ElementsAre("张鲁归顺了曹操！"));
    EXPECT_TRUE(hasNothingLeft(FactionOf::张鲁));
    EXPECT_THAT(ownerAndGovernor(kHanZhong), ElementsAre(FactionOf::曹操, 1001));

    EXPECT_THAT(on(219, 5, 10), ElementsAre("刘备占据了汉中！"));
    EXPECT_THAT(ownerAndGovernor(kHanZhong), ElementsAre(FactionOf::刘备, 1091));

    // Only cities still held by 刘备 may change hands in the next event, so this one has to stay
    // with 曹操.
    findCity(1083)->归属势力 = FactionOf::曹操;
    EXPECT_THAT(on(219, 11, 10), ElementsAre("孙权袭取了刘备的荆州！"));
    EXPECT_THAT(ownerAndGovernor(1077), ElementsAre(FactionOf::孙权, 1092));
    EXPECT_EQ(findCity(1083)->归属势力, FactionOf::曹操);
    EXPECT_EQ(ShiLiManager::返回占领城池数量(FactionOf::刘备), 9);
}

TEST_F(History, TheCitiesThatAnEventGivesAreGovernedByWhoeverLeadsTheWinner) {
    // An edited save: 刘备 has left the roster, and another of his generals leads his faction.
    constexpr int kLiuBei = 1091;
    // Copies the number out before the erase below, which would invalidate an iterator or
    // reference. Governor posts and leadership must then move to him, or the save would name a
    // general who is gone.
    const int successor = std::ranges::find_if(generals(), [](const 武将属性& general) {
                              return general.归属势力 == FactionOf::刘备 && general.武将序号 != kLiuBei;
                          })->武将序号;
    std::erase_if(generals(), [](const 武将属性& general) { return general.武将序号 == kLiuBei; });
    for (城池属性& city : cities())
        if (city.太守序号 == kLiuBei)
            city.太守序号 = successor;
    liuBei().领导序号 = successor;
    save();
    relaunch();
    load();
    ASSERT_THAT(toasts(), ElementsAre("存档读取成功！"));

    draws.always(0, 1, 0);
    EXPECT_THAT(on(214, 6, 5), ElementsAre(HasSubstr("刘备吞并了刘璋所有城池")));
    EXPECT_THAT(ownerAndGovernor(kShuJun), ElementsAre(FactionOf::刘备, successor));
    dismissNotices();
    save();
    relaunch();
    load();
    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
}

TEST_F(History, OnlyLiuBeisRefusalMakesNews) {
    // A toss of 1 is a failure. Each of the two dates uses one, and the second passes in silence.
    draws.next(0, 1, {1, 1});
    EXPECT_THAT(on(208, 8, 2), ElementsAre("听闻：刘表欲将荆州交托予刘备管理，刘备拒绝了...."));
    EXPECT_THAT(on(210, 8, 10), IsEmpty());
    EXPECT_EQ(findCity(kNanJun)->归属势力, FactionOf::刘表);
    EXPECT_EQ(findCity(1090)->归属势力, FactionOf::士燮);
}

TEST_F(History, PassesByWhenTheWorldHasGoneAnotherWay) {
    // One toss, which only the last event gets.
    draws.next(0, 1, {0});
    EXPECT_THAT(on(209, 8, 2), IsEmpty());
    findFaction(FactionOf::刘表)->势力存在 = false;
    EXPECT_THAT(on(208, 8, 2), IsEmpty());

    liuBei().首府序号 = kShuJun;
    EXPECT_THAT(on(219, 5, 10), IsEmpty());
    EXPECT_THAT(on(219, 11, 10), IsEmpty());

    // Turns the situation round: 刘备 now holds 南郡 and 曹操 holds 汉中, but the capital is no longer 蜀郡,
    // and both events must still stay away.
    liuBei().首府序号 = kNanJun;
    findCity(kNanJun)->归属势力 = FactionOf::刘备;
    findCity(kHanZhong)->归属势力 = FactionOf::曹操;
    EXPECT_THAT(on(219, 5, 10), IsEmpty());
    EXPECT_THAT(on(219, 11, 10), IsEmpty());

    findFaction(FactionOf::孙权)->势力存在 = false;
    EXPECT_THAT(on(210, 8, 10), IsEmpty());

    EXPECT_THAT(on(215, 6, 8), ElementsAre("张鲁归顺了曹操！"));
}

TEST_F(History, LeavesThePlayerHisCityAndTheLoserFallsTheSameDay) {
    findCity(kNanJun)->归属势力 = kOwnFactionId;
    // dawn() is given just month and day, so the year is set first. It plays the whole day, which
    // lets the emptied faction fall at once.
    TimeManager::Instance->年 = 208;
    draws.always(0, 1, 0);
    dawn(8, 2);
    EXPECT_THAT(prompts(), ElementsAre(HasSubstr("刘备接受了"), "【势力·刘表】从此不复存在了！"));
    EXPECT_EQ(findCity(kNanJun)->归属势力, kOwnFactionId);
    EXPECT_EQ(liuBei().首府序号, 1077);
}

} // namespace
