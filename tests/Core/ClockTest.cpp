/*
 * Checks how the date runs, what holds it, and what the turn of a month or year sets off. At
 * normal speed a day lasts one second, so waits in seconds read as days. Tests of monthly and
 * yearly rules jump to a date and then read the player's values and the log.
 */
#include "support/GameTest.h"

#include "Career/JueWeiData.h"
#include "Core/GameUIManager.h"
#include "Core/TiShiManager.h"
#include "Household/JiaZuManager.h"

namespace {

class Clock : public GameTest {
protected:
    void SetUp() override { startGame(); }

    static std::string dateLine() { return TimeManager::Instance->游戏主界面_时间显示.text(); }
};

TEST_F(Clock, RollsThroughMonthsAndYearsWithoutLeapDays) {
    struct Case {
        int year;
        int month;
        int day;
        std::string next;
    };
    const std::vector<Case> cases{
        {202, 1, 30, "公元202年1月31日\r\n春"}, {202, 1, 31, "公元202年2月1日\r\n春"},
        {204, 2, 28, "公元204年3月1日\r\n春"},  {204, 4, 30, "公元204年5月1日\r\n夏"},
        {204, 8, 31, "公元204年9月1日\r\n秋"},  {204, 11, 30, "公元204年12月1日\r\n冬"},
        {204, 12, 31, "公元205年1月1日\r\n春"},
    };
    TimeManager& time = *TimeManager::Instance;
    for (const Case& eve : cases) {
        // Sets the clock to the eve directly, so each case stands alone and takes a single day.
        std::tie(time.年, time.月, time.日) = std::tie(eve.year, eve.month, eve.day);
        passDays(1);
        EXPECT_EQ(dateLine(), eve.next + "\r\n进行中");
    }
}

TEST_F(Clock, ATapOnTheDatePausesAndResumes) {
    wait(2s);
    tap("公元201年9月3日");
    wait(5s);
    EXPECT_EQ(dateLine(), "公元201年9月3日\r\n秋\r\n暂停中");
    tap("暂停中");
    wait(1s);
    EXPECT_EQ(dateLine(), "公元201年9月4日\r\n秋\r\n进行中");
}

TEST_F(Clock, PanelsPromptsAndDialogsHoldTheDateButToastsDoNot) {
    std::vector<ui::Action> holders{
        [] { GameUIManager::系统提示("news"); },
        [] { TiShiManager::打开提示("question", {}); },
    };
    for (const char* entry :
         {"角色", "势力", "城池", "武将", "家族", "百业", "贸易", "行动", "集市", "点卯", "成就", "设置"})
        holders.emplace_back([this, entry] { tap(entry); });
    for (const ui::Action& hold : holders) {
        // Each of the fourteen rounds lets a day pass, so without this reset the loop would run on
        // to the 15th.
        TimeManager::Instance->日 = 1; // Well before the supplies of the 15th.
        const std::string before = today();
        hold();
        wait(3s);
        EXPECT_EQ(dateLine(), before + "\r\n秋\r\n暂停中");
        back();
        run([] { GameUIManager::弹出提示("toast"); });
        wait(1s);
        // Proves two things at once: going back released the date, and the toast did not hold it.
        EXPECT_NE(today(), before);
    }
}

TEST_F(Clock, DoubleSpeedNeedsItsUnlockAndEndsWithALoad) {
    tap("设置");
    tap("游戏速度");
    EXPECT_THAT(toasts(), ElementsAre("您本存档没有获得倍速权限！"));

    TimeManager::Instance->是否拥有倍速 = true;
    tap("游戏速度\r\n1.0x");
    EXPECT_THAT(toasts(), ElementsAre("您成功切换至2倍速！"));
    back();
    // Two seconds at double speed are four days, from the 1st to the 5th.
    wait(2s);
    EXPECT_EQ(today(), "公元201年9月5日");

    save();
    tap("设置");
    tapAndConfirm("返回主界面");
    dismissNotices();
    wait(5s);
    EXPECT_EQ(today(), "公元201年9月5日");
    load();
    // Two seconds now give two days, from the 5th to the 7th: the speed fell back to normal, while
    // the unlock came back with the save.
    wait(2s);
    EXPECT_EQ(today(), "公元201年9月7日");
    EXPECT_TRUE(TimeManager::Instance->是否拥有倍速);
}

TEST_F(Clock, EachMonthCostsHealthAndMoreInALowMood) {
    const std::string warning = "您的身体较为虚弱，健康值较低，请及时医治！";
    player().健康值 = 42;
    // One below the limit of a low mood: the month takes 11, from 42 to 31. At 20 it takes 10,
    // from 31 to 21, and 21 brings no warning yet.
    player().心情值 = 19;
    dawn(10, 1);
    EXPECT_EQ(player().健康值, 31);

    player().心情值 = 20;
    dawn(11, 1);
    EXPECT_EQ(player().健康值, 21);
    EXPECT_THAT(log(), Not(HasSubstr(warning)));

    player().健康值 = 30;
    player().生命值 = 5;
    dawn(12, 1);
    EXPECT_THAT(toasts(), Contains(warning));
    EXPECT_THAT(log(), AllOf(StartsWith("公元201年12月\r\n"), HasSubstr(warning), HasSubstr("一年不如一年")));
}

TEST_F(Clock, NewYearBringsMeritToAnOfficeHolderAndRenewsRecruiting) {
    // Pins the yearly merit to 6, the top of its range, so the log and the total can be compared
    // exactly.
    draws.always(4, 6, 6);
    ShiLiData::Instance->玩家可征兵次数 = 1;
    player().官职序号 = 1;
    dawn(12, 1);
    EXPECT_EQ(player().功勋值, 0);
    EXPECT_EQ(ShiLiData::Instance->玩家可征兵次数, 1);

    dawn(1, 1);
    EXPECT_THAT(log(), HasSubstr("您上一年表现良好，功勋值6！"));
    EXPECT_EQ(ShiLiData::Instance->玩家可征兵次数, 5);

    // Without an office the next new year adds nothing, and the merit stays at 6.
    player().官职序号 = 0;
    dawn(1, 1);
    EXPECT_EQ(player().功勋值, 6);
}

TEST_F(Clock, AFiefPaysTheHouseholdEachMonth) {
    dawn(10, 1);
    EXPECT_THAT(log(), Not(HasSubstr("食邑")));

    JueWeiData::Instance->食邑户数 = 500;
    // Emptied first, so the balance afterwards is the payment itself: 500 households at 2 coins
    // each make 1000.
    household().我的家族_钱财 = 0;
    dawn(11, 1);
    EXPECT_EQ(household().我的家族_钱财, 1000);
    EXPECT_THAT(log(), HasSubstr("您获得食邑税收:1000铢，已存入家族资产！"));
}

} // namespace
