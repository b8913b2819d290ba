#include "view/Tour.h"

#include "platform/qt/SceneWindow.h"
#include "view/LayoutCheck.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

using platform::qt::SceneWindow;

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("XDG_RUNTIME_DIR"))
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

void scrollIntoView(QQuickItem* item) {
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (ancestor->metaObject()->indexOfMethod("reveal(QVariant)") >= 0)
            QMetaObject::invokeMethod(ancestor, "reveal", Q_ARG(QVariant, QVariant::fromValue(item)));
}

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
    qInstallMessageHandler(failOnWarning);
    window_ = std::make_unique<SceneWindow>();
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

Tour::~Tour() {
    window_.reset();
    qInstallMessageHandler(nullptr);
}

void Tour::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    window_->grabWindow();
}

void Tour::shotWithToasts(const std::string& name) {
    for (const QSize size : {SceneWindow::kSmallestSize, SceneWindow::kDesignSize}) {
        window_->resize(size);
        settle();
        EXPECT_THAT(layoutFaults(*window_), IsEmpty())
            << name << " at " << size.width() << " x " << size.height();
        if (pictureFolder.empty())
            continue;
        if (!phone().stage.toastLayer.children().empty())
            QTest::qWait(200); // Toasts fade in.
        const QDir folder(QString::fromStdString(pictureFolder) +
                          (size == SceneWindow::kDesignSize ? "" : "/small"));
        EXPECT_TRUE(folder.mkpath(".") &&
                    window_->grabWindow().save(folder.filePath(QString::fromStdString(name + ".png"))));
    }
}

void Tour::shot(const std::string& name) {
    run([this] {
        for (const ui::NodePtr& toast : phone().stage.toastLayer.children())
            toast->hide();
    });
    shotWithToasts(name);
}

void Tour::click(const ui::Node& node) {
    settle();
    QQuickItem* item = node.kind() == ui::Kind::Row ? itemOfRow(*window_, node) : window_->itemOf(node);
    if (!item)
        throw std::runtime_error("the window does not show the control");
    scrollIntoView(item);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {},
                      item->mapToScene(item->boundingRect().center()).toPoint());
}

void Tour::press(ui::Button& button) {
    const Texts captions = captionsOf(button);
    const int tapsBefore = phone().audio.taps;
    click(button);
    if (phone().audio.taps != tapsBefore + 1)
        throw std::runtime_error("a click missed the button " + testing::PrintToString(captions));
}

void Tour::enter(ui::Input& input, std::string text) {
    click(input);
    QTest::keySequence(window_.get(), QKeySequence::SelectAll);
    QTest::keyClick(window_.get(), Qt::Key_Backspace);
    QInputMethodEvent typing;
    typing.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(window_->focusObject(), &typing);
}

bool Tour::escape() {
    const int tapsBefore = phone().audio.taps;
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    return phone().audio.taps > tapsBefore;
}
