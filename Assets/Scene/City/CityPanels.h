#pragma once

// The sub-panels of the city screen and of a city's detail, and what they share.

#include "City/CityManager.h"
#include "platform/Kit.h"

namespace scene {

// On the city screen
ui::Element cityDetailPanel();
ui::Element riverPanel();
ui::Element situationPanel();

// On a city's detail
ui::Element cityAffairsPanel();
ui::Element barracksPanel();
ui::Element transportPanel();
ui::Element garrisonPanel();
ui::Element cityRenamingPanel();

/// The city whose detail is open, or a blank one.
const 城池属性& shownCity();

/// The options of a dropdown whose value is a faction's ID.
std::vector<std::string> factionOptions();

/// A dropdown over a list. Its last option, chosen at first, lets every row through.
ui::Element filter(ui::Dropdown& choice, std::vector<std::string> options, std::string all, ui::List& rows,
                   ui::Action rebuild);

} // namespace scene
