#pragma once

#include "platform/sound/Note.h"

namespace platform {

/// One note of the bamboo flute: a soft tone with breath in it, and vibrato that grows as it is held.
class FluteVoice {
public:
    explicit FluteVoice(const Note& note);

    void addTo(SoundBlock& block);
    bool finished() const;

private:
    float envelope() const;

    Note note_;
    std::uint32_t noise_;
    float age_ = 0;
    float level_ = 0;
    float phase_ = 0;
    // The band-pass filter that gives the breath its colour.
    float breathLow_ = 0;
    float breathBand_ = 0;
};

} // namespace platform
