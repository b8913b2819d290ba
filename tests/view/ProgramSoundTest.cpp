// The built program under a sound server of its own, whatever that server does.

#include "Core/GameUIManager.h"
#include "view/ProgramTest.h"

#include <QDeadlineTimer>

#include <csignal>

namespace {

TEST_F(ProgramTest, ASoundServerStartedAfreshPlaysTheMusicAgainAsItWasSet) {
    listen();
    desktop.launch();
    startGame();
    tap("设置");
    awaitMusic();
    sound().kill();
    // Set while no server answers. With the music silenced, what is heard later tells a tap from music at
    // the wrong volume.
    slideToEnd(GameUIManager::Instance->主音乐音量滑动条, 0);
    // A server that takes its time to come back.
    std::this_thread::sleep_for(4s);
    sound().start();
    const QDeadlineTimer deadline(slowed(6s));
    while (sound().streams() == 0)
        ASSERT_FALSE(deadline.hasExpired()) << "the game plays nothing on the new server";
    // Once the volume has glided to its new level.
    const std::size_t glided = sound().heard().size() + platform::kSampleRate / 2;
    desktop.waitUntil("the new server to play", [&] { return sound().heard().size() > glided; });
    EXPECT_EQ(peakOver(glided, 1s), 0);
    std::size_t heard = sound().heard().size();
    back();
    desktop.waitUntil("the tap sound", [&] { return peakOver(heard, 10ms) > 1000; });

    tap("设置");
    slideToEnd(GameUIManager::Instance->主音乐音量滑动条, 1);
    heard = sound().heard().size();
    // Long after the tap.
    awaitMusic(heard + platform::kSampleRate / 2);
    heard = sound().heard().size();
    tap("返回主界面");
    tap("确定");
    closeInterstitial();
    tap("退出");
    desktop.awaitEnd();
    expectFadedOut(sound(), heard);
}

TEST_F(ProgramTest, TapsWhileTheSoundServerHangsAreNotHeardLaterAndItsEndHoldsNoFade) {
    listen();
    desktop.launch();
    startGame();
    tap("设置");
    awaitMusic();
    // With the music silenced, anything heard is a tap.
    slideToEnd(GameUIManager::Instance->主音乐音量滑动条, 0);
    // Once the last tap has died away.
    std::this_thread::sleep_for(1s);
    sound().freeze();
    // Long past the sound that the server still had in hand.
    std::this_thread::sleep_for(1s);
    for (int round = 0; round < 3; ++round) {
        back();
        tap("设置");
    }
    const std::size_t thawed = sound().heard().size();
    sound().thaw();
    EXPECT_EQ(peakOver(thawed, 1s), 0);

    // Ended while the server hangs, the game waits a moment for the fade, but not for a server that dies.
    sound().freeze();
    desktop.signal(SIGTERM);
    desktop.waitUntil("the window to be hidden", [&] { return !desktop.showsItsWindow(); });
    sound().kill();
    EXPECT_LT(desktop.awaitEnd(10s), slowed(500ms));
    EXPECT_EQ(desktop.endingSignal(), SIGTERM);
}

/// However the game is ended while its sound server hangs.
enum class Ending { Quit, Signal, WindowClosed, WindowDestroyed, ConnectionLost };
constexpr std::array kEndingNames{"Quit", "Signal", "WindowClosed", "WindowDestroyed", "ConnectionLost"};

class ProgramStalledSoundTest : public ProgramTest, public testing::WithParamInterface<Ending> {};

TEST_P(ProgramStalledSoundTest, PlaysOnSilentAndEndsAtOnceAsItWouldWithSound) {
    listen();
    desktop.launch();
    awaitMusic();
    sound().freeze();
    // A tap as the server hangs may ask it for a stream of its own, to which no answer comes.
    tap("关于");
    awaitOnScreen(*window().contentItem());
    back();
    awaitOnScreen(*window().contentItem());
    switch (GetParam()) {
    case Ending::Quit: tap("退出"); break;
    case Ending::Signal: desktop.signal(SIGTERM); break;
    case Ending::WindowClosed: desktop.askTheWindowToClose(); break;
    case Ending::WindowDestroyed: desktop.actOnWindow("windowclose"); break;
    case Ending::ConnectionLost: desktop.actOnWindow("windowkill"); break;
    }
    EXPECT_LT(desktop.awaitEnd(10s), slowed(2s));
    sound().thaw();
    EXPECT_EQ(desktop.endingSignal(), GetParam() == Ending::Signal ? SIGTERM : 0) << desktop.complaints();
    // Otherwise the status is the leak checker's, where there is one.
    if (GetParam() == Ending::ConnectionLost) {
        EXPECT_EQ(desktop.exitStatus(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, ProgramStalledSoundTest,
                         testing::Values(Ending::Quit, Ending::Signal, Ending::WindowClosed,
                                         Ending::WindowDestroyed, Ending::ConnectionLost),
                         [](const testing::TestParamInfo<Ending>& ending) {
                             return kEndingNames[static_cast<std::size_t>(ending.param)];
                         });

} // namespace
