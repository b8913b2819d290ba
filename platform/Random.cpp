/*
 * Draws numbers from one shared generator, unless a script dictates them. Both draws ask the
 * script before they look at the range, so it is consulted even for an empty one.
 */
#include "platform/Random.h"

#include <algorithm>
#include <random>

namespace platform {

struct Random::Generator {
    std::mt19937_64 bits;
};

Random::Random() : Random(std::random_device()()) {}

Random::Random(std::uint64_t seed)
    : generator_(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

Random::~Random() = default;

int Random::between(int low, int high) {
    if (Instance->script)
        if (const auto dictated = Instance->script(low, high))
            return static_cast<int>(*dictated);
    // The distribution requires that its low end does not exceed its high end.
    if (high <= low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(Instance->generator_->bits);
}

float Random::real(float low, float high) {
    if (Instance->script)
        if (const auto dictated = Instance->script(low, high))
            return static_cast<float>(*dictated);
    if (!(low < high))
        return low;
    // A whole number of steps, so that both ends can come up.
    constexpr int kSteps = 1 << 24;
    const int step = std::uniform_int_distribution<int>(0, kSteps)(Instance->generator_->bits);
    const double span = static_cast<double>(high) - low;
    // Halfway, step 8388608 of 16777216, the range 0 to 1 gives 0.5. The cap keeps rounding from
    // passing `high`.
    return std::min(high, static_cast<float>(low + span * step / kSteps));
}

} // namespace platform
