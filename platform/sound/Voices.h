#pragma once

#include "platform/sound/Signal.h"

#include <vector>

namespace platform {

/// Adds every voice to the block and lets go of those that have died away.
template <class Voice>
void playVoices(std::vector<Voice>& voices, SoundBlock& block) {
    for (Voice& voice : voices)
        voice.addTo(block);
    std::erase_if(voices, [](const Voice& voice) { return voice.finished(); });
}

} // namespace platform
