#pragma once

#include "platform/Audio.h"
#include "platform/sound/Synthesizer.h"

#include <optional>
#include <span>
#include <vector>

namespace platform {

/// Joins the music and the tap sound into the stream a device plays. It belongs to one thread.
class Mixer {
public:
    /// Fades out whatever is playing, then starts the score from its beginning.
    void playMusic(Score score);
    void playTap();
    void setVolume(AudioChannel channel, float volume);

    /// Fills `samples`, of any length, with what comes next.
    void render(std::span<std::int16_t> samples);

private:
    /// A volume that moves gradually, because a jump would click.
    struct Fader {
        float volume = 1;
        float gain = 0;

        void apply(SoundBlock& block, float target);
    };

    SoundBlock nextMusic();
    SoundBlock nextEffects();
    void mixBlock();

    std::optional<Synthesizer> playing_;
    std::optional<Score> waiting_;
    std::vector<StruckVoice> taps_;
    Fader music_;
    Fader effects_;
    std::array<std::int16_t, kBlockSize> mixed_{};
    std::size_t delivered_ = kBlockSize;
};

} // namespace platform
