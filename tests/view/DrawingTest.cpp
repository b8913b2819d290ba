/*
 * Checks how little the window draws: it swaps no frames while nothing on it changes, and it hides
 * the main screen under a sheet.
 */
#include "view/Tour.h"

#include "Core/GameUIManager.h"
#include "platform/qt/SceneWindow.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

class DrawingTest : public Tour {
protected:
    /// Lets the window come to rest, and then counts its frames while the game's clock ticks on.
    qsizetype framesWhileWaiting() {
        wait(1s);
        settle();
        // Frames left over from settling are swapped before the spy exists, so they are not
        // counted.
        QTest::qWait(50);
        const QSignalSpy frames(&window(), &QQuickWindow::frameSwapped);
        wait(3s);
        QTest::qWait(100);
        return frames.size();
    }
};

TEST_F(DrawingTest, AStillScreenDrawsNoFrames) {
    EXPECT_EQ(framesWhileWaiting(), 0) << "on the start screen";
    startGame();
    tap("武将");
    EXPECT_EQ(framesWhileWaiting(), 0) << "on a sheet, which holds the calendar";
    back();
    // The counterpart to the zeros above: it shows that the spy does see frames when there are
    // some.
    EXPECT_GT(framesWhileWaiting(), 0) << "while the days pass";
}

TEST_F(DrawingTest, TheMainScreenIsDrawnBeneathAPopupButNotBeneathASheet) {
    create(kCommoner);
    const QQuickItem& mainScreen = *window().itemOf(GameUIManager::Instance->游戏主界面);
    EXPECT_TRUE(mainScreen.isVisible());
    tap("存档1");
    dismissNotices();
    tap("武将");
    EXPECT_FALSE(mainScreen.isVisible());
    back();
    EXPECT_TRUE(mainScreen.isVisible());
}

} // namespace
