// The harness that plays the built program from outside.

#include "view/Desktop.h"
#include "platform/qt/SceneWindow.h"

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

} // namespace
