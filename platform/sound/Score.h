#pragma once

#include "platform/sound/Note.h"

#include <string_view>
#include <vector>

namespace platform {

/// A looping piece of music. Assets/Music/README.md describes the notation.
struct Score {
    /// In order of their start.
    std::vector<Note> notes;
    float seconds = 0;

    /// Throws std::invalid_argument, naming the line, when the text is no valid score.
    static Score parse(std::string_view text);
};

} // namespace platform
