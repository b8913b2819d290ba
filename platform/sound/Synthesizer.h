#pragma once

#include "platform/sound/FluteVoice.h"
#include "platform/sound/Room.h"
#include "platform/sound/Score.h"
#include "platform/sound/StruckVoice.h"

#include <vector>

namespace platform {

/// Plays one score over and over, a block at a time.
class Synthesizer {
public:
    explicit Synthesizer(Score score);

    SoundBlock nextBlock();

private:
    void startDueNotes();

    Score score_;
    std::size_t nextNote_ = 0;
    /// Seconds into the current round of the score.
    double position_ = 0;
    std::vector<StruckVoice> struck_;
    std::vector<FluteVoice> flutes_;
    Room room_;
};

} // namespace platform
