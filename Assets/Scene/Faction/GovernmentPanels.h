#pragma once

// The panels from which a ruler governs.

#include "platform/Kit.h"

namespace scene {

// On the faction screen
ui::Element internalAffairsPanel();
ui::Element masteriesPanel();
ui::Element expansionPanel();
ui::Element donationPanel();

// On the panel of internal affairs: CityRulePanels.cpp
ui::Element allocationPanel();
ui::Element governorsPanel();
ui::Element capitalPanel();
ui::Element migrationPanel();

// On the panel of internal affairs: CourtPanels.cpp
ui::Element stateOfficesPanel();
ui::Element stateNamePanel();
ui::Element lineagePanel();

} // namespace scene
