// The built program, played from outside with the mouse and the keyboard of an X server.

#include "Core/GameUIManager.h"
#include "Core/SaveManager.h"
#include "platform/Storage.h"
#include "platform/qt/SceneWindow.h"
#include "platform/sound/Signal.h"
#include "view/Desktop.h"
#include "view/SoundServer.h"
#include "view/Tour.h"

#include <QQuickItem>

#include <csignal>
#include <thread>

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

    const SoundServer& sound() const { return *sound_; }

    /// Waits until more than `samples` have been heard and the music sounds at their end.
    void awaitMusic(std::size_t samples = 0) {
        desktop.waitUntil("the music", [&] {
            const std::vector<std::int16_t> heard = sound().heard();
            return heard.size() > samples + kMoment && peakOf(std::span(heard).last(kMoment)) > 1000;
        });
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
        expectFadedOut(before + kMoment);
        return took;
    }

    /// Checks that more than `samples` have been heard, and that the sound after them ends in a fade rather
    /// than in the middle of a note.
    void expectFadedOut(std::size_t samples) {
        // Whatever the server still had in hand has come through by now.
        std::this_thread::sleep_for(500ms);
        const std::vector<std::int16_t> heard = sound().heard();
        const auto lastSound =
            std::ranges::find_if(heard.rbegin(), heard.rend(), [](int sample) { return sample != 0; });
        const auto soundEnds = static_cast<std::size_t>(heard.rend() - lastSound);
        constexpr std::size_t kLast5ms = platform::kSampleRate / 200;
        ASSERT_GT(soundEnds, samples + kLast5ms);
        // A note that is cut still stands at a fifth of full scale there; a fade has almost come to nothing.
        EXPECT_LT(peakOf(std::span(heard).first(soundEnds).last(kLast5ms)), 32768 / 50);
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
        expectFadedOut(before);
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

} // namespace
