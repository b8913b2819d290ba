#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace platform {

/// All sound is mono at this rate.
inline constexpr int kSampleRate = 44100;
inline constexpr float kSampleSeconds = 1.0F / kSampleRate;

/// Pitch and other slow changes are worked out once a block, which is what keeps synthesis cheap.
inline constexpr std::size_t kBlockSize = 64;
inline constexpr float kBlockSeconds = kBlockSize * kSampleSeconds;
using SoundBlock = std::array<float, kBlockSize>;

/// A voice that has fallen below this amplitude can stop unheard.
inline constexpr float kInaudible = 1e-4F;

inline constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

/// The frequency ratio of an interval.
inline float intervalRatio(float semitones) {
    return std::exp2(semitones / 12);
}

/// White noise from -1 to 1. Sound keeps its own state so that it never disturbs the game's random draws.
inline float nextNoise(std::uint32_t& state) {
    state = state * 1664525U + 1013904223U;
    return static_cast<float>(static_cast<std::int32_t>(state)) * 0x1p-31F;
}

} // namespace platform
