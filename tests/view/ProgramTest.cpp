// How the built program ends, and how it goes on after it is killed.

#include "view/ProgramTest.h"
#include "Core/GameUIManager.h"

#include <csignal>

namespace {

TEST_F(ProgramTest, AKilledGameGoesOnFromItsAutoSave) {
    desktop.launch();
    startGame({.surname = "诸葛", .givenName = "亮", .courtesyName = "孔明"});
    tap("家族");
    tap("家族管理");
    tap("存取");
    type("321");
    tap("存入");
    backOut();
    tap("设置");
    tap("自动存档");
    back();
    awaitSaveAfter(1);

    desktop.kill();
    const SaveManager killed = awaitSaveAfter(1);
    EXPECT_EQ(killed.姓名, "诸葛亮");
    EXPECT_EQ(killed.字号, "孔明");
    EXPECT_EQ(killed.钱, 1500 - 321);

    relaunch();
    desktop.launch();
    load();
    awaitOnScreen(reveal(GameUIManager::Instance->游戏主界面_姓名显示));
    const SaveManager resumed = awaitSaveAfter(killed.日);
    EXPECT_EQ(resumed.姓名, "诸葛亮");
    EXPECT_EQ(resumed.钱, 1500 - 321);
    EXPECT_EQ(resumed.我的家族_钱财, 1300 + 321);
    // The three of the household have eaten on, from where they were.
    EXPECT_EQ(resumed.我的家族_粮食, killed.我的家族_粮食 - 9 * (resumed.日 - killed.日));
    EXPECT_THAT(desktop.complaints(), AllOf(Not(HasSubstr("qrc:")), Not(HasSubstr("Sanitizer"))));
}

TEST_F(ProgramTest, QuittingFadesTheMusicOutRatherThanCuttingANote) {
    // The fade, and the buffer behind it played out, but no wait for a server that has played them.
    EXPECT_LT(endWithMusicPlaying([&] { tap("退出"); }), slowed(900ms));
}

TEST_F(ProgramTest, AGameWithoutASoundServerQuitsAtOnce) {
    desktop.launch();
    tap("退出");
    // No fade to wait for.
    EXPECT_LT(desktop.awaitEnd(), slowed(300ms));
    // Its status is the leak checker's, where there is one.
    EXPECT_EQ(desktop.endingSignal(), 0);
}

/// A logout, a shutdown and Ctrl+C.
class ProgramSignalTest : public ProgramTest, public testing::WithParamInterface<int> {};

TEST_P(ProgramSignalTest, EndsTheGameAsQuittingDoes) {
    endWithMusicPlaying([&] { desktop.signal(GetParam()); });
    // Whoever started the game still learns what ended it.
    EXPECT_EQ(desktop.endingSignal(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramSignalTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& signal) {
                             return sigabbrev_np(signal.param);
                         });

TEST_F(ProgramTest, AWindowDestroyedFromOutsideEndsTheGameButAHiddenOneGoesOn) {
    endWithMusicPlaying([&] {
        const QImage shown = desktop.screen();
        desktop.actOnWindow("windowunmap");
        // Long past a fade.
        awaitMusic(sound().samplesHeard() + platform::kSampleRate);
        desktop.actOnWindow("windowmap");
        // So that the window closed is one that is shown again.
        desktop.waitUntil("the window to be drawn again",
                          [&] { return looksAlike(desktop.screen(), shown); });
        desktop.actOnWindow("windowclose");
    });
    EXPECT_EQ(desktop.endingSignal(), 0);
}

TEST_F(ProgramTest, AWindowDestroyedTheInstantThatItMapsEndsTheGameAsQuittingDoes) {
    listen();
    // Each a fresh program: the renderer's first frame meets a window that is already gone.
    for (int round = 0; round < 6 && !HasFailure(); ++round) {
        SCOPED_TRACE(join("round ", round));
        desktop.startAndDestroyTheWindowAsItMaps();
        desktop.awaitEnd();
        // Its status is the leak checker's, where there is one.
        EXPECT_EQ(desktop.endingSignal(), 0) << desktop.complaints();
    }
}

TEST_F(ProgramTest, ASignalAsTheFirstNotesPlayFadesThemOut) {
    listen();
    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        SCOPED_TRACE(join("round ", round));
        const std::size_t before = sound().samplesHeard();
        desktop.launch({.awaitsWindow = false});
        desktop.waitUntil("the music to begin", [&] {
            return std::ranges::any_of(sound().heard(before), [](int sample) { return sample != 0; });
        });
        desktop.signal(SIGTERM);
        desktop.awaitEnd();
        EXPECT_EQ(desktop.endingSignal(), SIGTERM);
        expectFadedOut(sound(), before);
    }
}

TEST_F(ProgramTest, AGameStartedToOutliveItsTerminalOutlivesAHangUp) {
    endWithMusicPlaying(
        [&] {
            desktop.signal(SIGHUP);
            awaitMusic(sound().samplesHeard() + platform::kSampleRate);
            desktop.signal(SIGTERM);
        },
        {.awaitsWindow = true, .ignoresHangUp = true});
    EXPECT_EQ(desktop.endingSignal(), SIGTERM);
}

/// However the connection to the X server is lost: the game's client killed by the server, as at a logout or
/// by xkill, or the server gone.
enum class Loss { ClientKilled, ServerGone };

class ProgramLostConnectionTest : public ProgramTest, public testing::WithParamInterface<Loss> {};

TEST_P(ProgramLostConnectionTest, EndsTheGameWithoutACrashOrAHangAndFadesTheMusic) {
    // Each a fresh program, as often as it takes to meet a fault that comes one time in five.
    for (int round = 0; round < 14 && !HasFailure(); ++round) {
        SCOPED_TRACE(join("round ", round));
        const std::chrono::milliseconds took = endWithMusicPlaying([&] {
            if (GetParam() == Loss::ClientKilled)
                desktop.actOnWindow("windowkill");
            else
                desktop.killServer();
        });
        EXPECT_EQ(desktop.exitStatus(), 1) << endingOf(desktop);
        EXPECT_LT(took, slowed(2s));
        if (GetParam() == Loss::ServerGone)
            desktop.startServer();
    }
}

TEST_F(ProgramTest, AConnectionThatIsClosedAsTheGameWritesToItEndsTheGameAsItsLossDoes) {
    // The order that a lost connection comes in only now and then above: the game writes to the server
    // before it has read that the server has closed the connection.
    desktop.relayTheConnection();
    endWithMusicPlaying([&] {
        const QRect about = awaitOnScreen(reveal(buttonCalled("关于")));
        desktop.closeTheConnectionToTheProgram();
        // The panel is drawn through the connection, unless the game first writes to it by itself, as a slow
        // one may.
        desktop.click(about.center());
    });
    EXPECT_EQ(desktop.exitStatus(), 1) << endingOf(desktop);
}

INSTANTIATE_TEST_SUITE_P(Losses, ProgramLostConnectionTest,
                         testing::Values(Loss::ClientKilled, Loss::ServerGone),
                         [](const testing::TestParamInfo<Loss>& loss) {
                             return loss.param == Loss::ClientKilled ? "ClientKilled" : "ServerGone";
                         });

} // namespace
