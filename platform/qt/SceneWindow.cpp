/*
 * Shows the stage in a Qt Quick window and sends the back key to it. The constructor builds the
 * root view and hooks `present` on the stage, so that each call first syncs the view and then
 * emits `presented`. The stage must exist before the window and outlive it, since both constructor
 * and destructor reach it through `Instance`.
 */
#include "platform/qt/SceneWindow.h"

#include "platform/Stage.h"
#include "platform/qt/Box.h"
#include "platform/qt/NodeView.h"
#include "platform/qt/Picture.h"
#include "platform/qt/Typesetter.h"

#include <mutex>

namespace platform::qt {
namespace {

QUrl urlOf(const QString& component) {
    return {"qrc:/qml/" + component + ".qml"};
}

void registerTypes() {
    constexpr const char* kModule = "Orvelle";
    qmlRegisterType<Box>(kModule, 1, 0, "Box");
    qmlRegisterType<Picture>(kModule, 1, 0, "Picture");
    qmlRegisterUncreatableType<NodeView>(kModule, 1, 0, "NodeView", "The window makes the views.");
    qmlRegisterSingletonType<Typesetter>(kModule, 1, 0, "Typesetter",
                                         [](QQmlEngine*, QJSEngine*) { return new Typesetter; });
    qmlRegisterSingletonType(urlOf("Theme"), kModule, 1, 0, "Theme");
}

} // namespace

SceneWindow::SceneWindow() {
    static std::once_flag registered;
    std::call_once(registered, registerTypes);

    setTitle("Orvelle：Quenth");
    setMinimumSize(kSmallestSize);
    resize(kDesignSize);
    setTextRenderType(NativeTextRendering);

    ui::Stage& stage = *ui::Stage::Instance;
    root_ = std::make_unique<NodeView>(ui::borrow(stage.root), *this);
    root_->item()->setParentItem(contentItem());
    root_->item()->setSize(kDesignSize);
    root_->sync();
    // Syncing before the signal lets its receivers see the new items. The first sync above emits
    // nothing, so `main` rearms the timers once itself.
    stage.present = [this] {
        root_->sync();
        emit presented();
    };
}

SceneWindow::~SceneWindow() {
    // The hook holds `this` and must not outlast the window.
    ui::Stage::Instance->present = nullptr;
}

QQuickItem* SceneWindow::itemOf(const ui::Node& node) const {
    return root_->itemOf(node);
}

std::unique_ptr<QQuickItem> SceneWindow::createItem(const QString& component, NodeView& view) {
    // Each component is set up once and then reused. A map never moves its entries, so the
    // reference stays valid when others are added.
    QQmlComponent& maker = components_.try_emplace(component, &engine_, urlOf(component)).first->second;
    auto* item =
        qobject_cast<QQuickItem*>(maker.createWithInitialProperties({{"node", QVariant::fromValue(&view)}}));
    if (!item)
        qFatal("%s", qPrintable(maker.errorString()));
    return std::unique_ptr<QQuickItem>(item);
}

void SceneWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    root_->item()->setSize(event->size());
}

void SceneWindow::keyPressEvent(QKeyEvent* event) {
    // An open dropdown takes the key first.
    QQuickWindow::keyPressEvent(event);
    const bool isBack = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
    // Key events start out accepted, so that flag counts only when an item other than the content
    // item has the focus.
    if (!isBack || (event->isAccepted() && activeFocusItem() && activeFocusItem() != contentItem()))
        return;
    event->accept();
    // Holding the key goes back once, though its repeats are accepted too.
    if (!event->isAutoRepeat())
        ui::Stage::Instance->back();
}

} // namespace platform::qt
