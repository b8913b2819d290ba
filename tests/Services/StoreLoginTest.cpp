/*
 * Checks that a store account and its age verdict stand between the launch and the start screen.
 * The phone's scripted store plays the other side: it asks for the age, returns a fixed verdict,
 * or reports one when a test says so. Its answers arrive as time is let pass, so a case can act
 * between a request and its answer.
 */
#include "support/GameTest.h"

#include "Services/StoreLoginManager.h"

namespace {

using Verdict = platform::Store::Verdict;

/// A code that the game does not know, so the check stays open.
constexpr Verdict kPending{1030};

class StoreLoginTest : public GameTest {
protected:
    StoreLoginTest() { launch(); }

    void launch() {
        // The switch is set at each launch, as a relaunch without it leaves the check off.
        relaunch([](Phone&) { StoreLoginManager::Instance->商店登录状态 = true; });
    }
    /// Taps, and lets the store answer.
    void ask(std::string_view caption) {
        tap(caption);
        wait(0s);
    }
    void logIn(std::string nickname) {
        tap("登录");
        type(std::move(nickname));
        ask("授权登录");
    }
    // Delivers a verdict at a moment of the test's choosing, for whichever account it names.
    void report(std::string_view nickname, Verdict verdict) {
        run([&] { phone().store.report(nickname, verdict); });
    }
    /// Whether the start screen can be reached once everything that can be closed is closed.
    bool isAdmitted() {
        // This closes panels as it looks, so a case has to open the account panel again
        // afterwards.
        backOut();
        return canTap("新的游戏");
    }
};

TEST_F(StoreLoginTest, WithTheSwitchOffTheStoreIsLeftAlone) {
    relaunch();
    EXPECT_TRUE(canTap("新的游戏"));
    EXPECT_FALSE(canTap("账号"));
    EXPECT_FALSE(phone().store.isAvailable);
}

TEST_F(StoreLoginTest, AnAdultIsAdmittedAtEveryLaunchUntilLoggingOut) {
    logIn("子安");
    tap("已满十八");
    EXPECT_THAT(toasts(), ElementsAre("登录完成！"));
    EXPECT_TRUE(canTap("新的游戏"));

    // The account and its passed check outlast the launch: neither login nor age is tapped this
    // time.
    launch();
    EXPECT_TRUE(canTap("新的游戏"));
    ask("账号");
    EXPECT_TRUE(sees(join("用户名称：子安\r\n用户渠道：", settings::kStoreName)));
    EXPECT_TRUE(isAdmitted());

    ask("账号");
    tap("登出");
    EXPECT_THAT(toasts(), ElementsAre("登出完成！"));
    EXPECT_TRUE(canTap("登录"));
    EXPECT_FALSE(isAdmitted());
    launch();
    EXPECT_FALSE(isAdmitted());
}

TEST_F(StoreLoginTest, NoClosingOfPanelsGetsPastTheCheck) {
    EXPECT_FALSE(isAdmitted());

    ask("账号");
    tap("登录");
    back();
    EXPECT_THAT(toasts(), ElementsAre("请重新登录！"));

    logIn("子安");
    back();
    EXPECT_THAT(toasts(), ElementsAre("您关闭了界面，请重新登录！"));

    logIn("子安");
    // A launch with the age question still unanswered asks it again.
    launch();
    tap("未满十八");
    EXPECT_THAT(toasts(), ElementsAre("您是未成年人，无法进入游戏！"));
    EXPECT_FALSE(isAdmitted());
}

TEST_F(StoreLoginTest, EveryRefusalLogsOut) {
    const std::pair<int, const char*> refusals[]{
        {1000, "请重新登录！"},
        {1200, "请重新登录！"},
        {1001, "您关闭了界面，请重新登录！"},
        {9002, "您关闭了界面，请重新登录！"},
        {1100, "您是未成年人，无法进入游戏！"},
    };
    for (const auto& [code, toast] : refusals) {
        // With a fixed verdict the age question needs no tap.
        phone().store.fixedVerdict = Verdict{code};
        logIn("子安");
        EXPECT_THAT(toasts(), ElementsAre(toast)) << code;
        EXPECT_FALSE(isAdmitted());
        ask("账号");
        EXPECT_FALSE(canTap("登出"));
    }
}

TEST_F(StoreLoginTest, ALateVerdictCountsOnlyForTheAccountThatIsBeingChecked) {
    phone().store.fixedVerdict = kPending;
    logIn("兄长");
    EXPECT_THAT(phone().application.debugLines, ElementsAre("其他可选回调"));
    EXPECT_FALSE(isAdmitted());
    ask("账号");
    tap("登出");
    report("兄长", Verdict::Passed);
    EXPECT_FALSE(isAdmitted());

    ask("账号");
    logIn("幼弟");
    // The verdict names the former account while the new one is being checked.
    report("兄长", Verdict::Passed);
    EXPECT_FALSE(isAdmitted());
    report("幼弟", Verdict{500});
    EXPECT_TRUE(isAdmitted());
}

TEST_F(StoreLoginTest, AnAccountThatArrivesAfterLoggingOutIsNotChecked) {
    phone().store.fixedVerdict = Verdict::Passed;
    tap("登录");
    // Tapped without waiting, so that the account is still under way when the logout runs. If it
    // were checked on arrival, the fixed verdict would admit it.
    tap("授权登录");
    run(&StoreLoginManager::登录界面_登出);
    wait(1s);
    EXPECT_FALSE(isAdmitted());
}

TEST_F(StoreLoginTest, ARefusalDuringAGameGuardsTheStartScreenAgain) {
    logIn("子安");
    tap("已满十八");
    startGame();
    // The running game goes on; the refusal takes effect on the return to the start screen.
    report("子安", Verdict::LoggedOut);
    tap("设置");
    tapAndConfirm("返回主界面");
    EXPECT_FALSE(isAdmitted());
    EXPECT_TRUE(canTap("账号"));
}

TEST_F(StoreLoginTest, AnAccountThatTheStoreHasLostIsGuardedAgain) {
    logIn("子安");
    tap("已满十八");
    phone().store.logOut();
    ask("账号");
    EXPECT_TRUE(canTap("登录"));
    EXPECT_FALSE(isAdmitted());
}

TEST_F(StoreLoginTest, AFailingStoreCountsAsNoAccount) {
    tap("登录");
    // The store fails after the login has opened, so the error arises in the request for the
    // account.
    phone().store.isAvailable = false;
    ask("授权登录");
    EXPECT_THAT(phone().application.debugLines, ElementsAre(StartsWith("获取用户信息出现异常：")));

    tap("登录");
    wait(0s);
    EXPECT_THAT(toasts(), ElementsAre("请重新登录！"));
    EXPECT_FALSE(isAdmitted());
}

} // namespace
