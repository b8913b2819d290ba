/*
 * Synthesizes a flute note block by block, adding to what the block already holds. `addTo` works
 * out pitch, loudness and breath once per block, then sums five harmonics and filtered noise for
 * each sample. Age, level, phase and filter state carry over between calls, so blocks must be made
 * in order.
 */
#include "platform/sound/FluteVoice.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr float kGain = 0.17F;
constexpr float kAttackSeconds = 0.05F;
constexpr float kReleaseSeconds = 0.09F;
/// The release starts this early, so that a repeated note is heard as tongued.
constexpr float kTongueSeconds = 0.045F;
constexpr float kVibratoHertz = 5.3F;
constexpr float kVibratoSemitones = 0.16F;

/// Rises smoothly from 0 to 1 as `x` does.
float ease(float x) {
    x = std::clamp(x, 0.0F, 1.0F);
    return x * x * (3 - 2 * x);
}

} // namespace

FluteVoice::FluteVoice(const Note& note) : note_(note), noise_(std::bit_cast<std::uint32_t>(note.start)) {}

float FluteVoice::envelope() const {
    // For a note of 1 second the release runs from 0.955 to 1.045 seconds, which is also when
    // `finished` turns true.
    const float release = 1 - ease((age_ - note_.length + kTongueSeconds) / kReleaseSeconds);
    // A long note thins as the breath runs out.
    const float breathLeft = 1 - 0.4F * ease((age_ - 0.5F) / 2);
    return ease(age_ / kAttackSeconds) * release * breathLeft;
}

void FluteVoice::addTo(SoundBlock& block) {
    // Age moves on first, so the values below belong to the block's end, and the level ramps there
    // from the last block's end without a jump.
    age_ += kBlockSeconds;
    const float vibrato = ease((age_ - 0.2F) / 0.5F) * std::sin(kTwoPi * kVibratoHertz * age_);
    const float semitones = note_.slideAt(age_) + kVibratoSemitones * vibrato;
    const float turn = kTwoPi * note_.frequency * intervalRatio(semitones) * kSampleSeconds;
    const float target = kGain * note_.strength * envelope() * (1 + 0.1F * vibrato);
    const float levelStep = (target - level_) / kBlockSize;
    // Breath noise falls from 0.48 to 0.18 over the first 0.12 seconds.
    const float breath = 0.18F + 0.3F * (1 - ease(age_ / 0.12F));
    // This centres the noise near twice the note's pitch. The cap keeps the filter stable on high
    // notes.
    const float breathTuning = std::min(2 * turn, 0.5F);

    const float turnCosine = std::cos(turn);
    const float turnSine = std::sin(turn);
    float cosine = std::cos(phase_);
    float sine = std::sin(phase_);
    for (float& sample : block) {
        // Each harmonic follows from the two below it.
        const float second = 2 * cosine * sine;
        const float third = 2 * cosine * second - sine;
        const float fourth = 2 * cosine * third - second;
        const float fifth = 2 * cosine * fourth - third;
        const float tone = sine + 0.26F * second + 0.19F * third + 0.05F * fourth + 0.035F * fifth;

        breathLow_ += breathTuning * breathBand_;
        breathBand_ += breathTuning * (nextNoise(noise_) - breathLow_ - 0.7F * breathBand_);
        level_ += levelStep;
        sample += level_ * (tone + breath * breathBand_);

        // Rotating by a fixed angle spares a sine and cosine per sample. Both are taken afresh
        // from `phase_` for each block, so rounding errors do not build up.
        const float turned = cosine * turnCosine - sine * turnSine;
        sine = cosine * turnSine + sine * turnCosine;
        cosine = turned;
    }
    level_ = target;
    phase_ = std::fmod(phase_ + turn * kBlockSize, kTwoPi);
}

bool FluteVoice::finished() const {
    return age_ >= note_.length - kTongueSeconds + kReleaseSeconds;
}

} // namespace platform
