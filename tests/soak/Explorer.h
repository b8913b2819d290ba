#pragma once

#include "platform/Widgets.h"
#include "soak/Dice.h"

#include <optional>
#include <unordered_map>

/// A button, input, dropdown or slider of the scene, or the rows of one list taken together.
struct Control {
    std::string name; ///< "势力 › 内政 › 称帝"
    int uses = 0;
};

/// Chooses what to touch next. It prefers what it has touched least, and what has led to such things.
class Explorer {
public:
    /// Lists the controls of a scene that has just been built. What was learnt of an earlier launch stays.
    void survey(ui::Node& scene);
    /// In the order of the scene, which is the same in every launch.
    const std::vector<Control>& controls() const { return controls_; }

    /// One of the controls within reach, or null when there is none.
    ui::Node* choose(Dice& dice);

private:
    /// A modal panel of the scene. Its controls, with those of its sub-panels, lie side by side.
    struct Area {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    void survey(ui::Node& node, const std::string& path);
    /// Nothing for the controls of dialogs, cards and ads, which come and go.
    std::optional<std::size_t> indexOf(const ui::Node& node) const;
    double appealOf(ui::Node& node, const ui::Panel& front) const;
    /// How much the panel in front still has to offer, by itself or through the controls within reach.
    double promiseOf(const Area& area, const std::vector<ui::Node*>& reachable) const;

    std::vector<Control> controls_;
    /// For each control, the promise of the panels that it has opened.
    std::vector<double> leads_;
    std::unordered_map<const ui::Node*, std::size_t> indices_;
    std::unordered_map<const ui::Node*, Area> areas_;

    struct Use {
        std::size_t control;
        const ui::Panel* front;
    };
    std::optional<Use> lastUse_;
};
