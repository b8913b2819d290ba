#include "platform/sound/StruckVoice.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace platform {

struct Timbre {
    /// The instrument's own pitch in hertz, or 0 when it plays the note's.
    float frequency = 0;
    float gain = 0;
    float attackSeconds = 0;
    /// Decay rates, per second: of the fundamental, added for each multiple of it, and added after the note.
    float decay = 0;
    float partialDecay = 0;
    float damping = 0;
    /// A drumhead starts this many semitones sharp and settles.
    float sag = 0;
    std::array<float, StruckVoice::kPartials> ratios{};
    std::array<float, StruckVoice::kPartials> levels{};
};

namespace {

/// A real string is stiff, which stretches its upper partials a little.
constexpr std::array<float, StruckVoice::kPartials> kString = {
    1, 2.0005F, 3.002F, 4.004F, 5.008F, 6.014F, 7.022F, 8.033F, 9.047F, 10.06F, 11.09F, 12.11F};

/// In the order of `Instrument`.
// clang-format off
constexpr auto kTimbres = std::to_array<Timbre>({
    // Zheng
    {.gain = 0.2F, .attackSeconds = 0.002F, .decay = 1.3F, .partialDecay = 0.9F, .damping = 2.6F,
     .ratios = kString,
     .levels = {1, 0.68F, 0.46F, 0.33F, 0.2F, 0.1F, 0.05F, 0.1F, 0.11F, 0.08F, 0.06F, 0.04F}},
    // Qin: its second and third partials carry the bass through a phone's small speaker.
    {.gain = 0.19F, .attackSeconds = 0.004F, .decay = 1, .partialDecay = 0.7F, .damping = 6,
     .ratios = kString,
     .levels = {0.9F, 0.85F, 0.55F, 0.28F, 0.1F, 0.15F, 0.12F, 0.07F, 0.03F, 0.03F, 0.02F, 0.01F}},
    // Pipa
    {.gain = 0.22F, .attackSeconds = 0.0015F, .decay = 3, .partialDecay = 1.7F, .damping = 8,
     .ratios = kString,
     .levels = {0.9F, 0.62F, 0.6F, 0.42F, 0.33F, 0.22F, 0.14F, 0.06F, 0.04F, 0.07F, 0.06F, 0.04F}},
    // Bell: close pairs of partials beat slowly.
    {.gain = 0.17F, .attackSeconds = 0.002F, .decay = 1.2F, .partialDecay = 1, .damping = 0.8F,
     .ratios = {1, 1.003F, 2, 2.99F, 3.01F, 4.16F, 5.43F, 6.8F},
     .levels = {0.85F, 0.2F, 0.35F, 0.2F, 0.12F, 0.15F, 0.09F, 0.04F}},
    // Great drum
    {.frequency = 78, .gain = 0.3F, .attackSeconds = 0.002F, .decay = 7, .partialDecay = 6, .sag = 6,
     .ratios = {1, 1.59F, 2.14F, 2.3F, 2.65F, 2.92F, 3.5F, 4.15F, 5.4F, 7.1F, 9.3F, 12.7F},
     .levels = {1, 0.6F, 0.45F, -0.3F, 0.3F, -0.25F, 0.25F, -0.2F, 0.2F, -0.15F, 0.12F, -0.1F}},
    // Small drum
    {.frequency = 185, .gain = 0.2F, .attackSeconds = 0.001F, .decay = 17, .partialDecay = 12, .sag = 3,
     .ratios = {1, 1.59F, 2.14F, 2.3F, 2.65F, 2.92F, 3.5F, 4.15F, 5.4F, 7.1F, 9.3F, 12.7F},
     .levels = {1, 0.6F, 0.45F, -0.3F, 0.3F, -0.25F, 0.25F, -0.2F, 0.2F, -0.15F, 0.12F, -0.1F}},
    // Wood block
    {.frequency = 830, .gain = 0.22F, .attackSeconds = 0.001F, .decay = 55, .partialDecay = 40,
     .ratios = {1, 1.47F, 2.57F, 4.1F},
     .levels = {1, 0.3F, 0.3F, 0.1F}},
    // Small bell
    {.frequency = 2093, .gain = 0.07F, .attackSeconds = 0.001F, .decay = 5, .partialDecay = 4,
     .ratios = {1, 1.004F, 2.32F, 3.76F},
     .levels = {1, 0.5F, 0.4F, 0.15F}},
    // Gong
    {.frequency = 104, .gain = 0.13F, .attackSeconds = 0.02F, .decay = 1, .partialDecay = 0.22F, .sag = 0.7F,
     .ratios = {1, 1.52F, 2.03F, 2.07F, 2.74F, 3.41F, 3.98F, 4.83F, 5.92F, 7.27F, 8.9F, 11.3F},
     .levels = {1, 0.5F, 0.5F, -0.4F, 0.45F, -0.35F, 0.3F, -0.25F, 0.2F, -0.15F, 0.1F, -0.08F}},
});
// clang-format on
static_assert(kTimbres.size() == static_cast<std::size_t>(Instrument::Flute));

/// Partials above this would sound shrill, and further up would alias.
constexpr float kHighestPartial = 9000;
constexpr float kSagSeconds = 0.09F;
/// Each stroke of a tremolo stops the one before it.
constexpr float kTremoloDamping = 24;

} // namespace

