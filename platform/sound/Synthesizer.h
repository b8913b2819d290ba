#pragma once

#include "platform/sound/FluteVoice.h"
#include "platform/sound/Room.h"
#include "platform/sound/Score.h"
#include "platform/sound/StruckVoice.h"

#include <vector>

namespace platform {

/// Plays one round of a score, a block at a time, and lets it ring out.
class Synthesizer {
public:
    explicit Synthesizer(Score score);

    SoundBlock nextBlock();
    /// Whether every note has been played and has died away, and its echo with it.
    bool finished() const;

private:
    void startDueNotes();

    Score score_;
    std::size_t nextNote_ = 0;
    /// Seconds since the start.
    double position_ = 0;
    /// What is left of the echo once the last voice has ended.
    float echoSeconds_;
    std::vector<StruckVoice> struck_;
    std::vector<FluteVoice> flutes_;
    Room room_;
};

} // namespace platform
