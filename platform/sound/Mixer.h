#pragma once

#include "platform/Audio.h"
#include "platform/sound/MusicLoop.h"

#include <optional>
#include <span>
#include <vector>

namespace platform {

/// Makes the two streams that a device plays: the music, which is known well ahead and may be buffered
/// long, and the tap sound, which must be heard at once. It belongs to one thread.
class Mixer {
public:
    /// Fades out whatever is playing, then starts the score from its beginning.
    void playMusic(Score score);
    void playTap();
    void setVolume(AudioChannel channel, float volume);
    /// Fades the music and any tap out as a change of piece does, and keeps both silent for good: the end
    /// of the program must not cut a note.
    void fadeOut();
    /// Whether the fade out has come to silence.
    bool hasFadedOut() const;

    /// Fill `samples`, of any length, with what comes next.
    void renderMusic(std::span<std::int16_t> samples);
    void renderEffects(std::span<std::int16_t> samples);
    /// Once it is false, the effects are silent until the next tap.
    bool tapSounds() const { return !taps_.empty(); }

private:
    /// A volume that moves gradually, because a jump would click.
    struct Fader {
        float volume = 1;
        float gain = 0;

        void apply(SoundBlock& block, float target);
    };

    /// The samples of one stream, made a block at a time.
    struct Stream {
        std::array<std::int16_t, kBlockSize> block{};
        std::size_t delivered = kBlockSize;
    };

    SoundBlock nextMusic();
    SoundBlock nextEffects();
    void render(std::span<std::int16_t> samples, Stream& stream, SoundBlock (Mixer::*next)());

    std::optional<MusicLoop> playing_;
    std::optional<MusicLoop> waiting_;
    std::vector<StruckVoice> taps_;
    Fader music_;
    Fader effects_;
    bool ending_ = false;
    Stream musicStream_;
    Stream effectsStream_;
};

} // namespace platform
