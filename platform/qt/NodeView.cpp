/*
 * Keeps a tree of views in step with the tree of nodes. `sync` copies a node's state when its
 * revision has moved on, then matches the shown children to existing views, makes those that are
 * lacking and hands their items to the box. Input travels the other way, from QML through the
 * invokable methods to the stage. A view whose node has left the screen is retired: it lets go of
 * the node at once but is deleted later, and answers QML from its copy meanwhile.
 */
#include "platform/qt/NodeView.h"

#include "platform/Stage.h"
#include "platform/qt/Box.h"
#include "platform/qt/Names.h"
#include "platform/qt/SceneWindow.h"

#include <algorithm>

namespace platform::qt {
namespace {

// Kinds with a component of their own return from the first switch; a label goes on to the second,
// where its look decides.
QString componentFor(const ui::Node& node) {
    switch (node.kind()) {
    case ui::Kind::Panel: return "PanelView";
    case ui::Kind::Button: return "ButtonView";
    case ui::Kind::Input: return "InputView";
    case ui::Kind::Dropdown: return "DropdownView";
    case ui::Kind::Slider: return "SliderView";
    case ui::Kind::Meter: return "MeterView";
    case ui::Kind::Image: return "ImageView";
    case ui::Kind::Scroll: return "ScrollerView";
    case ui::Kind::List:
    case ui::Kind::Row: return "RowsView";
    case ui::Kind::Label: break;
    }
    switch (node.style().look) {
    case ui::Look::Caption:
    case ui::Look::Tile: return "TileView";
    case ui::Look::Ledger: return "LedgerView";
    default: return "LabelView";
    }
}

} // namespace

NodeView::NodeView(ui::NodePtr node, SceneWindow& window) : node_(std::move(node)), window_(window) {
    // Comes before the item is created, because the component's bindings may read these properties
    // at once, and the constant ones never announce a change.
    read();
    item_ = window_.createItem(componentFor(*node_), *this);
    // From here on its box sizes it; it must not follow its own implicit size.
    item_->setSize(item_->size());
    // Null for a component without a box as its `content`; the children of such a node get no
    // views.
    content_ = item_->property("content").value<Box*>();
}

NodeView::~NodeView() {
    // The children go first, while the box that holds their items is still whole.
    if (content_)
        content_->setCells({}, 1, {});
    // Left to the base class, the children would be deleted only after `item_` was gone. The
    // search also finds retired views still waiting for deletion, which `children_` no longer
    // holds.
    qDeleteAll(findChildren<NodeView*>(Qt::FindDirectChildrenOnly));
}

void NodeView::sync() {
    if (revision_ != node_->revision()) {
        const unsigned jumpsBefore = jumps_;
        read();
        emit changed();
        // Sent after `changed`, so that the scroll bar's new `value` has been announced by the
        // time QML is told to jump to it.
        if (jumps_ != jumpsBefore)
            emit jumped();
    }
    // Done even if this node's revision is unchanged, since each descendant is checked against its
    // own.
    if (content_)
        syncChildren();
}

QQuickItem* NodeView::itemOf(const ui::Node& node) const {
    if (node_.get() == &node)
        return item();
    for (const NodeView* child : children_)
        if (QQuickItem* found = child->itemOf(node))
            return found;
    return nullptr;
}

void NodeView::tap() {
    if (auto* button = ui::as<ui::Button>(node_.get()))
        ui::Stage::Instance->tap(*button);
}

void NodeView::type(const QString& text) {
    if (auto* input = ui::as<ui::Input>(node_.get()))
        ui::Stage::Instance->type(*input, text.toStdString());
    emit changed(); // Takes back what the field shows if the game did not accept it.
}

void NodeView::choose(int option) {
    if (auto* dropdown = ui::as<ui::Dropdown>(node_.get()))
        ui::Stage::Instance->choose(*dropdown, option);
    emit changed();
}

void NodeView::slide(float value) {
    if (auto* slider = ui::as<ui::Slider>(node_.get()))
        ui::Stage::Instance->slide(*slider, value);
}

void NodeView::read() {
    ui::Node* node = node_.get();
    revision_ = node->revision();
    const ui::Style& style = node->style();
    look_ = nameOf(style.look);
    // A colour in the style takes the place of the tone's name, so QML may find either here.
    tone_ = style.color.empty() ? nameOf(style.tone) : QString::fromStdString(style.color);
    align_ = nameOf(style.text);
    padding_ = nameOf(style.padding);
    gap_ = nameOf(style.gap);

    if (const auto* label = ui::as<ui::Label>(node)) {
        text_ = QString::fromStdString(label->text());
    } else if (const auto* panel = ui::as<ui::Panel>(node)) {
        modal_ = panel->modal;
    } else if (const auto* button = ui::as<ui::Button>(node)) {
        repeats_ = button->repeatsWhileHeld();
    } else if (const auto* image = ui::as<ui::Image>(node)) {
        text_ = QString::fromStdString(image->art());
    } else if (const auto* meter = ui::as<ui::Meter>(node)) {
        value_ = meter->value();
    } else if (const auto* input = ui::as<ui::Input>(node)) {
        text_ = QString::fromStdString(input->text());
        placeholder_ = QString::fromStdString(input->placeholder);
        digitsOnly_ = input->digitsOnly;
    } else if (const auto* dropdown = ui::as<ui::Dropdown>(node)) {
        options_ = toQt(dropdown->options());
        value_ = dropdown->value();
    } else if (const auto* scroll = ui::as<ui::Scroll>(node)) {
        value_ = scroll->value();
        jumps_ = scroll->jumps();
        // A list is read as a scroll first, then for its rows.
        if (const auto* list = ui::as<ui::List>(node))
            readList(*list);
    }
}

void NodeView::readList(const ui::List& list) {
    // The headings, shares and empty text are taken on the first read only; later reads just
    // replace the rows. Weights of 1, 1 and 2 become shares of 0.25, 0.25 and 0.5.
    if (!rows_) {
        rows_ = new RowModel(this);
        text_ = QString::fromStdString(list.emptyText);
        qreal weights = 0;
        for (const ui::List::Column& column : list.columns)
            weights += column.weight;
        for (const ui::List::Column& column : list.columns) {
            options_.append(QString::fromStdString(column.heading));
            shares_.append(column.weight / weights);
        }
    }
    rows_->setRows(list.children());
}

void NodeView::syncChildren() {
    // `children_` is rebuilt in the order of the nodes. Views are taken out of `stale` as their
    // nodes turn up, so what is left there has no shown node.
    std::vector<NodeView*> stale = std::exchange(children_, {});
    std::vector<Box::Cell> cells;
    for (const ui::NodePtr& child : node_->children()) {
        if (!child->isShown())
            continue;
        // Matched by the node itself, not by position, so a child that moves among its siblings
        // keeps its view and item.
        const auto known = std::find_if(stale.begin(), stale.end(),
                                        [&](const NodeView* view) { return view->node_ == child; });
        if (known == stale.end()) {
            children_.push_back(new NodeView(child, window_));
            children_.back()->setParent(this);
        } else {
            children_.push_back(*known);
            stale.erase(known);
        }
        // The child catches up before the box measures its item below.
        children_.back()->sync();
        cells.push_back({children_.back()->item(), child->style()});
    }
    // From here the box no longer refers to the items of stale views, which must hold before those
    // are destroyed.
    content_->setCells(node_->style().layout, node_->style().columns, std::move(cells));
    hideCoveredChildren();
    for (NodeView* view : stale) {
        view->item_->setVisible(false);
        view->item_->setEnabled(false);
        view->retire();
        // Its own button may still be handling the tap that closed it.
        view->deleteLater();
    }
}

/// Nothing is drawn beneath a screen of opaque paper. The items stay, and so do their scroll positions.
void NodeView::hideCoveredChildren() {
    if (node_->style().layout != ui::Layout::Stack)
        return;
    bool covered = false;
    // Goes from the top down, as the last child is drawn uppermost. With a menu, a screen and a
    // dialog in that order, the dialog and the screen show and the menu is hidden. Once the screen
    // is gone, the same loop shows the menu again.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        (*child)->item_->setVisible(!covered);
        covered = covered || (*child)->node_->style().look == ui::Look::Screen;
    }
}

// Releases the nodes of the whole branch. `sync` and `read` need a node, so neither may be called
// on these views afterwards.
void NodeView::retire() {
    for (NodeView* child : children_)
        child->retire();
    node_.reset();
}

} // namespace platform::qt
