#pragma once

#include "platform/sound/Synthesizer.h"

#include <optional>
#include <vector>

namespace platform {

/// A score played over and over from samples made ahead of time, so that the repeats cost next to nothing.
/// The first round starts from silence, and each later one carries what still rings from the rounds before,
/// so the loop has no seam.
class MusicLoop {
public:
    explicit MusicLoop(Score score);

    /// Makes up to this many more samples ahead of time.
    void prepare(std::size_t samples);
    SoundBlock nextBlock();

private:
    void makeUpTo(std::size_t count);

    std::size_t roundLength_;
    /// Stays until the round has been played and has rung out.
    std::optional<Synthesizer> synthesizer_;
    /// One round from silence, and its ringing on past the end, at 16 bits with room for twice full scale.
    std::vector<std::int16_t> samples_;
    std::size_t position_ = 0;
    /// Stops counting once every earlier round has died away.
    std::size_t earlierRounds_ = 0;
};

} // namespace platform
