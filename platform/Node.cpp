/*
 * Keeps the links between parents and children in step and walks the tree for each frame. A
 * removed node is handed to the Stage, which must exist by then, so a handler can destroy its own
 * widget and still return into it.
 */
#include "platform/Node.h"

#include "platform/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

Node* Node::find(std::string_view childName) const {
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const NodePtr& child) { return child->name == childName; });
    return found == children_.rend() ? nullptr : found->get();
}

void Node::visit(const std::function<bool(Node&)>& visitor) {
    if (!visitor(*this))
        return;
    for (const NodePtr& child : children_)
        child->visit(visitor);
}

void Node::add(NodePtr child) {
    if (child->parent_)
        throw std::logic_error("a widget was placed in the scene twice");
    child->parent_ = this;
    children_.push_back(std::move(child));
    touch();
}

void Node::destroy() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const auto self = std::find_if(siblings.begin(), siblings.end(),
                                   [this](const NodePtr& node) { return node.get() == this; });
    // Copies the pointer before the erase, which might otherwise drop the last owner while this
    // function still uses `this`.
    Stage::Instance->keepUntilStepEnds(*self);
    siblings.erase(self);
    parent_->touch();
    parent_ = nullptr;
}

void Node::destroyChildren() {
    for (NodePtr& child : children_) {
        child->parent_ = nullptr;
        Stage::Instance->keepUntilStepEnds(std::move(child));
    }
    children_.clear();
    touch();
}

void Node::runFrame() {
    // Runs for a hidden node too, so that an update can show it again. An update may also rebuild
    // this node's children, as the loop over them starts later.
    for (const auto& update : updates_)
        update();
    if (!shown_)
        return;
    for (const NodePtr& child : children_)
        child->runFrame();
}

} // namespace ui
