#pragma once

// The sub-panels of the city screen and of a city's detail, and what they share.

#include "City/CityManager.h"
#include "platform/Kit.h"

namespace scene {

// On the city screen
ui::Element cityDetailPanel();
ui::Element riverPanel();

// On a city's detail

/// The options of a dropdown whose value is a faction's ID.
std::vector<std::string> factionOptions();

} // namespace scene
