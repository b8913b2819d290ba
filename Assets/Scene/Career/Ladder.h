#pragma once

#include "platform/Kit.h"

namespace scene {

struct LadderStep {
    std::string name;
    std::string demand;
    std::string reward;
};

/// Steps on a rail, the lowest first. `climbed` says how many of them the player has behind him.
ui::Element ladder(const std::vector<LadderStep>& steps, const std::function<int()>& climbed);

/// How far a value has come toward what is asked of it.
ui::Element progress(std::string_view name, const int& value, const std::function<int()>& needed);

} // namespace scene
