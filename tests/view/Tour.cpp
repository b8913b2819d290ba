/*
 * Plays the game through a real SceneWindow. For a node that a test wants to use, reveal finds the
 * Qt Quick item that shows it and scrolls it into view, and clickItem sends a mouse click to its
 * centre. Since a click can land elsewhere, press and pick compare the game's own state afterwards
 * and throw if it did not change as expected. Pictures go through inspect, which checks the layout
 * even when no picture is to be written.
 */
#include "view/Tour.h"

#include "platform/qt/SceneWindow.h"
#include "view/Crowding.h"
#include "view/LayoutCheck.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

using platform::qt::SceneWindow;

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    // Debug and info messages are dropped without a trace. A warning about XDG_RUNTIME_DIR
    // concerns the machine rather than the game, so it passes.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("XDG_RUNTIME_DIR"))
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

void scrollIntoView(QQuickItem* item) {
    // Goes on to the outermost ancestor, so that an item in nested scrolling areas is revealed in
    // each of them, the innermost first.
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (ancestor->metaObject()->indexOfMethod("reveal(QVariant)") >= 0)
            QMetaObject::invokeMethod(ancestor, "reveal", Q_ARG(QVariant, QVariant::fromValue(item)));
}

// A row is looked up through its list: its place among the parent's children is the index that the
// list's rowItem turns into an item.
QQuickItem* itemOfRow(const SceneWindow& window, const ui::Node& row) {
    const auto& rows = row.parent()->children();
    const auto isRow = [&](const ui::NodePtr& node) { return node.get() == &row; };
    const int index = static_cast<int>(std::find_if(rows.begin(), rows.end(), isRow) - rows.begin());
    QVariant item;
    QMetaObject::invokeMethod(window.itemOf(*row.parent()), "rowItem", Q_RETURN_ARG(QVariant, item),
                              Q_ARG(QVariant, index));
    return item.value<QQuickItem*>();
}

} // namespace

Tour::Tour() {
    // Installed before the window opens and removed after it has closed, so that warnings from
    // loading and from tearing down fail the test too.
    qInstallMessageHandler(failOnWarning);
    openWindow();
}

Tour::~Tour() {
    window_.reset();
    qInstallMessageHandler(nullptr);
}

void Tour::relaunch() {
    // The old window goes before the game whose nodes it shows.
    window_.reset();
    TestPlayer::relaunch();
    openWindow();
}

void Tour::openWindow() {
    window_ = std::make_unique<SceneWindow>();
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void Tour::settle() {
    // processEvents does not carry out deferred deletions, so they are sent explicitly; otherwise
    // discarded items would linger in the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The picture is thrown away: taking it makes the window lay out and render a frame.
    window_->grabWindow();
}

void Tour::inspect(const std::string& name, const std::string& subfolder) {
    settle();
    EXPECT_THAT(layoutFaults(*window_), IsEmpty()) << subfolder << '/' << name;
    if (pictureFolder.empty())
        return;
    if (std::ranges::any_of(phone().stage.toastLayer.children(), &ui::Node::isShown))
        QTest::qWait(200); // Toasts fade in.
    const QDir folder(QString::fromStdString(pictureFolder + '/' + subfolder));
    EXPECT_TRUE(folder.mkpath(".") &&
                window_->grabWindow().save(folder.filePath(QString::fromStdString(name + ".png"))));
}

// Four passes with two resizes: small, small and crowded, full size and crowded, full size. The
// crowding ends with its block, before the last pass, and the window is left at its design size
// for the clicks that follow.
void Tour::shotWithToasts(const std::string& name) {
    roll_.tick(*phone().stage.front());
    window_->resize(SceneWindow::kSmallestSize);
    inspect(name, "small");
    {
        const Crowding crowding;
        inspect(name, "small/crowded");
        window_->resize(SceneWindow::kDesignSize);
        inspect(name, "crowded");
    }
    inspect(name, ".");
}

void Tour::removeToasts() {
    run([this] {
        // Hidden toasts stay among the layer's children, which is why inspect asks whether any is
        // shown.
        for (const ui::NodePtr& toast : phone().stage.toastLayer.children())
            toast->hide();
    });
}

void Tour::shot(const std::string& name) {
    removeToasts();
    shotWithToasts(name);
}

QQuickItem& Tour::reveal(const ui::Node& node) {
    settle();
    QQuickItem* item = node.kind() == ui::Kind::Row ? itemOfRow(*window_, node) : window_->itemOf(node);
    if (!item)
        throw std::runtime_error("the window does not show the control");
    scrollIntoView(item);
    return *item;
}

void Tour::clickItem(QQuickItem& item) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, {},
                      item.mapToScene(item.boundingRect().center()).toPoint());
}

void Tour::press(ui::Button& button) {
    // Read before the click, which may change the button or take it away.
    const Texts captions = captionsOf(button);
    const int tapsBefore = phone().audio.taps;
    click(button);
    // A hit sounds exactly one tap: from 7 the count must go to 8, so neither silence nor a second
    // tap passes.
    if (phone().audio.taps != tapsBefore + 1)
        throw std::runtime_error("a click missed the button " + testing::PrintToString(captions));
}

void Tour::enter(ui::Input& input, std::string text) {
    click(input);
    QTest::keySequence(window_.get(), QKeySequence::SelectAll);
    QTest::keyClick(window_.get(), Qt::Key_Backspace);
    // The text arrives as an input method commits it, since single key clicks cannot type Chinese
    // characters.
    QInputMethodEvent typing;
    typing.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(window_->focusObject(), &typing);
}

void Tour::pick(ui::Dropdown& dropdown, int option) {
    if (dropdown.value() == option)
        return;
    QQuickItem& field = reveal(dropdown);
    clickItem(field);
    settle();
    auto* options = field.property("popup").value<QObject*>()->property("contentItem").value<QQuickItem*>();
    constexpr int kContain = 4; // ListView.Contain
    QQuickItem* line = nullptr;
    // The list creates items only near its visible part, so the option is brought into view before
    // its item is asked for. If there is still none, nothing is clicked and the check below
    // throws.
    QMetaObject::invokeMethod(options, "positionViewAtIndex", Q_ARG(int, option), Q_ARG(int, kContain));
    QMetaObject::invokeMethod(options, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, line), Q_ARG(int, option));
    if (line)
        clickItem(*line);
    if (dropdown.value() != option)
        throw std::runtime_error("a click missed the option " + dropdown.options()[option]);
}

bool Tour::escape() {
    const int tapsBefore = phone().audio.taps;
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    // The tap sound tells whether the game answered the key.
    return phone().audio.taps > tapsBefore;
}
