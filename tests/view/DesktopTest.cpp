// The harness that plays the built program from outside.

#include "view/Desktop.h"
#include "platform/qt/SceneWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <csignal>

namespace {

/// Whatever the test looks for itself, an error that a sanitizer finds in its program fails it.
TEST(DesktopTest, AnErrorThatASanitizerFindsInTheProgramFailsTheTest) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Only a sanitized program reports its errors.";
#endif
    EXPECT_NONFATAL_FAILURE(
        {
            Desktop desktop(platform::qt::SceneWindow::kDesignSize);
            desktop.launch();
            // The sanitizer reports it as a bad read.
            desktop.signal(SIGSEGV);
            desktop.awaitEnd();
        },
        "A sanitizer found an error in the program");
}

/// UndefinedBehaviorSanitizer reports an error in words of its own, and a client of the tests' own beside the
/// program has one.
TEST(DesktopTest, UndefinedBehaviourThatASanitizerFindsBesideTheProgramFailsTheTest) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Only a sanitized program reports its errors.";
#endif
    EXPECT_NONFATAL_FAILURE(
        {
            Desktop desktop(platform::qt::SceneWindow::kDesignSize);
            desktop.runBeside(ORVELLE_OVERFLOW_PROBE, {}, {});
        },
        "A sanitizer found an error in the program");
}

/// A program that cannot start its window ends at once, and the wait for that window ends with it.
TEST(DesktopTest, AWaitForTheWindowToMapEndsWithAProgramThatEndsFirst) {
    Desktop desktop(platform::qt::SceneWindow::kDesignSize);
    desktop.setVariable("QT_QPA_PLATFORM", "none");
    EXPECT_THAT([&] { desktop.startAndDestroyTheWindowAsItMaps(); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr("the program ended"), testing::HasSubstr("before the window"))));
}

} // namespace
