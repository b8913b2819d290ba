// How the window's controls answer to the mouse and the keyboard.

#include "City/CityManager.h"
#include "Core/GameUIManager.h"
#include "Household/JiaZuManager.h"
#include "platform/qt/SceneWindow.h"
#include "view/Tour.h"

#include <QQuickItem>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

class ControlsTest : public Tour {
protected:
    void key(Qt::Key key) { QTest::keyClick(&window(), key); }

    /// The texts that are drawn in an item from top to bottom, read as Qt reads their markup.
    Texts drawnIn(const ui::Node& node) {
        settle();
        // Keyed by height in the scene. A multimap keeps texts of equal height, in the order they
        // were found, so the cells of one row are not lost.
        std::multimap<qreal, std::string> lines;
        collect(*window().itemOf(node), lines);
        Texts texts;
        for (const auto& [top, text] : lines)
            texts.push_back(text);
        return texts;
    }

private:
    static void collect(const QQuickItem& item, std::multimap<qreal, std::string>& lines) {
        // Leaves out the children too, so nothing inside a hidden panel counts as drawn.
        if (!item.isVisible())
            return;
        // Reading the text as HTML undoes escaping and drops tags: an escaped "&lt;b&gt;" comes
        // out as "<b>", while a real <b> vanishes. That is how a test can tell literal text from
        // markup.
        if (item.inherits("QQuickText"))
            lines.emplace(item.mapToScene({}).y(),
                          QTextDocumentFragment::fromHtml(item.property("text").toString())
                              .toPlainText()
                              .toStdString());
        for (const QQuickItem* child : item.childItems())
            collect(*child, lines);
    }
};

TEST_F(ControlsTest, ADropdownShowsWhatWasClickedAndEscapeClosesOnlyItsList) {
    startGame();
    tap("城池");
    const ui::Dropdown& provinces = CityManager::Instance->州郡显示选择框;
    choose("幽州");
    EXPECT_THAT(drawnIn(provinces), ElementsAre("幽州"));
    EXPECT_THAT(rows(), AllOf(Not(IsEmpty()), testing::Each(HasSubstr("幽州"))));

    // Opens the list again, so the first Escape has a list to close. Only the second may close the
    // panel, which brings the main screen's button back within reach.
    click(provinces);
    key(Qt::Key_Escape);
    EXPECT_THAT(drawnIn(provinces), ElementsAre("幽州"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(canTap("设置"));
}

TEST_F(ControlsTest, AnAmountFieldTakesOnlyDigitsAndAsksForTheirKeyboard) {
    startGame();
    tap("家族");
    tap("家族管理");
    tap("存取");
    ui::Input& amount = household().家族管理_金额输入框;
    QQuickItem& field = reveal(amount);
    clickItem(field);
    // Of the eight characters only 1, 2 and 3 are digits, so the field must hold "123", both in
    // the game's widget and in the item on screen.
    for (const char character : std::string_view("-1e2. x3"))
        QTest::keyClick(&window(), character);
    EXPECT_EQ(amount.text(), "123");
    EXPECT_EQ(field.property("text").toString(), "123");
    EXPECT_TRUE(field.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhDigitsOnly);

    type("五百");
    EXPECT_EQ(amount.text(), "");
}

TEST_F(ControlsTest, TypedHtmlIsShownLiterally) {
    // Read as markup, this surname would be drawn as a bold "林&" and the given name as an image.
    startGame({.surname = "<b>林&amp;", .givenName = "<img src=x>"});
    EXPECT_THAT(drawnIn(GameUIManager::Instance->游戏主界面_姓名显示), Contains("<b>林&amp;<img src=x>"));
    tap("家族");
    EXPECT_THAT(drawnIn(household().家族成员列表父物体), Contains(StartsWith("<b>林&amp;")));
}

TEST_F(ControlsTest, AListKeepsItsPlaceUntilItIsSentToTheTop) {
    startGame();
    tap("城池");
    const ui::List& list = CityManager::Instance->城池列表父物体;
    tap("蜀郡");
    back();
    const Texts place = drawnIn(list);
    // The premise of the test: the list has scrolled down far enough for 河南 to be out of sight.
    // Otherwise a list that jumped to the top would go unnoticed.
    ASSERT_THAT(place, AllOf(Contains("蜀郡"), Not(Contains("河南"))));

    run([] { CityManager::Instance->刷新城池列表(); });
    EXPECT_THAT(drawnIn(list), testing::UnorderedElementsAreArray(place));

    choose("曹操");
    EXPECT_THAT(drawnIn(list), Contains("河南"));
}

TEST_F(ControlsTest, EscapeAndBackCloseOnePanelUnlessItHasNoWayOut) {
    create(kCommoner);
    // Neither key may leave the choice of a slot, or the tap on 存档1 below would find nothing.
    key(Qt::Key_Escape);
    key(Qt::Key_Back);
    tap("存档1");
    dismissNotices();

    // Three panels are opened, so the third press reaches the main screen. The fourth finds
    // nothing to close and must leave the window open.
    for (const Qt::Key way : {Qt::Key_Escape, Qt::Key_Back}) {
        tap("家族");
        tap("家族管理");
        tap("存取");
        type("5"); // The field keeps the focus.
        key(way);
        EXPECT_TRUE(canTap("娶妻"));
        key(way);
        EXPECT_TRUE(canTap("家族管理"));
        key(way);
        key(way);
        EXPECT_TRUE(canTap("设置"));
    }
    EXPECT_TRUE(window().isVisible());
}

} // namespace
