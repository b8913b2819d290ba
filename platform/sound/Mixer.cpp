#include "platform/sound/Mixer.h"

#include "platform/sound/Voices.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {
namespace {

constexpr float kFadeSeconds = 0.15F;
constexpr float kMusicLevel = 0.6F;
/// How much more music is made ahead of time each time a block is played: enough to have a whole piece
/// within seconds, little enough to make no stream late.
constexpr std::size_t kPreparedPerBlock = 32 * kBlockSize;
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
    if (!ending_)
        waiting_.emplace(std::move(score));
}

void Mixer::playTap() {
    if (ending_)
        return;
    // With nothing sounding there is nothing to fade, and the tap must not lose its attack.
    if (taps_.empty())
        effects_.gain = effects_.volume;
    taps_.emplace_back(kTap);
}

void Mixer::setVolume(AudioChannel channel, float volume) {
    // Written so that a NaN means silence.
    (channel == AudioChannel::Music ? music_ : effects_).volume = volume > 0 ? std::min(volume, 1.0F) : 0;
}

void Mixer::fadeOut() {
    waiting_.reset();
    ending_ = true;
}

bool Mixer::hasFadedOut() const {
    return ending_ && music_.gain == 0 && (taps_.empty() || effects_.gain == 0);
}

void Mixer::renderMusic(std::span<std::int16_t> samples) {
    render(samples, musicStream_, &Mixer::nextMusic);
}

void Mixer::renderEffects(std::span<std::int16_t> samples) {
    render(samples, effectsStream_, &Mixer::nextEffects);
}

void Mixer::render(std::span<std::int16_t> samples, Stream& stream, SoundBlock (Mixer::*next)()) {
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    for (std::int16_t& sample : samples) {
        if (stream.delivered == kBlockSize) {
            const SoundBlock block = (this->*next)();
            std::ranges::transform(block, stream.block.begin(), [](float value) {
                return static_cast<std::int16_t>(kFullScale * limit(value));
            });
            stream.delivered = 0;
        }
        sample = stream.block[stream.delivered++];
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
        playing_ = std::move(waiting_);
        waiting_.reset();
        music_.gain = music_.volume;
    }
    // Muted music waits where it is and costs no battery.
    if (!playing_ || (music_.gain == 0 && (music_.volume == 0 || ending_)))
        return {};
    // The next piece is made while this one fades.
    (waiting_ ? waiting_ : playing_)->prepare(kPreparedPerBlock);
    SoundBlock block = playing_->nextBlock();
    music_.apply(block, waiting_ || ending_ ? 0 : music_.volume);
    for (float& sample : block)
        sample *= kMusicLevel;
    return block;
}

SoundBlock Mixer::nextEffects() {
    SoundBlock block{};
    if (!taps_.empty()) {
        playVoices(taps_, block);
        effects_.apply(block, ending_ ? 0 : effects_.volume);
    }
    if (ending_ && effects_.gain == 0)
        taps_.clear();
    return block;
}

} // namespace platform
