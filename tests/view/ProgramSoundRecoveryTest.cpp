// The built program plays its music on a sound server that answers at last, whatever came before, and never
// sounds a tap late.

#include "view/ProgramTest.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include <sstream>

namespace {

/// What keeps the music away until a server answers.
enum class Absence {
    /// The server takes the connection and answers only after its library has given up waiting for it.
    FrozenFromTheStart,
    /// A desktop that starts its sound server after the game.
    NotYetStarted,
    /// The server ends the game's streams as its only device goes, and has a new one a second later.
    DeviceUnplugged,
};
constexpr std::array kAbsenceNames{"FrozenFromTheStart", "NotYetStarted", "DeviceUnplugged"};

class ProgramSoundRecoveryTest : public ProgramTest, public testing::WithParamInterface<Absence> {};

TEST_P(ProgramSoundRecoveryTest, TheMusicPlaysAsSetOnceAServerAnswers) {
    using Clock = std::chrono::steady_clock;
    listen();
    if (GetParam() == Absence::FrozenFromTheStart)
        sound().freeze();
    if (GetParam() == Absence::NotYetStarted)
        sound().kill();
    const int connections = sound().connections();
    desktop.launch();
    if (GetParam() == Absence::FrozenFromTheStart)
        desktop.waitUntil("the game to call the server", [&] { return sound().connections() > connections; });
    const Clock::time_point launched = Clock::now();
    startGame();
    tap("设置");
    Clock::time_point unplugged;
    if (GetParam() == Absence::DeviceUnplugged) {
        awaitMusic();
        sound().unplug();
        unplugged = Clock::now();
    }
    // Set while no server plays the music. With the music silenced, what is heard later tells a tap from
    // music at the wrong volume.
    slideToEnd(musicVolume(), 0);
    switch (GetParam()) {
    case Absence::FrozenFromTheStart:
        // Past the half minute for which the server's library waits for an answer.
        std::this_thread::sleep_until(launched + 31s);
        sound().thaw();
        break;
    case Absence::NotYetStarted:
        std::this_thread::sleep_until(launched + 4s);
        sound().start();
        break;
    case Absence::DeviceUnplugged:
        std::this_thread::sleep_until(unplugged + 1s);
        sound().plugIn();
        break;
    }
    expectPlayedAsSetOnTheServer(6s);
}

INSTANTIATE_TEST_SUITE_P(Sound, ProgramSoundRecoveryTest,
                         testing::Values(Absence::FrozenFromTheStart, Absence::NotYetStarted,
                                         Absence::DeviceUnplugged),
                         [](const testing::TestParamInfo<Absence>& absence) {
                             return kAbsenceNames[static_cast<std::size_t>(absence.param)];
                         });

/// Can do something between finding where to click and clicking there.
class ProgramTapTest : public ProgramTest {
protected:
    void clickItem(QQuickItem& item) override {
        const QRect area = awaitOnScreen(item);
        if (beforeClick_)
            std::exchange(beforeClick_, {})();
        desktop.click(area.center());
        Tour::clickItem(item);
    }

    std::function<void()> beforeClick_;
};

TEST_F(ProgramTapTest, ATapThatTheServerCannotSoundAtOnceIsNeverHeard) {
    using Clock = std::chrono::steady_clock;
    openSettingsWithTheMusicSilenced();
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
        SCOPED_TRACE(join("round ", round));
        std::size_t heard = sound().samplesHeard();
        tap("自动存档");
        desktop.waitUntil("the tap sound", [&] { return peakOver(heard, 10ms) > 1000; });
        // Once it has died away.
        std::this_thread::sleep_for(slowed(1s));
        Clock::time_point frozen;
        beforeClick_ = [&] {
            sound().freeze();
            frozen = Clock::now();
        };
        tap("自动存档");
        // Made while the server had only just stopped, which the game cannot yet tell from one that plays.
        ASSERT_LT(Clock::now() - frozen, 250ms);
        std::this_thread::sleep_for(2s);
        heard = sound().samplesHeard();
        sound().thaw();
        EXPECT_EQ(peakOver(heard, 1s), 0);
    }
}

TEST_F(ProgramTest, AGameWithoutASoundServerLooksForOneEverySecondAndSaysNothing) {
    // One that hangs up at once is as good as none, and counts the game's tries.
    const TemporaryFolder folder;
    QLocalServer none;
    ASSERT_TRUE(none.listen(QString::fromStdString(folder.path() + "/native")));
    desktop.hearThrough("unix:" + none.fullServerName());
    desktop.launch();
    const std::chrono::seconds counted = std::chrono::duration_cast<std::chrono::seconds>(slowed(4s));
    // When the counting began, when each try was taken up, the first as the counting begins, and when the
    // counting ended.
    std::vector<std::chrono::steady_clock::time_point> times{std::chrono::steady_clock::now()};
    for (const QDeadlineTimer deadline(counted); !deadline.hasExpired();) {
        if (!none.waitForNewConnection(25))
            continue;
        const std::unique_ptr<QLocalSocket> hungUp(none.nextPendingConnection());
        times.push_back(std::chrono::steady_clock::now());
    }
    // No more than one a second.
    EXPECT_LE(std::ssize(times) - 1, counted.count() + 2);
    times.push_back(times.front() + counted);
    // But again and again to the end, each about a second after the last: a second, and however late a busy
    // or slowed game takes up its timer and sees the hang-up.
    std::vector<std::int64_t> gapsMs;
    for (std::size_t next = 1; next < times.size(); ++next)
        gapsMs.push_back(
            std::chrono::duration_cast<std::chrono::milliseconds>(times[next] - times[next - 1]).count());
    EXPECT_THAT(gapsMs, testing::Each(testing::Lt(2000)));
    // Beside what the harness asks it to say of its screen.
    std::istringstream said(desktop.complaints());
    for (std::string line; std::getline(said, line);)
        EXPECT_THAT(line, testing::AnyOf(StartsWith("panel: "), StartsWith("notice: ")));
}

} // namespace
