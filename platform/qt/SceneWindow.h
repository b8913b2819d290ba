#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <map>
#include <memory>

namespace ui {
class Node;
}

namespace platform::qt {

class NodeView;

/// The phone-shaped window that shows the stage.
class SceneWindow : public QQuickWindow {
    Q_OBJECT

public:
    static constexpr QSize kDesignSize{405, 810};
    static constexpr QSize kSmallestSize{360, 640};

    SceneWindow();
    ~SceneWindow() override;

    /// The item that shows a node, or null while the node is off screen.
    QQuickItem* itemOf(const ui::Node& node) const;
    std::unique_ptr<QQuickItem> createItem(const QString& component, NodeView& view);

signals:
    /// A step has ended and the view has caught up with it.
    void presented();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QQmlEngine engine_;
    std::map<QString, QQmlComponent> components_;
    std::unique_ptr<NodeView> root_;
};

} // namespace platform::qt
