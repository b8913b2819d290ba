// How much of the processor a program that the harness slows is let have.

#include "view/Watch.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// The processor time that a process has had so far.
std::chrono::nanoseconds timeTakenBy(const QProcess& process) {
    std::ifstream schedule("/proc/" + std::to_string(process.processId()) + "/schedstat");
    std::int64_t running = 0;
    if (!(schedule >> running))
        throw std::runtime_error("the system does not say how long a process has run");
    return std::chrono::nanoseconds(running);
}

/// Two programs that would each take all of a processor, one slowed beside one left alone, so that a busy
/// machine takes from both alike.
TEST(ProgramSlowingTest, ASlowedProgramRunsASlownessthOfTheTimeThatItWouldUnslowed) {
    if (slowness() == 1)
        GTEST_SKIP() << "Only a slowed run slows its programs: ORVELLE_TEST_SLOWNESS is not set above 1.";
    QProcess slowedLoop;
    QProcess freeLoop;
    for (QProcess* loop : {&slowedLoop, &freeLoop}) {
        loop->start("sh", {"-c", "while :; do :; done"});
        ASSERT_TRUE(loop->waitForStarted());
    }
    double share = 0;
    {
        const Slowing slowing(slowedLoop);
        const std::chrono::nanoseconds slowedBefore = timeTakenBy(slowedLoop);
        const std::chrono::nanoseconds freeBefore = timeTakenBy(freeLoop);
        std::this_thread::sleep_for(3s);
        share = static_cast<double>((timeTakenBy(slowedLoop) - slowedBefore).count()) /
                static_cast<double>((timeTakenBy(freeLoop) - freeBefore).count());
    }
    for (QProcess* loop : {&slowedLoop, &freeLoop}) {
        loop->kill();
        loop->waitForFinished();
    }
    // A loaded machine wakes the harness late now and then, which lengthens a span that it runs.
    EXPECT_GT(share, 1.0 / (3 * slowness()));
    EXPECT_LT(share, 3.0 / slowness());
}

} // namespace
