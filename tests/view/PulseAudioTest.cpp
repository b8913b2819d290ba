// The game's sound, in this process, where no sound server answers.

#include "platform/qt/PulseAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

namespace {

using namespace std::chrono_literals;

/// How long the call takes.
std::chrono::steady_clock::duration timeOf(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - start;
}

TEST(PulseAudioTest, ACommandIsCarriedOutAtOnceHoweverItMeetsTheSoundThread) {
    // Where no server answers, nothing wakes the sound thread for a second but a command.
    ASSERT_EQ(setenv("PULSE_SERVER", "unix:/nonexistent/native", 1), 0);
    {
        platform::qt::PulseAudio audio;
        // The first command starts the sound thread; the fade comes as it first waits.
        audio.playTap();
        EXPECT_LT(timeOf([&] { audio.fadeOut(); }), 200ms) << "the first fade";
        for (int round = 0; round < 400 && !HasFailure(); ++round) {
            // The tap wakes the sound thread, and the fade is posted as the thread goes back to sleep.
            audio.playTap();
            EXPECT_LT(timeOf([&] { audio.fadeOut(); }), 200ms) << "round " << round;
        }
    }
    unsetenv("PULSE_SERVER");
}

} // namespace
