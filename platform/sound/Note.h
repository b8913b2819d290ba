#pragma once

#include "platform/sound/Signal.h"

#include <cstdint>

namespace platform {

enum class Instrument : std::uint8_t {
    Zheng,
    Qin,
    Pipa,
    Bell,
    GreatDrum,
    SmallDrum,
    WoodBlock,
    SmallBell,
    Gong,
    Flute
};

enum class Ornament : std::uint8_t { None, Vibrato, Tremolo };

/// One sound in a score. Times are in seconds.
struct Note {
    Instrument instrument = Instrument::Zheng;
    Ornament ornament = Ornament::None;
    bool slides = false;
    float start = 0;
    float length = 0;
    /// In hertz. Percussion has a pitch of its own and ignores this.
    float frequency = 0;
    float strength = 1;

    /// How many semitones a slide still lies off the note, `age` seconds after its start.
    float slideAt(float age) const {
        constexpr float kSlideSeconds = 0.16F;
        if (!slides || age >= kSlideSeconds)
            return 0;
        return -(1 + std::cos(kTwoPi / 2 * age / kSlideSeconds));
    }
};

} // namespace platform
