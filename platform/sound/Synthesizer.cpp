#include "platform/sound/Synthesizer.h"

#include "platform/sound/Voices.h"

#include <utility>

namespace platform {

Synthesizer::Synthesizer(Score score) : score_(std::move(score)) {}

SoundBlock Synthesizer::nextBlock() {
    startDueNotes();
    SoundBlock block{};
    playVoices(struck_, block);
    playVoices(flutes_, block);
    room_.process(block);
    position_ += kBlockSeconds;
    return block;
}

void Synthesizer::startDueNotes() {
    // Only the score starts over. Voices and the room ring on, which hides the join.
    if (nextNote_ == score_.notes.size() && position_ >= score_.seconds) {
        position_ -= score_.seconds;
        nextNote_ = 0;
    }
    for (; nextNote_ < score_.notes.size() && score_.notes[nextNote_].start <= position_; ++nextNote_) {
        const Note& note = score_.notes[nextNote_];
        if (note.instrument == Instrument::Flute)
            flutes_.emplace_back(note);
        else
            struck_.emplace_back(note);
    }
}

} // namespace platform
