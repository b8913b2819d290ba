// The sound of a program that is ended by exit, as Qt and Xlib end it when the X connection is lost: from
// whichever thread meets the loss, and at times from two at once.

#include "platform/Storage.h"
#include "platform/sound/Signal.h"
#include "support/TemporaryFolder.h"
#include "view/SoundServer.h"
#include "view/Watch.h"

#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr int kGlanceMs = 25;
/// Far longer than a fade, and than ending ever takes.
constexpr std::chrono::milliseconds kEndPatience = 10s;
constexpr std::size_t kMoment = platform::kSampleRate / 10;

class ExitTest : public testing::TestWithParam<const char*> {
protected:
    ExitTest() {
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        for (const char* folder : {"HOME", "XDG_RUNTIME_DIR"})
            environment.insert(folder, QString::fromStdString(home_.path()));
        environment.insert("PULSE_SERVER", sound.address());
        program.setProcessEnvironment(environment);
        program.setStandardErrorFile(QString::fromStdString(home_.path() + "/complaints"));
    }

    ~ExitTest() override {
        slowing_.reset();
        program.kill();
        program.waitForFinished(patienceMs());
        expectNoSanitizerErrors(complaints());
    }

    void start(const char* threads) {
        program.start(ORVELLE_EXIT_PROBE, {threads});
        ASSERT_TRUE(program.waitForStarted(patienceMs()));
        slowing_.emplace(program);
    }

    /// Waits until the music sounds, long after the sound started.
    void awaitMusic() {
        for (const QDeadlineTimer deadline(patienceMs());;) {
            const std::vector<std::int16_t> heard = sound.heard();
            if (heard.size() > kMoment && peakOf(std::span(heard).last(kMoment)) > 1000)
                return;
            if (program.waitForFinished(kGlanceMs) || deadline.hasExpired())
                FAIL() << "No music was heard. The program said:\n" << complaints();
        }
    }

    std::string complaints() const {
        return platform::storage::read(home_.path() + "/complaints").value_or("");
    }

    SoundServer sound;
    QProcess program;

private:
    static int patienceMs() { return static_cast<int>(slowed(kPatience).count()); }

    TemporaryFolder home_;
    std::optional<Slowing> slowing_;
};

/// The music fades out as at quitting, and the program ends with the status given to exit before any
/// library is wound down: no exit handler runs, whether registered before the sound started or after.
TEST_P(ExitTest, FadesTheMusicOutAndEndsBeforeAnyExitHandlerRuns) {
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    ASSERT_NO_FATAL_FAILURE(awaitMusic());
    const std::size_t before = sound.heard().size();
    QElapsedTimer took;
    took.start();
    program.write("\n");
    ASSERT_TRUE(program.waitForFinished(static_cast<int>(slowed(kEndPatience).count())))
        << "It waits for ever. It said:\n"
        << complaints();
    const std::chrono::milliseconds ended(took.elapsed());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const std::string said = complaints();
    EXPECT_THAT(said, Not(HasSubstr("An exit handler")));
    EXPECT_EQ(program.exitCode(), 1) << said;
    EXPECT_LT(ended, slowed(2s));
    expectFadedOut(sound, before);
}

INSTANTIATE_TEST_SUITE_P(Threads, ExitTest, testing::Values("one", "two"),
                         [](const testing::TestParamInfo<const char*>& threads) {
                             return std::string(threads.param) == "one" ? "FromOneThread" : "FromTwoAtOnce";
                         });

} // namespace
