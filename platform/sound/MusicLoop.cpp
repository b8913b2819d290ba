/*
 * Synthesizes a score once and loops it by adding overlapping copies of the stored samples.
 * `nextBlock` makes what it still lacks through `makeUpTo`, so `prepare` only moves that work
 * earlier. When the synthesizer finishes it is dropped, and playback reads `samples_` alone.
 */
#include "platform/sound/MusicLoop.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace platform {
namespace {

constexpr float kStoredScale = 1 << 14;
/// Room for what usually still rings after the last note: a gong, and the echo.
constexpr std::size_t kRingingSamples = std::size_t{12} * kSampleRate;

std::int16_t stored(float sample) {
    constexpr float kLargest = std::numeric_limits<std::int16_t>::max();
    // A level of 1 is stored as 16384, and anything near 2 or above stops at 32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample * kStoredScale, -kLargest, kLargest)));
}

} // namespace

// `roundLength_` is declared before `synthesizer_`, so the length is read before the score is
// moved away. At least 1 sample is needed for `position_` to wrap.
MusicLoop::MusicLoop(Score score)
    : roundLength_(std::max<std::size_t>(1, std::lround(score.seconds * kSampleRate))),
      synthesizer_(std::move(score)) {
    samples_.reserve(roundLength_ + kRingingSamples);
}

void MusicLoop::prepare(std::size_t samples) {
    makeUpTo(samples_.size() + samples);
}

void MusicLoop::makeUpTo(std::size_t count) {
    while (synthesizer_ && samples_.size() < count) {
        const SoundBlock block = synthesizer_->nextBlock();
        std::ranges::transform(block, std::back_inserter(samples_), stored);
        if (synthesizer_->finished()) {
            synthesizer_.reset();
            samples_.shrink_to_fit();
        }
    }
}

SoundBlock MusicLoop::nextBlock() {
    makeUpTo(earlierRounds_ * roundLength_ + position_ + kBlockSize);
    SoundBlock block{};
    for (float& sample : block) {
        // This round's sample, then what still rings of the same moment in each round before.
        int sum = 0;
        // With rounds of 100 samples, 250 stored and two rounds before, position 30 adds samples
        // 30, 130 and 230.
        for (std::size_t round = 0, at = position_; round <= earlierRounds_ && at < samples_.size();
             ++round, at += roundLength_)
            sum += samples_[at];
        sample = static_cast<float>(sum) / kStoredScale;
        if (++position_ == roundLength_) {
            position_ = 0;
            if (earlierRounds_ * roundLength_ < samples_.size())
                ++earlierRounds_;
        }
    }
    return block;
}

} // namespace platform
