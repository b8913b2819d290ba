// The program's answer for Xlib to what size a window is, which it gives in front of every library. The
// software renderer takes the answer without looking whether there was one.

#include "view/Desktop.h"

#include <gmock/gmock.h>

#include <X11/Xlib.h>

#include <memory>
#include <tuple>

namespace {

using testing::HasSubstr;

constexpr int kPatienceMs = 60'000;

/// Whether there was an answer, then the root, the place, the size, the border and the depth.
using Answer = std::tuple<Status, Window, int, int, unsigned, unsigned, unsigned, unsigned>;

/// Into outputs that hold what a caller's stack might: anything but the answer.
Answer geometryOf(Display& display, Window window) {
    constexpr int kStale = 0x5A5A5A5A;
    Window root = kStale;
    int x = kStale;
    int y = kStale;
    unsigned width = kStale;
    unsigned height = kStale;
    unsigned border = kStale;
    unsigned depth = kStale;
    const Status found = XGetGeometry(&display, window, &root, &x, &y, &width, &height, &border, &depth);
    return {found, root, x, y, width, height, border, depth};
}

/// Xlib's own handler would end the test at the error that asking about a window that is gone brings.
int ignoreErrors(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

TEST(WindowGeometryTest, TheProgramGivesItsAnswerToTheLibrariesInFrontOfXlibs) {
    QProcess symbols;
    symbols.start("nm", {"--dynamic", "--defined-only", ORVELLE_PROGRAM});
    ASSERT_TRUE(symbols.waitForFinished(kPatienceMs)) << symbols.errorString().toStdString();
    EXPECT_THAT(symbols.readAllStandardOutput().toStdString(), HasSubstr(" T XGetGeometry\n"));
}

TEST(WindowGeometryTest, AWindowIsAsXlibSeesItUntilItIsGoneAndThenHasNoSize) {
    const Desktop desktop({64, 64});
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(
        XOpenDisplay(qPrintable(desktop.display())), &XCloseDisplay);
    ASSERT_TRUE(display);
    const auto xlibsHandler = XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display.get());
    const Window window = XCreateSimpleWindow(display.get(), root, 3, 4, 50, 60, 1, 0, 0);
    const auto depth = static_cast<unsigned>(DefaultDepth(display.get(), DefaultScreen(display.get())));
    EXPECT_EQ(geometryOf(*display, window), Answer(True, root, 3, 4, 50, 60, 1, depth));

    XDestroyWindow(display.get(), window);
    XSync(display.get(), False);
    EXPECT_EQ(geometryOf(*display, window), Answer(False, 0, 0, 0, 0, 0, 0, 0));
    XSetErrorHandler(xlibsHandler);
}

} // namespace
