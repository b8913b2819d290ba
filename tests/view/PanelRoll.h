#pragma once

#include "platform/Widgets.h"

#include <set>

/// The modal panels whose layout one tour has checked. Each tour may run in a process of its own, so it
/// leaves its roll in a file of the build folder.
class PanelRoll {
public:
    PanelRoll() = default;
    PanelRoll(const PanelRoll&) = delete;
    PanelRoll& operator=(const PanelRoll&) = delete;
    ~PanelRoll();

    void tick(ui::Panel& panel);

    /// The panels that are on the roll of no tour, each told by its first few texts.
    static std::vector<std::string> missingFromEveryTour();

private:
    std::set<std::string> ticked_;
};
