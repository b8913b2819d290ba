#pragma once

#include "platform/Kit.h"

namespace scene {

/// The army, with recruiting and disbanding. A sub-panel of the faction screen.
ui::Element militaryScreen();

} // namespace scene
