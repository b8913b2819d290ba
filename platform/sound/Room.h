#pragma once

#include "platform/sound/Signal.h"

#include <vector>

namespace platform {

/// The echo of a modest hall: four delay lines that feed one another.
class Room {
public:
    Room();

    /// Adds the echo to the block.
    void process(SoundBlock& block);

private:
    struct Line {
        std::vector<float> samples;
        std::size_t position = 0;
        float smoothed = 0;
    };

    std::array<Line, 4> lines_;
};

} // namespace platform
