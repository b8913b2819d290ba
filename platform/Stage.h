#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

namespace ui {

/// The root of the scene tree. It decides what a finger can reach, and runs a frame after every step.
class Stage : public platform::Component<Stage> {
public:
    Stage();

    // From bottom to top.
    Panel root;
    Panel scene;        ///< The game's own screens.
    Panel bannerStrip;  ///< Below the scene, covering none of it.
    Panel serviceLayer; ///< A playing ad, or a page of the store.
    Panel toastLayer;

    /// Runs one piece of work (an input, a timer, a service's callback) and then a frame.
    void step(const Action& work);
    /// True while a step runs. No input and no timer gets in meanwhile.
    bool isBusy() const { return busy_; }
    void keepUntilStepEnds(NodePtr node) { destroyed_.push_back(std::move(node)); }

    /// Called at the end of each frame, while destroyed nodes are still alive.
    std::function<void()> present;

    /// The topmost modal panel on screen, or null.
    Panel* front();
    /// Every node on screen that no modal panel covers, from bottom to top.
    std::vector<Node*> uncovered();
    bool canReach(const Node& node);

    // The player's inputs. Each does nothing, and returns false, when the control is out of reach.
    bool tap(Button& button);
    bool type(Input& input, std::string text);
    bool choose(Dropdown& dropdown, int option);
    bool slide(Slider& slider, float value);
    /// Escape or Back.
    bool back();

private:
    bool use(const Node& control, const Action& work);

    Panel page_;
    bool busy_ = false;
    std::vector<NodePtr> destroyed_;
};

} // namespace ui
