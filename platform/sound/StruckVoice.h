#pragma once

#include "platform/sound/Note.h"

namespace platform {

struct Timbre;

/// One plucked or struck note: a few decaying partials. Strings, bells and drums differ only in their table.
class StruckVoice {
public:
    static constexpr std::size_t kPartials = 12;

    /// Takes a note of any instrument but the flute.
    explicit StruckVoice(const Note& note);

    void addTo(SoundBlock& block);
    bool finished() const;

private:
    using Partials = std::array<float, kPartials>;

    float bend() const;
    void tune(float semitones, bool damped);

    Note note_;
    const Timbre* timbre_;
    float frequency_;
    float age_ = 0;
    float onset_ = 0;
    float bend_ = 0;
    bool damped_ = false;
    // Each partial is a point that turns and shrinks by one complex factor a sample.
    Partials real_{};
    Partials imaginary_{};
    Partials factorReal_{};
    Partials factorImaginary_{};
};

} // namespace platform
