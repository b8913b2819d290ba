#pragma once

#include "platform/Node.h"
#include "platform/qt/RowModel.h"

#include <QQuickItem>

namespace ui {
class List;
}

namespace platform::qt {

class Box;
class SceneWindow;

/// Shows one node through its QML component, which knows this object as `node`. Only nodes that are
/// on screen have a view, so a closed panel costs nothing.
class NodeView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString look MEMBER look_ NOTIFY changed)
    Q_PROPERTY(QString tone MEMBER tone_ NOTIFY changed)
    Q_PROPERTY(QString align MEMBER align_ NOTIFY changed)
    Q_PROPERTY(QString padding MEMBER padding_ NOTIFY changed)
    Q_PROPERTY(QString gap MEMBER gap_ NOTIFY changed)
    /// The text of a label or an input, the name of a picture, or what an empty list says.
    Q_PROPERTY(QString text MEMBER text_ NOTIFY changed)
    Q_PROPERTY(QString placeholder MEMBER placeholder_ NOTIFY changed)
    /// The options of a dropdown, or the headings of a list.
    Q_PROPERTY(QStringList options MEMBER options_ NOTIFY changed)
    Q_PROPERTY(QList<qreal> shares MEMBER shares_ CONSTANT)
    Q_PROPERTY(qreal value MEMBER value_ NOTIFY changed)
    Q_PROPERTY(bool modal MEMBER modal_ CONSTANT)
    Q_PROPERTY(bool digitsOnly MEMBER digitsOnly_ CONSTANT)
    Q_PROPERTY(bool repeats MEMBER repeats_ NOTIFY changed)
    Q_PROPERTY(QObject* rows READ rows CONSTANT)

public:
    NodeView(ui::NodePtr node, SceneWindow& window);
    ~NodeView() override;

    /// Catches up with the node and its descendants.
    void sync();
    QQuickItem* item() const { return item_.get(); }
    /// The item that shows `node`, if it is this view's node or a descendant on screen.
    QQuickItem* itemOf(const ui::Node& node) const;

    Q_INVOKABLE void tap();
    Q_INVOKABLE void type(const QString& text);
    Q_INVOKABLE void choose(int option);
    Q_INVOKABLE void slide(float value);

signals:
    void changed();
    /// The game has set a scroll bar to `value`.
    void jumped();

private:
    void read();
    void readList(const ui::List& list);
    void syncChildren();
    void hideCoveredChildren();
    void retire();
    QObject* rows() const { return rows_; }

    ui::NodePtr node_;
    SceneWindow& window_;
    unsigned revision_ = 0;
    unsigned jumps_ = 0;

    // A copy of the node's state: QML may still ask after the node is gone.
    QString look_, tone_, align_, padding_, gap_, text_, placeholder_;
    QStringList options_;
    QList<qreal> shares_;
    qreal value_ = 0;
    bool modal_ = false;
    bool digitsOnly_ = false;
    bool repeats_ = false;
    RowModel* rows_ = nullptr;

    std::unique_ptr<QQuickItem> item_;
    Box* content_ = nullptr;
    std::vector<NodeView*> children_; ///< Owned as child objects.
};

} // namespace platform::qt
