/*
 * Tests what the player does with action points: pursuits that raise a value, and journeys to
 * another city. The journey tests run once from the action panel and once from the city's detail
 * panel, because both routes must share the countdown, the cost and the guards at the gate. A
 * journey is charged on arrival and not on departure, so the tests look at place and points
 * together.
 */
#include "support/GameTest.h"

#include "Career/ShiShiManager.h"
#include "City/CityManager.h"
#include "City/XingDongManager.h"
#include "Core/GameUIManager.h"

namespace {

constexpr int kHome = 1001;    // 河南
constexpr int kTaiyuan = 1019; // 太原, which 袁绍 holds
constexpr int kCaoCao = 1;
constexpr int kYuanShao = 2;

/// A commoner of 曹操's, at home.
class Actions : public GameTest {
protected:
    void SetUp() override {
        startGame();
        player().我的位置 = kHome;
        // Well above the -20 at which the guards step in, so journeys to 太原 end in peace unless a
        // test lowers it.
        ShiLiData::setRelation(kYuanShao, kCaoCao, 50);
    }

    static int& points() { return XingDongManager::Instance->行动次数; }
};

TEST_F(Actions, EachPursuitRaisesItsOwnValueForOnePoint) {
    struct Case {
        const char* caption;
        // A reference to the live field of the player, so the loop both sets the value and sees
        // the change.
        int& value;
        const char* toast;
    };
    PlayerData& me = player();
    // One point for each of the eight pursuits, which leaves the ninth attempt below with none.
    points() = 8;
    tap("行动");
    for (const Case& pursuit : std::initializer_list<Case>{
             {"郊游", me.心情值, "你到野外逛了逛，心情好了一些！心情+1 行动次数-1"},
             {"锻炼", me.体力值, "你的体力变得更好了！体力+1 行动次数-1"},
             {"骑射", me.敏捷值, "你变得更敏捷了！敏捷+1 行动次数-1"},
             {"博览", me.聪慧值, "你阅读了一些书籍，变得更聪慧了！聪慧+1 行动次数-1"},
             {"修身", me.魅力值, "你提升了个人魅力！魅力+1 行动次数-1"},
             {"习武", me.武力值, "你向一名世外高人习武，变得更强了！武力+1 行动次数-1"},
             {"治学", me.学识值, "你认真阅读了几本书籍，学识得到了提升！，学识+1 行动次数-1"},
             {"济贫", me.名望值, "你帮助了几名贫困百姓！名望+1 行动次数-1"},
         }) {
        pursuit.value = 50;
        tapAndConfirm(pursuit.caption);
        EXPECT_EQ(pursuit.value, 51) << pursuit.caption;
        EXPECT_THAT(toasts(), ElementsAre(pursuit.toast));
    }

    tapAndConfirm("济贫");
    EXPECT_THAT(toasts(), ElementsAre("行动次数不足！"));
    EXPECT_EQ(me.名望值, 51);
    EXPECT_TRUE(sees("行动次数:0"));
}

TEST_F(Actions, PointsAreResetOnTheFirstOfTheMonth) {
    points() = 1;
    dawn(9, 30);
    EXPECT_EQ(points(), 1);
    passDays(1);
    EXPECT_EQ(points(), 3);
}

enum class Origin { ActionPanel, CityDetail };

class Journey : public Actions, public testing::WithParamInterface<Origin> {
protected:
    static bool isFromActionPanel() { return GetParam() == Origin::ActionPanel; }

    void askToGo(std::string_view province, std::string_view city) {
        // Starts from the main screen whatever is open, so a test can ask several times in a row.
        backOut();
        if (isFromActionPanel()) {
            tap("行动");
            tap("启程远行");
            tap(province);
            tap(city);
        } else {
            tap("城池");
            // The city panel lists the city directly, so the province is not used on this route.
            tap(city);
            tap("前往");
        }
    }

    void setOut() {
        askToGo("并州", "太原");
        tap("确定");
    }

