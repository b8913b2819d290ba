#pragma once

// The parts of the faction screen that concern the player's own career.

#include "platform/Kit.h"

namespace scene {

ui::Element officePopup();
ui::Element rankPopup();
ui::Element officialsAffairsPopup();
ui::Element rulersAffairsPopup();

} // namespace scene
