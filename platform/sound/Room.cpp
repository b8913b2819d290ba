#include "platform/sound/Room.h"

namespace platform {
namespace {

/// Primes, so that the echoes never fall into step.
constexpr auto kLengths = std::to_array<std::size_t>({1427, 1871, 2383, 2999});
constexpr float kFeedback = 0.76F;
/// Walls absorb high notes first.
constexpr float kBrightness = 0.45F;
constexpr float kEchoLevel = 0.11F;
/// Keeps a dying echo clear of denormal numbers, which are very slow.
constexpr float kFloor = 1e-15F;

} // namespace

Room::Room() {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i].samples.resize(kLengths[i]);
}

void Room::process(SoundBlock& block) {
    for (float& sample : block) {
        float sum = 0;
        for (Line& line : lines_) {
            line.smoothed += kBrightness * (line.samples[line.position] - line.smoothed);
            sum += line.smoothed;
        }
        // Taking half the sum from each line mixes them without adding energy.
        for (Line& line : lines_) {
            line.samples[line.position] = sample + kFloor + kFeedback * (line.smoothed - sum / 2);
            if (++line.position == line.samples.size())
                line.position = 0;
        }
        sample += kEchoLevel * sum;
    }
}

} // namespace platform