StruckVoice::StruckVoice(const Note& note)
    : note_(note), timbre_(&kTimbres[static_cast<std::size_t>(note.instrument)]),
      frequency_(timbre_->frequency > 0 ? timbre_->frequency : note.frequency) {
    for (std::size_t i = 0; i < kPartials; ++i)
        if (frequency_ * timbre_->ratios[i] < kHighestPartial)
            real_[i] = timbre_->levels[i] * timbre_->gain * note.strength;
    tune(bend(), false);
}

float StruckVoice::bend() const {
    const float unsettled = std::max(0.0F, 1 - age_ / kSagSeconds);
    float semitones = note_.slideAt(age_) + timbre_->sag * unsettled * unsettled;
    if (note_.ornament == Ornament::Vibrato)
        semitones += 0.22F * std::min(1.0F, 2 * age_) * std::sin(kTwoPi * 5 * age_);
    return semitones;
}

void StruckVoice::tune(float semitones, bool damped) {
    bend_ = semitones;
    damped_ = damped;
    const float turn = kTwoPi * frequency_ * intervalRatio(semitones) * kSampleSeconds;
    const float damping = note_.ornament == Ornament::Tremolo ? kTremoloDamping : timbre_->damping;
    for (std::size_t i = 0; i < kPartials; ++i) {
        const float ratio = timbre_->ratios[i];
        const float decay = timbre_->decay + timbre_->partialDecay * (ratio - 1) + (damped ? damping : 0);
        const float shrink = 1 - decay * kSampleSeconds;
        factorReal_[i] = shrink * std::cos(turn * ratio);
        factorImaginary_[i] = shrink * std::sin(turn * ratio);
    }
}

void StruckVoice::addTo(SoundBlock& block) {
    const float semitones = bend();
    const bool damped = age_ >= note_.length;
    if (semitones != bend_ || damped != damped_)
        tune(semitones, damped);

    // Partials go four at a time, in locals, so that the compiler keeps them in vector registers.
    constexpr std::size_t kLanes = 4;
    using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
    constexpr std::size_t kGroups = kPartials / kLanes;
    using Groups = std::array<Lanes, kGroups>;
    auto real = std::bit_cast<Groups>(real_);
    auto imaginary = std::bit_cast<Groups>(imaginary_);
    const auto factorReal = std::bit_cast<Groups>(factorReal_);
    const auto factorImaginary = std::bit_cast<Groups>(factorImaginary_);
    const float onsetStep = kSampleSeconds / timbre_->attackSeconds;
    float onset = onset_;

    for (float& sample : block) {
        Lanes sum{};
#pragma GCC unroll 3
        for (std::size_t i = 0; i < kGroups; ++i) {
            const Lanes turned = real[i] * factorReal[i] - imaginary[i] * factorImaginary[i];
            imaginary[i] = real[i] * factorImaginary[i] + imaginary[i] * factorReal[i];
            real[i] = turned;
            sum += imaginary[i];
        }
        onset = std::min(1.0F, onset + onsetStep);
        sample += onset * ((sum[0] + sum[1]) + (sum[2] + sum[3]));
    }

    real_ = std::bit_cast<Partials>(real);
    imaginary_ = std::bit_cast<Partials>(imaginary);
    onset_ = onset;
    age_ += kBlockSeconds;
    // Spent partials are zeroed before they decay into denormal numbers, which are very slow.
    for (std::size_t i = 0; i < kPartials; ++i)
        if (std::abs(real_[i]) + std::abs(imaginary_[i]) < kInaudible)
            real_[i] = imaginary_[i] = 0;
}

bool StruckVoice::finished() const {
    return real_ == Partials{} && imaginary_ == Partials{};
}

} // namespace platform
