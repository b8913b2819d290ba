// The built program, played from outside with the mouse and the keyboard of an X server.

#include "Core/GameUIManager.h"
#include "Core/SaveManager.h"
#include "platform/Storage.h"
#include "platform/qt/SceneWindow.h"
#include "view/Desktop.h"
#include "view/Tour.h"

#include <QQuickItem>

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

    Desktop desktop{platform::qt::SceneWindow::kDesignSize, "诸葛亮孔明"};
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

} // namespace
