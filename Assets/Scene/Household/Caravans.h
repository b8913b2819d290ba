#pragma once

// The sub-panels of the caravans' screen.

#include "Household/MaoYiManager.h"
#include "Scene/Screens.h"

namespace scene {

Element routeEmblem(TradeRoute route);
/// A head count between the two buttons that change it.
Element stepper(const Words& count, const Element& fewer, const Element& more);

Element caravanDetailPanel();

} // namespace scene
