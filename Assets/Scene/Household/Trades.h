#pragma once

// The sub-panels of the hundred trades.

#include "Scene/Screens.h"

namespace scene {

/// The head of a trade's panel: its emblem, and a line about the place.
Element signboard(std::string_view emblemName, const Words& motto);

Element hospitalPanel();
Element banksPanel();
Element loansPanel();
Element arenaPanel();

// MarketPanels.cpp
Element farmPanel();
Element minePanel();
Element horseFarmPanel();
Element smithyPanel();
Element shipyardPanel();

} // namespace scene
