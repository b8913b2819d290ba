#include "platform/sound/Mixer.h"

#include "platform/sound/Voices.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {
namespace {

constexpr float kFadeSeconds = 0.15F;
constexpr float kMusicLevel = 0.6F;
constexpr Note kTap{.instrument = Instrument::WoodBlock, .strength = 0.9F};

/// Leaves ordinary levels alone and rounds off anything louder short of full scale.
float limit(float sample) {
    constexpr float kKnee = 0.75F;
    constexpr float kHeadroom = 0.22F;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

} // namespace

void Mixer::playMusic(Score score) {
    waiting_ = std::move(score);
}

void Mixer::playTap() {
    // With nothing sounding there is nothing to fade, and the tap must not lose its attack.
    if (taps_.empty())
        effects_.gain = effects_.volume;
    taps_.emplace_back(kTap);
}

void Mixer::setVolume(AudioChannel channel, float volume) {
    // Written so that a NaN means silence.
    (channel == AudioChannel::Music ? music_ : effects_).volume = volume > 0 ? std::min(volume, 1.0F) : 0;
}

void Mixer::render(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
        if (delivered_ == kBlockSize)
            mixBlock();
        sample = mixed_[delivered_++];
    }
}

void Mixer::Fader::apply(SoundBlock& block, float target) {
    constexpr float kLargestMove = kBlockSeconds / kFadeSeconds;
    const float end = std::clamp(target, gain - kLargestMove, gain + kLargestMove);
    const float step = (end - gain) / kBlockSize;
    float current = std::exchange(gain, end);
    for (float& sample : block)
        sample *= current += step;
}

SoundBlock Mixer::nextMusic() {
    if (waiting_ && music_.gain == 0) {
        playing_.emplace(std::move(*waiting_));
        waiting_.reset();
        music_.gain = music_.volume;
    }
    // Muted music waits where it is and costs no battery.
    if (!playing_ || (music_.gain == 0 && music_.volume == 0))
        return {};
    SoundBlock block = playing_->nextBlock();
    music_.apply(block, waiting_ ? 0 : music_.volume);
    return block;
}

SoundBlock Mixer::nextEffects() {
    SoundBlock block{};
    if (!taps_.empty()) {
        playVoices(taps_, block);
        effects_.apply(block, effects_.volume);
    }
    return block;
}

void Mixer::mixBlock() {
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    const SoundBlock music = nextMusic();
    const SoundBlock effects = nextEffects();
    for (std::size_t i = 0; i < kBlockSize; ++i)
        mixed_[i] = static_cast<std::int16_t>(kFullScale * limit(kMusicLevel * music[i] + effects[i]));
    delivered_ = 0;
}

} // namespace platform
