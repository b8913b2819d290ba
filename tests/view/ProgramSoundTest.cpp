// The built program under a sound server of its own, whatever that server does.

#include "Core/GameUIManager.h"
#include "view/ProgramTest.h"

#include <QDeadlineTimer>

#include <csignal>
#include <filesystem>

namespace {

namespace storage = platform::storage;

TEST_F(ProgramTest, ASoundServerStartedAfreshPlaysTheMusicAgainAsItWasSet) {
    listen();
    desktop.launch();
    startGame();
    tap("设置");
    const QPoint toggle = awaitOnScreen(reveal(GameUIManager::Instance->设置界面_存档状态显示)).center();
    awaitMusic();
    sound().kill();
    // Taps as the game finds the server gone, when it has nowhere to play them. Twice, to leave the setting
    // as it was.
    desktop.click(toggle, 2);
    // Set while no server answers. With the music silenced, what is heard later tells a tap from music at
    // the wrong volume.
    slideToEnd(musicVolume(), 0);
    // A server that takes its time to come back.
    std::this_thread::sleep_for(4s);
    sound().start();
    // The game looks for a server once a second, and opens its music as soon as one answers.
    expectPlayedAsSetOnTheServer(2500ms);
    const std::size_t heard = sound().samplesHeard();
    tap("返回主界面");
    tap("确定");
    closeInterstitial();
    tap("退出");
    desktop.awaitEnd();
    expectFadedOut(sound(), heard);
}

TEST_F(ProgramTest, TapsWhileTheSoundServerHangsAreNotHeardLaterAndItsEndHoldsNoFade) {
    openSettingsWithTheMusicSilenced();
    // Once the last tap has died away.
    std::this_thread::sleep_for(slowed(1s));
    sound().freeze();
    // Long past the sound that the server still had in hand.
    std::this_thread::sleep_for(slowed(1s));
    for (int round = 0; round < 3; ++round) {
        back();
        tap("设置");
    }
    // A slow game may read the last click only after the server answers again, and rightly sound it then.
    awaitOnScreen(*window().contentItem());
    // Past the time within which a tap must be heard, if at all.
    std::this_thread::sleep_for(200ms);
    const std::size_t thawed = sound().samplesHeard();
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

/// Waits until nothing has sounded for a moment, taps the control at `where`, and gives how soon the tap was
/// heard after the click, if it was heard within a second.
std::optional<std::chrono::milliseconds> lagOfATap(Desktop& desktop, const SoundServer& sound, QPoint where) {
    constexpr std::size_t kMoment = platform::kSampleRate / 20;
    constexpr int kAudible = 1000;
    desktop.waitUntil("a quiet moment", [&] {
        const std::size_t heard = sound.samplesHeard();
        if (heard <= kMoment)
            return false;
        const std::vector<std::int16_t> last = sound.heard(heard - kMoment);
        return peakOf(std::span(last).first(kMoment)) < kAudible;
    });
    const std::size_t clicked = sound.samplesHeard();
    desktop.click(where);
    // Where in the recording the tap is heard tells how late it was, however late the test looks.
    std::size_t looked = clicked;
    for (const QDeadlineTimer deadline(1s); !deadline.hasExpired(); std::this_thread::sleep_for(kGlance)) {
        const std::vector<std::int16_t> after = sound.heard(looked);
        const auto loud = std::ranges::find_if(after, [](int sample) { return std::abs(sample) > kAudible; });
        if (loud != after.end())
            return std::chrono::milliseconds((looked - clicked + (loud - after.begin())) * 1000 /
                                             platform::kSampleRate);
        looked += after.size();
    }
    return std::nullopt;
}

TEST_F(ProgramTest, QuickTapsAreEachHeardAtOnceOnAStreamThatGoesOnceTheyHaveDiedAway) {
    if (slowness() > 1)
        GTEST_SKIP()
            << "A game stopped for most of every tenth of a second cannot sound a tap within one, and "
               "so rightly never sounds it.";
    openSettingsWithTheMusicSilenced();
    const auto onlyTheMusicPlays = [&] { return holdsWithin(3s, [&] { return sound().streams() == 1; }); };
    ASSERT_TRUE(onlyTheMusicPlays());
    QQuickItem& toggle = reveal(GameUIManager::Instance->设置界面_存档状态显示);
    const QPoint where = awaitOnScreen(toggle).center();
    for (int burst = 0; burst < 3; ++burst) {
        SCOPED_TRACE(join("burst ", burst));
        // The first tap opens the stream, and the next ones are played behind what the stream holds.
        for (int round = 0; round < 3; ++round) {
            EXPECT_THAT(lagOfATap(desktop, sound(), where), testing::Optional(testing::Lt(150ms)))
                << "tap " << round;
            EXPECT_EQ(sound().streams(), 2);
            Tour::clickItem(toggle);
        }
        EXPECT_TRUE(onlyTheMusicPlays()) << "the taps' stream stays on the server";
    }
}

TEST_F(ProgramTest, TheSoundServerFillsItsDeviceNoFurtherAheadOrMoreOftenThanTheGameNeeds) {
    const SoundServer alone(SoundServer::Recording::None);
    desktop.hearThrough(alone.address());
    desktop.launch();
    // A device that has sat idle is filled far ahead with silence, and plays the music only once that has
    // played out: from then on it is never filled further ahead than the game asks.
    SoundServer::Latencies music;
    std::optional<std::chrono::steady_clock::time_point> caughtUp;
    desktop.waitUntil("the music to play", [&] {
        music = alone.latencies();
        if (!music.streams.contains("音乐") || music.filled > music.device)
            caughtUp.reset();
        else if (!caughtUp)
            caughtUp = std::chrono::steady_clock::now();
        return caughtUp && std::chrono::steady_clock::now() - *caughtUp > 2 * music.device;
    });
    // A change of piece or of its volume is heard once what lies ahead of it has played, so that is short;
    // but the device is filled far enough ahead for the server to wake seldom, whether the music is heard or
    // silenced, for as long as the game is open.
    EXPECT_GE(music.device, 50ms);
    EXPECT_LE(music.device + music.streams.at("音乐"), 250ms);
    // While a tap sounds, no further ahead than it must start within, but no more often than that allows.
    tap("关于");
    SoundServer::Latencies tapping;
    desktop.waitUntil("the tap's stream", [&] {
        tapping = alone.latencies();
        return tapping.streams.contains("音效");
    });
    EXPECT_GE(tapping.device, 10ms);
    EXPECT_LE(tapping.device + tapping.streams.at("音效"), 100ms);
}

TEST_F(ProgramTest, AGameThatFindsNoSoundServerStartsNoneOfItsOwn) {
    // Sound settings with which a client that finds no server starts one, by a stand-in that only notes that
    // it was started. A plain user's, since the sound library never starts a server for root.
    const TemporaryFolder settings;
    const std::string started = settings.path() + "/started";
    const std::string daemon = settings.path() + "/daemon";
    const std::string client = settings.path() + "/client.conf";
    ASSERT_TRUE(storage::replace(daemon, "#!/bin/sh\necho \"$@\" >> " + started + "\n"));
    ASSERT_TRUE(storage::replace(client, "autospawn = yes\ndaemon-binary = " + daemon + "\n"));
    for (const std::string& path : {settings.path(), daemon, client})
        std::filesystem::permissions(path, std::filesystem::perms::all);
    desktop.setVariable("PULSE_CLIENTCONFIG", QString::fromStdString(client));
    const ProgramStart asAPlayer{.asAPlainUser = true};

    desktop.launch(asAPlayer);
    // Long enough for the game to have looked for a server more than once.
    std::this_thread::sleep_for(slowed(3s));
    ASSERT_TRUE(desktop.showsItsWindow());
    EXPECT_FALSE(storage::exists(started)) << "the game started a sound server";

    // Any other client would have started one.
    desktop.runBeside("pactl", {"info"}, asAPlayer);
    EXPECT_TRUE(storage::exists(started));
}

} // namespace