    static bool hasArrived() { return player().我的位置 == kTaiyuan; }
};

TEST_P(Journey, EndsOnTheSixtyFirstTickWithTheDateUnmoved) {
    const int fame = player().名望值;
    // Puts the departure out of step with the date, which moves once a second. A countdown on the
    // beat of the date would tick first after 0.3 s and make its 61st tick at 60.3 s, before the
    // check at 60.9 s.
    wait(700ms);
    setOut();
    EXPECT_TRUE(sees("还有60秒到达目的地..."));
    wait(60'900ms);
    EXPECT_TRUE(sees("还有0秒到达目的地..."));
    EXPECT_FALSE(hasArrived());
    EXPECT_EQ(points(), 3);

    // Completes 61 s: the 60th tick showed 0, and the next one arrives, takes the point and adds
    // the fame.
    wait(100ms);

    EXPECT_THAT(toasts(), ElementsAre(isFromActionPanel() ? "您已到达目的地·太原！" : "您来到了此城池！"));
    EXPECT_TRUE(hasArrived());
    EXPECT_EQ(points(), 2);
    EXPECT_EQ(player().名望值, fame + 2);
    EXPECT_TRUE(sees(isFromActionPanel() ? "行动次数:2" : "序号:1019"));
    backOut();
    EXPECT_TRUE(sees("位置:太原"));
    EXPECT_EQ(today(), "公元201年9月1日");
}

TEST_P(Journey, IsRefusedWithoutPointsOrToWhereThePlayerIs) {
    askToGo("司州", "河南");
    EXPECT_THAT(toasts(), ElementsAre("您已经在这里了！"));
    points() = 0;
    askToGo("并州", "太原");
    EXPECT_THAT(toasts(), ElementsAre("行动次数不足！"));
    // Both reasons to refuse hold now, and the routes differ in which they check first: the action
    // panel looks at the points, the city's detail panel at the place.
    askToGo("司州", "河南");
    EXPECT_THAT(toasts(), ElementsAre(isFromActionPanel() ? "行动次数不足！" : "您已经在这里了！"));
    EXPECT_EQ(question(), "");
}

TEST_P(Journey, OffersOnlyItsTwoButtonsAndTurningBackIsFree) {
    setOut();
    EXPECT_FALSE(back());
    int buttons = 0;
    phone().stage.scene.visit([&](ui::Node& node) {
        buttons += ui::as<ui::Button>(&node) && phone().stage.canReach(node) ? 1 : 0;
        return node.isShown();
    });
    EXPECT_EQ(buttons, 2);

    // Five seconds bring the countdown to 55, where it must stay through 100 s of an open prompt
    // and 100 s of an open notice.
    wait(5s);
    tap("原路返回");
    wait(100s);
    tap("取消");
    run([] { GameUIManager::系统提示("急报"); });
    wait(100s);
    dismissNotices();
    EXPECT_TRUE(sees("还有55秒"));

    tapAndConfirm("原路返回");
    EXPECT_THAT(toasts(), ElementsAre("您选择了原路返回！未消耗行动次数！"));
    wait(100s);
    EXPECT_FALSE(hasArrived());
    EXPECT_EQ(points(), 3);
}

TEST_P(Journey, IsCutShortOnlyByACompletedVideo) {
    // With the date stopped beforehand, the arrival cannot depend on days passing.
    run(&TimeManager::关闭时间流逝);
    setOut();
    tapAndConfirm("立刻到达");
    skipVideo();
    wait(2s);
    EXPECT_FALSE(hasArrived());

    tapAndConfirm("立刻到达");
    watchVideo();
    wait(1s);
    EXPECT_TRUE(hasArrived());
    EXPECT_EQ(points(), 2);
}

TEST_P(Journey, AnAnswerThatComesAfterTheArrivalClaimsNothing) {
    for (const char* caption : {"原路返回", "立刻到达"}) {
        // The previous round ended in 太原, from where a journey to 太原 would be refused.
        player().我的位置 = kHome;
        setOut();
        // The countdown stands at 0 now. A prompt opened at this moment does not hold back the
        // arrival, unlike the one opened at 55 in the test above.
        wait(60s);
        tap(caption);
        wait(1s);
        EXPECT_TRUE(hasArrived());
        tap("确定");
        EXPECT_THAT(toasts(), ElementsAre("您已经在这里了！")) << caption;
    }
    // Two arrivals took two of the three points, and the late answers took none.
    EXPECT_EQ(points(), 1);
}

TEST_P(Journey, GuardsStopOnlyThoseWhomTheirOwnLordHates) {
    // The player's lord hates the other side to the utmost, which must not matter. What counts is
    // the relation of 袁绍 to 曹操: -19 lets the player pass, -20 brings in the guards.
    ShiLiData::setRelation(kCaoCao, kYuanShao, -100);
    ShiLiData::setRelation(kYuanShao, kCaoCao, -19);
    setOut();
    wait(61s);
    EXPECT_THAT(toasts(), SizeIs(1));

    player().我的位置 = kHome;
    ShiLiData::setRelation(kYuanShao, kCaoCao, -20);
    setOut();
    // Fixes the draw at the gate: 0 slips through, 1 is arrested, as in the next test.
    draws.next(0, 1, {0});
    wait(61s);
    EXPECT_THAT(toasts(), Contains("你乔装打扮了一番，成功混入城内！"));
    EXPECT_FALSE(ShiShiManager::Instance->死亡状态);
}

TEST_P(Journey, AnArrestKillsInTheCityAndLeavesNoPanelOpen) {
    ShiLiData::setRelation(kYuanShao, kCaoCao, -20);
    setOut();
    draws.next(0, 1, {1});
    wait(61s);

    EXPECT_THAT(toasts(), Contains("你入城时被守卫城门的军士抓捕了，最终被斩而死！"));
    const XingDongManager& plans = *XingDongManager::Instance;
    const CityManager& towns = *CityManager::Instance;
    for (const ui::Panel* panel : {&plans.行动界面, &plans.行动界面_目标州界面, &plans.行动界面_目标城池界面,
                                   &plans.行动途中界面, &towns.城池界面, &towns.城池详情界面})
        EXPECT_FALSE(panel->isShown());

    // No save is made by hand, so what loads here was written by the death itself.
    relaunch();
    load();
    EXPECT_TRUE(ShiShiManager::Instance->死亡界面.isShown());
    EXPECT_TRUE(hasArrived());
    EXPECT_EQ(player().健康值, 0);
    EXPECT_EQ(points(), 2);
}

INSTANTIATE_TEST_SUITE_P(From, Journey, testing::Values(Origin::ActionPanel, Origin::CityDetail),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they replace the bare index in the test's name.
                             return test.param == Origin::ActionPanel ? "ActionPanel" : "CityDetail";
                         });

} // namespace
