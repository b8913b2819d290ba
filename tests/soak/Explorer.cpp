/*
 * Turns the scene's tree into a numbered list of controls, then draws one at a time, with weights
 * that favour the new and the promising. survey numbers the controls and notes which stretch of
 * numbers each modal panel covers; it has to run on every newly built scene before choose does,
 * since both maps are keyed by node addresses. choose first settles what the previous pick led to,
 * writes that into leads_, and then weighs what is within reach. Uses and leads are kept by
 * number, so they outlast a relaunch as long as the scene is built in the same order.
 */
#include "soak/Explorer.h"

#include "Core/GameUIManager.h"
#include "Core/Text.h"
#include "support/Reading.h"

#include "platform/Stage.h"

#include <cmath>

using ui::Kind;

namespace {

/// What a control is worth for leading to a promise, beside the promise itself.
constexpr double kDiscount = 0.8;

bool isControl(const ui::Node& node) {
    const Kind kind = node.kind();
    return kind == Kind::Button || kind == Kind::Input || kind == Kind::Dropdown || kind == Kind::Slider ||
           kind == Kind::List;
}

/// A list stands for its rows, so it is of no use without any.
std::vector<ui::Node*> controlsWithinReach() {
    std::vector<ui::Node*> nodes = ui::Stage::Instance->uncovered();
    // choose later draws one of a list's children, and that draw needs at least one.
    std::erase_if(nodes, [](const ui::Node* node) {
        return !isControl(*node) || (node->kind() == Kind::List && node->children().empty());
    });
    return nodes;
}

/// The first line of the first text on it. Many texts are blank until their panel opens.
std::string firstWordsOf(ui::Node& node) {
    std::string words = node.name;
    node.visit([&](ui::Node& part) {
        if (words.empty())
            words = textOf(part);
        return words.empty();
    });
    return words.empty() ? "…" : words.substr(0, words.find('\r'));
}

std::string nameOf(ui::Node& control) {
    if (const auto* input = ui::as<ui::Input>(&control))
        return join("input ", input->placeholder);
    if (const auto* list = ui::as<ui::List>(&control))
        return join("rows of ", list->columns.front().heading);
    if (const auto* dropdown = ui::as<ui::Dropdown>(&control))
        return join("dropdown ", dropdown->options().empty() ? "…" : dropdown->options().front());
    return control.kind() == Kind::Slider ? "slider" : firstWordsOf(control);
}

std::string titleOf(ui::Node& panel) {
    ui::Node* title = nullptr;
    panel.visit([&](ui::Node& part) {
        if (!title && part.style().look == ui::Look::Title)
            title = &part;
        return !title;
    });
    return title ? firstWordsOf(*title) : "…";
}

// A node lies within itself, and a null node within nothing.
bool liesWithin(const ui::Node* node, const ui::Node* ancestor) {
    while (node && node != ancestor)
        node = node->parent();
    return node != nullptr;
}

} // namespace

void Explorer::survey(ui::Node& scene) {
    indices_.clear();
    areas_.clear();
    // It points at a panel of the previous scene.
    lastUse_.reset();
    survey(scene, "");
    leads_.resize(controls_.size());
}

void Explorer::survey(ui::Node& node, const std::string& path) {
    const std::size_t first = indices_.size();
    // A control ends the descent, so the rows of a list get no numbers of their own.
    if (isControl(node)) {
        indices_[&node] = first;
        // Lower numbers were named in an earlier launch: with 200 controls, the first survey
        // appends 200 and the second none.
        if (first == controls_.size())
            controls_.push_back({path + nameOf(node)});
        return;
    }
    const auto* panel = ui::as<ui::Panel>(&node);
    const bool modal = panel && panel->modal;
    for (const std::string inner = modal ? join(path, titleOf(node), " › ") : path;
         const ui::NodePtr& child : node.children())
        survey(*child, inner);
    // The children are numbered by now, and end is one past the last: a panel met at 12 with five
    // controls gets 12 and 17.
    if (modal)
        areas_[&node] = {first, indices_.size()};
}

std::optional<std::size_t> Explorer::indexOf(const ui::Node& node) const {
    const auto found = indices_.find(&node);
    return found == indices_.end() ? std::nullopt : std::optional(found->second);
}

// A primary button used once weighs 4 × 1/2 = 2, plus its lead. Novelty never falls to 0, so
// whatever is within reach keeps some chance.
double Explorer::appealOf(ui::Node& node, const ui::Panel& front) const {
    const bool isPrimary = node.style().look == ui::Look::Primary;
    const auto index = indexOf(node);
    // Without a number there are no uses or leads to go by, so the weight stays the same however
    // often it is touched.
    if (!index)
        return isPrimary ? 6 : 1;
    const double novelty = 1.0 / (1 + controls_[*index].uses);
    // Closing weighs 1 at most, and gets no lead.
    if (&node == front.closeControl)
        return novelty;
    const auto* input = ui::as<ui::Input>(&node);
    const bool invites = isPrimary || node.kind() == Kind::List || (input && input->text().empty());
    return (invites ? 4 : 1) * novelty + leads_[*index];
}

// Nine untouched controls after 20 uses promise 3 / 2 = 1.5, unless a control within reach has a
// greater lead.
double Explorer::promiseOf(const Area& area, const std::vector<ui::Node*>& reachable) const {
    int uses = 0;
    int untouched = 0;
    for (std::size_t index = area.first; index < area.end; ++index) {
        uses += controls_[index].uses;
        untouched += controls_[index].uses == 0;
    }
    // Hope fades: much lies out of reach for as long as the player is who he is.
    double promise = std::sqrt(untouched) / (1 + uses / 20.0);
    for (const ui::Node* node : reachable)
        if (const auto index = indexOf(*node))
            promise = std::max(promise, leads_[*index]);
    return promise;
}

ui::Node* Explorer::choose(Dice& dice) {
    const ui::Panel* front = ui::Stage::Instance->front();
    const std::vector<ui::Node*> reachable = controlsWithinReach();
    if (!front || reachable.empty())
        return nullptr;

    // The last control is judged once its dialogs and ads are over. Going back leads nowhere.
    if (const auto area = areas_.find(front); area != areas_.end() && lastUse_) {
        // While the old panel is still shown, a different one in front counts as opened. Once it
        // is hidden, a front that contains it, or the main screen, is a step back.
        const bool opened = lastUse_->front->isShown() ? front != lastUse_->front
                                                       : !liesWithin(lastUse_->front, front) &&
                                                             front != &GameUIManager::Instance->游戏主界面;
        double& lead = leads_[lastUse_->control];
        // A promise of 1.5 gives a lead of 1.2; the next use that opens nothing lowers it to 0.96.
        lead = opened ? kDiscount * promiseOf(area->second, reachable) : kDiscount * lead;
        lastUse_.reset();
    }

    std::vector<double> appeals;
    for (ui::Node* node : reachable)
        appeals.push_back(appealOf(*node, *front));
    // The weights stand in the order of reachable, so the index drawn fits both.
    ui::Node* chosen = reachable[dice.weighted(appeals)];
    // A control without a number leaves lastUse_ alone, so the one that brought up a dialog is
    // still judged afterwards.
    if (const auto index = indexOf(*chosen)) {
        ++controls_[*index].uses;
        lastUse_ = {*index, front};
    }
    return chosen->kind() == Kind::List ? dice.pick(chosen->children()).get() : chosen;
}
