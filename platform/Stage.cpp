/*
 * Builds the fixed layers of the scene and passes player input through one gate. An input method
 * goes through use(), which asks uncovered() whether the control can be reached, and then step()
 * runs the work, the frame updates and `present`. The flag `busy_` spans all of that, so input
 * arriving meanwhile is refused.
 */
#include "platform/Stage.h"

#include "platform/Audio.h"
#include "platform/Kit.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kToastDrop = 36;

bool isModal(const Node& node) {
    return node.kind() == Kind::Panel && static_cast<const Panel&>(node).modal;
}

} // namespace

Stage::Stage() {
    // Toasts hang below the title bar, clear of the prompts and dialogs in the middle.
    const Element toasts = column({column({}).height(kToastDrop), column(toastLayer, {}).gap(Space::Tight)})
                               .padding(Space::Loose);
    stack(root, {
                    column(page_, {stack(scene, {}).grow(), column(bannerStrip, {})}).gap(Space::None),
                    stack(serviceLayer, {}),
                    toasts,
                });
}

void Stage::step(const Action& work) {
    if (busy_) {
        // Work started inside a step joins it: the outer step still runs the one frame and the
        // cleanup.
        work();
        return;
    }
    busy_ = true;
    work();
    root.runFrame();
    if (present)
        present();
    // Comes after `present`, which may still refer to these nodes, and before the next step can
    // begin.
    destroyed_.clear();
    busy_ = false;
}

Panel* Stage::front() {
    Panel* found = nullptr;
    root.visit([&](Node& node) {
        // The visit goes from bottom to top, so the last match is the uppermost.
        if (node.isShown() && isModal(node))
            found = static_cast<Panel*>(&node);
        return node.isShown();
    });
    return found;
}

std::vector<Node*> Stage::uncovered() {
    std::vector<Node*> nodes;
    root.visit([&](Node& node) {
        // Toasts are left out, so they neither cover a control nor can be tapped.
        if (!node.isShown() || &node == &toastLayer)
            return false;
        // Drops everything below, even the panel's own ancestors. With a popup over a page, only
        // the popup, its contents and whatever lies above remain.
        if (isModal(node))
            nodes.clear();
        nodes.push_back(&node);
        return true;
    });
    return nodes;
}

bool Stage::canReach(const Node& node) {
    const std::vector<Node*> nodes = uncovered();
    return std::find(nodes.begin(), nodes.end(), &node) != nodes.end();
}

bool Stage::use(const Node& control, const Action& work) {
    if (busy_ || !canReach(control))
        return false;
    step(work);
    return true;
}

bool Stage::tap(Button& button) {
    return use(button, [&] {
        platform::Audio::Instance->playTap();
        button.press();
    });
}

bool Stage::type(Input& input, std::string text) {
    return use(input, [&] { input.setText(std::move(text)); });
}

bool Stage::choose(Dropdown& dropdown, int option) {
    if (option < 0 || option >= std::ssize(dropdown.options()))
        return false;
    return use(dropdown, [&] {
        // Set first, so that the handler finds the new choice.
        dropdown.setValue(option);
        dropdown.onChange();
    });
}

bool Stage::slide(Slider& slider, float value) {
    return use(slider, [&] {
        slider.setValue(value);
        slider.onChange();
    });
}

bool Stage::back() {
    const Panel* panel = front();
    // Goes through tap(), so the close control must itself be within reach.
    return panel && panel->closeControl && tap(*panel->closeControl);
}

} // namespace ui
