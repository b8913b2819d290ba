// The built program, played from outside with the mouse and the keyboard of an X server.

#include "Core/GameUIManager.h"
#include "Core/SaveManager.h"
#include "platform/Storage.h"
#include "platform/qt/SceneWindow.h"
#include "platform/sound/Signal.h"
#include "view/Desktop.h"
#include "view/SoundServer.h"
#include "view/Tour.h"

#include <QDeadlineTimer>
#include <QQuickItem>

#include <csignal>

namespace {

namespace storage = platform::storage;

/// Allows for two renderers that smooth their edges differently, but not for one wrong character.
bool looksAlike(const QImage& one, const QImage& other) {
    constexpr int kClearlyDifferent = 96;
    constexpr int kStrayPixels = 8;
    int differences = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differences += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > kClearlyDifferent;
    return differences <= kStrayPixels;
}

/// What ended the program, and what it said.
std::string endingOf(const Desktop& desktop) {
    return join("It ended by signal ", desktop.endingSignal(), ". It said:\n", desktop.complaints());
}

/// Plays two games in step: the program, and an understudy in this process. The understudy tells where
/// each control is and what it looks like, and the program is clicked once its screen shows the same.
class ProgramTest : public Tour {
protected:
    void clickItem(QQuickItem& item) override {
        desktop.click(awaitOnScreen(item).center());
        Tour::clickItem(item);
    }

    void enter(ui::Input& input, std::string text) override {
        Tour::enter(input, text);
        desktop.type(text);
    }

    bool escape() override {
        desktop.pressEscape();
        return Tour::escape();
    }

    QRect awaitOnScreen(const QQuickItem& item) {
        // The understudy's clock stands still, so its toasts would stay for ever.
        removeToasts();
        const QRect area = item.mapRectToScene(item.boundingRect()).toRect();
        const QImage expected = window().grabWindow().copy(area);
        desktop.waitUntil("its screen to show:\n" + screen(),
                          [&] { return looksAlike(desktop.screen().copy(area), expected); });
        return area;
    }

    /// Waits until the program has saved a day of September that is later than this one.
    SaveManager awaitSaveAfter(int day) {
        std::optional<SaveManager> save;
        desktop.waitUntil(join("a save after day ", day), [&] {
            save = SaveManager::fromBytes(storage::read(desktop.dataFolder() + "/Config/sv_1").value_or(""));
            return save && save->日 > day;
        });
        return *save;
    }

    SoundServer& sound() { return *sound_; }

    /// Waits until more than `samples` have been heard and the music sounds at their end.
    void awaitMusic(std::size_t samples = 0) {
        desktop.waitUntil("the music", [&] {
            const std::vector<std::int16_t> heard = sound().heard();
            return heard.size() > samples + kMoment && peakOf(std::span(heard).last(kMoment)) > 1000;
        });
    }

    /// Moves the slider to one end, by a click there.
    void slideToEnd(ui::Slider& slider, float end) {
        const QRect area = awaitOnScreen(reveal(slider));
        desktop.click({end > 0 ? area.right() - 1 : area.left() + 1, area.center().y()});
        phone().stage.slide(slider, end);
    }

    /// The loudest of what has been heard since `samples`, over the next `duration`.
    int peakOver(std::size_t samples, std::chrono::milliseconds duration) {
        std::this_thread::sleep_for(duration);
        const std::vector<std::int16_t> heard = sound().heard();
        return peakOf(std::span(heard).subspan(std::min(samples, heard.size())));
    }

    /// The program will play through a sound server of its own.
    void listen() {
        if (!sound_)
            desktop.hearThrough(sound_.emplace().address());
    }

    /// Starts the program, lets its music play, ends it by `end`, and checks that the music was faded out
    /// rather than cut off in the middle of a note. Gives how long the program took to end after `end`.
    std::chrono::milliseconds endWithMusicPlaying(const std::function<void()>& end, ProgramStart how = {}) {
        listen();
        const std::size_t before = sound().heard().size();
        desktop.launch(how);
        awaitMusic(before);
        end();
        const std::chrono::milliseconds took = desktop.awaitEnd();
        expectFadedOut(sound(), before + kMoment);
        return took;
    }

    /// Only a program that ends by itself meets the leak checker, which finds what the system's sound and
    /// message libraries keep to the end: only errors count here.
    void expectNoErrorsFound() {
        EXPECT_THAT(desktop.complaints(),
                    AllOf(Not(HasSubstr("ERROR: AddressSanitizer")), Not(HasSubstr("runtime error"))));
    }

    Desktop desktop{platform::qt::SceneWindow::kDesignSize, "诸葛亮孔明"};

private:
    static constexpr std::size_t kMoment = platform::kSampleRate / 10;

    std::optional<SoundServer> sound_;
};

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
    endWithMusicPlaying([&] { tap("退出"); });
    expectNoErrorsFound();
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
        awaitMusic(sound().heard().size() + platform::kSampleRate);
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
    expectNoErrorsFound();
}

TEST_F(ProgramTest, ASignalAsTheFirstNotesPlayFadesThemOut) {
    listen();
    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        SCOPED_TRACE(join("round ", round));
        const std::size_t before = sound().heard().size();
        desktop.launch({.awaitsWindow = false});
        desktop.waitUntil("the music to begin", [&] {
            const std::vector<std::int16_t> heard = sound().heard();
            return std::ranges::any_of(std::span(heard).subspan(std::min(before, heard.size())),
                                       [](int sample) { return sample != 0; });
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
            awaitMusic(sound().heard().size() + platform::kSampleRate);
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
        EXPECT_LT(took, 2s);
        if (GetParam() == Loss::ServerGone)
            desktop.startServer();
    }
}

TEST_F(ProgramTest, AConnectionThatIsClosedAsTheGameWritesToItEndsTheGameAsItsLossDoes) {
    // The order that a lost connection comes in only now and then above: the game writes to the server
    // before it has read that the server has closed the connection.
    desktop.relayTheConnection();
    endWithMusicPlaying([&] {
        desktop.closeTheConnectionToTheProgram();
        // The panel is drawn through the connection.
        tap("关于");
    });
    EXPECT_EQ(desktop.exitStatus(), 1) << endingOf(desktop);
}

INSTANTIATE_TEST_SUITE_P(Losses, ProgramLostConnectionTest,
                         testing::Values(Loss::ClientKilled, Loss::ServerGone),
                         [](const testing::TestParamInfo<Loss>& loss) {
                             return loss.param == Loss::ClientKilled ? "ClientKilled" : "ServerGone";
                         });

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
    const QDeadlineTimer deadline(6s);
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
    EXPECT_LT(desktop.awaitEnd(10s), 500ms);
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
    EXPECT_LT(desktop.awaitEnd(10s), 2s);
    sound().thaw();
    EXPECT_EQ(desktop.endingSignal(), GetParam() == Ending::Signal ? SIGTERM : 0) << desktop.complaints();
    // Otherwise the status is the leak checker's, where there is one.
    if (GetParam() == Ending::ConnectionLost) {
        EXPECT_EQ(desktop.exitStatus(), 1);
    }
    expectNoErrorsFound();
}

INSTANTIATE_TEST_SUITE_P(Endings, ProgramStalledSoundTest,
                         testing::Values(Ending::Quit, Ending::Signal, Ending::WindowClosed,
                                         Ending::WindowDestroyed, Ending::ConnectionLost),
                         [](const testing::TestParamInfo<Ending>& ending) {
                             return kEndingNames[static_cast<std::size_t>(ending.param)];
                         });

} // namespace
