#pragma once

namespace scene {

/// Arranges the managers' widgets on the stage and binds their buttons.
void build();

} // namespace scene
