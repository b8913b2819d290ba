#pragma once

// The steps of the siege screen, and what they share.

#include "City/BattleCityManager.h"
#include "platform/Kit.h"

namespace scene {

enum class SiegeStep { Request, Muster, Commanders, Breach, Assault };

/// The five steps in a line: those behind, the present one, and those to come.
ui::Element siegeSteps(SiegeStep present);

ui::Element musterPanel(BattleCityManager& siege);
ui::Element breachPanel(BattleCityManager& siege);
ui::Element assaultPanel(BattleCityManager& siege);

} // namespace scene
