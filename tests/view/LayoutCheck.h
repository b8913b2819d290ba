#pragma once

#include <string>
#include <vector>

namespace platform::qt {
class SceneWindow;
}

/// What is wrong with the uncovered part of the window: clipped, overlapping or tiny text, and small targets.
std::vector<std::string> layoutFaults(const platform::qt::SceneWindow& window);
