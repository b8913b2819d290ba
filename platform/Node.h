#pragma once

#include "platform/Style.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class Kind { Panel, Label, Button, Input, Dropdown, Slider, Meter, Image, Scroll, List, Row };

class Node;
using NodePtr = std::shared_ptr<Node>;

/// An object of the scene tree. It keeps state and counts its changes; the view does the drawing.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Kind kind() const { return kind_; }
    /// Rises with every change that the view has to show.
    unsigned revision() const { return revision_; }

    /// Its own switch. It is on screen only while its ancestors are shown too.
    bool isShown() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }
    void show() { shown_ = true; }
    void hide() { shown_ = false; }
    void toggle() { shown_ = !shown_; }

    const Style& style() const { return style_; }
    void setStyle(Style style) { change(style_, std::move(style)); }
    void setTone(Tone tone) { change(style_.tone, tone); }
    void setColor(std::string color) { change(style_.color, std::move(color)); }

    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    /// The last child of that name, or null.
    Node* find(std::string_view childName) const;
    /// Visits this node and its descendants from bottom to top; `visitor` says whether to go deeper.
    void visit(const std::function<bool(Node&)>& visitor);

    void add(NodePtr child);
    /// Takes it out of the tree at once. It stays alive until the step ends, so its own handler may ask.
    void destroy();
    void destroyChildren();

    /// Adds work for every frame in which the parent is on screen.
    void everyFrame(std::function<void()> update) { updates_.push_back(std::move(update)); }
    void runFrame();

    std::string name;

protected:
    explicit Node(Kind kind) : kind_(kind) {}

    void touch() { ++revision_; }

    template <class Value>
    void change(Value& field, Value value) {
        if (field == value)
            return;
        field = std::move(value);
        touch();
    }

private:
    Kind kind_;
    bool shown_ = true;
    unsigned revision_ = 0;
    Style style_;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::vector<std::function<void()>> updates_;
};

/// A pointer to a node that somebody else owns, as a manager owns its widgets.
inline NodePtr borrow(Node& node) {
    return {NodePtr(), &node};
}

/// The node as a `Widget`, or null when it is of another kind.
template <class Widget>
Widget* as(Node* node) {
    return dynamic_cast<Widget*>(node);
}

} // namespace ui
