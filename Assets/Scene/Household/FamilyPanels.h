#pragma once

// The sub-panels of the family screen.

#include "Household/JiaZuManager.h"
#include "Scene/Screens.h"

namespace scene {

// MemberPanels.cpp
Element parentPanel(JiaZuManager& home);
Element spousePanel(JiaZuManager& home);
Element sonPanel(JiaZuManager& home);

// ManagementPanel.cpp
Element managementPanel(JiaZuManager& home);

// MarriagePanels.cpp
Element wifeChoicePanel(JiaZuManager& home);
Element concubineChoicePanel(JiaZuManager& home);

} // namespace scene
