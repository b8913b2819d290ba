/*
 * Plays a score block by block: due notes become voices, the voices are mixed, and the room
 * processes the mix. Once no note is waiting or sounding, the echo time counts down to the finish.
 */
#include "platform/sound/Synthesizer.h"

#include "platform/sound/Voices.h"

#include <utility>

namespace platform {
namespace {

/// Long enough for the room's echo to fall below the quietest sample.
constexpr float kEchoSeconds = 3;

} // namespace

Synthesizer::Synthesizer(Score score) : score_(std::move(score)), echoSeconds_(kEchoSeconds) {}

SoundBlock Synthesizer::nextBlock() {
    startDueNotes();
    SoundBlock block{};
    playVoices(struck_, block);
    playVoices(flutes_, block);
    room_.process(block);
    position_ += kBlockSeconds;
    if (nextNote_ == score_.notes.size() && struck_.empty() && flutes_.empty())
        echoSeconds_ -= kBlockSeconds;
    return block;
}

bool Synthesizer::finished() const {
    return echoSeconds_ <= 0;
}

void Synthesizer::startDueNotes() {
    // Needs notes sorted by start. A note begins on a block boundary, less than one block late.
    for (; nextNote_ < score_.notes.size() && score_.notes[nextNote_].start <= position_; ++nextNote_) {
        const Note& note = score_.notes[nextNote_];
        if (note.instrument == Instrument::Flute)
            flutes_.emplace_back(note);
        else
            struck_.emplace_back(note);
    }
}

} // namespace platform
