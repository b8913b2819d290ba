/*
 * Checks the daily roll call against the date header of a scripted HTTP answer. Each case sets the
 * answer and then opens the panel, since the day is taken at the opening. The day is reckoned in
 * local time, so the time zone is fixed before the game starts.
 */
#include "support/GameTest.h"

#include "Services/QianDaoManager.h"

#include <cstdlib>

namespace {

using Answer = std::optional<platform::Http::Headers>;

constexpr const char* kNoNetwork = "主公网络异常，请检查网络后重试！";
constexpr const char* kAnswered = "您今天已经点过卯了！";

Answer dated(std::string date) {
    return platform::Http::Headers{{"server", "any"}, {"date", std::move(date)}};
}

class RollCallTest : public GameTest {
protected:
    // POSIX counts offsets west of Greenwich as positive, so -8 lies to the east.
    RollCallTest() {
        // Eight hours ahead of GMT. No other rule reads the time zone.
        setenv("TZ", "CST-8", 1);
        startGame();
        player().钱 = 0;
    }

    void openWith(const Answer& answer) {
        backOut();
        phone().http.answer = answer;
        tap("点卯");
    }
    // The weekday is Mon whatever day is asked for, so the cases rely on its not being checked.
    // 04:00 GMT is noon here, which keeps the local date equal to the one in the header.
    void openOn(int dayOfMarch) { openWith(dated(join("Mon, ", dayOfMarch, " Mar 2024 04:00:00 GMT"))); }
    void answer() {
        tap("点卯");
        tap("普通点卯");
    }
};

TEST_F(RollCallTest, PaysAroundACycleOfSevenWhateverDaysWereMissed) {
    for (int turn = 0; const Amount pay : {288, 588, 1888, 2888, 3888, 6888, 8888, 288}) {
        player().钱 = 0;
        // Opens on the 10th, the 12th and so on to the 24th. The eighth turn pays 288 again and
        // shows day 1, as 7 % 7 + 1 is 1.
        openOn(10 + 2 * turn);
        answer();
        EXPECT_THAT(toasts(), ElementsAre("点卯成功！"));
        EXPECT_EQ(player().钱, pay);
        EXPECT_TRUE(sees(join("已点卯：", turn % 7 + 1, "日")));
        ++turn;
    }
}

TEST_F(RollCallTest, OnlyAWatchedVideoDoublesThePay) {
    openOn(10);
    tap("点卯");
    tap("双倍奖励");
    // A skipped video leaves the choice open, so the plain pay can still be taken.
    skipVideo();
    tap("普通点卯");
    EXPECT_EQ(player().钱, 288);

    openOn(11);
    tap("点卯");
    tap("双倍奖励");
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("点卯成功！"));
    EXPECT_EQ(player().钱, 288 + 1176);
    EXPECT_TRUE(canTap("已点卯"));
}

TEST_F(RollCallTest, TheDayTurnsAtLocalMidnightOnceThePanelIsReopened) {
    // This is 23:59:59 on 31 December here; one second later it is 1 January.
    openWith(dated("Tue, 31 Dec 2024 15:59:59 GMT"));
    answer();
    const Answer midnight = dated("Tue, 31 Dec 2024 16:00:00 GMT");
    phone().http.answer = midnight;
    tap("已点卯");
    EXPECT_THAT(toasts(), ElementsAre(kAnswered));

    openWith(midnight);
    answer();
    EXPECT_EQ(QianDaoManager::Instance->上次点卯时间, (platform::Date{2025, 1, 1}));

    openWith(dated("Wed, 01 Jan 2025 09:00:00 GMT"));
    EXPECT_TRUE(canTap("已点卯")) << "midnight in Greenwich is no new day here";
}

TEST_F(RollCallTest, AFailureKeepsTheLastDayButAnAnswerWithoutADateUnsetsIt) {
    // No answer, an unreadable date, a day that does not exist, no zone, and a zone other than
    // GMT.
    const Answer failures[]{std::nullopt, dated("soon"), dated("Fri, 30 Feb 2024 04:00:00 GMT"),
                            dated("Mon, 11 Mar 2024 04:00"), dated("Mon, 11 Mar 2024 04:00:00 EST")};
    for (const Answer& failure : failures) {
        openWith(failure);
        tap("点卯");
        ASSERT_THAT(toasts(), ElementsAre(kNoNetwork));
    }

    openOn(10);
    answer();
    // The two dates of 11 March would open a new day if they were accepted.
    for (const Answer& failure : failures) {
        openWith(failure);
        tap("已点卯");
        EXPECT_THAT(toasts(), ElementsAre(kAnswered));
    }

    openWith(platform::Http::Headers{{"server", "any"}});
    tap("点卯");
    EXPECT_THAT(toasts(), ElementsAre(kNoNetwork));
}

TEST_F(RollCallTest, EachGameKeepsItsOwnCycle) {
    openOn(10);
    answer();
    back();
    save();
    relaunch();
    load();
    openOn(10);
    EXPECT_TRUE(canTap("已点卯"));

    back();
    tap("设置");
    tapAndConfirm("返回主界面");
    closeInterstitial();
    create(kCommoner);
    tap("存档2");
    dismissNotices();
    // The new game knows no day yet; one carried over from the first game would show here.
    openWith(std::nullopt);
    tap("点卯");
    EXPECT_THAT(toasts(), ElementsAre(kNoNetwork));
    openOn(10);
    answer();
    EXPECT_TRUE(sees("已点卯：1日"));
}

} // namespace
