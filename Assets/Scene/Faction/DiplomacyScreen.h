#pragma once

#include "platform/Kit.h"

namespace scene {

/// The other factions, and the audience with one's envoy. A sub-panel of the faction screen.
ui::Element diplomacyScreen();

} // namespace scene
