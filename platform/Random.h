#pragma once

#include "platform/Component.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

namespace platform {

/// The source of every draw in the game. Both ends of a range are included, and a range that is
/// empty or reversed gives its first end.
class Random : public Component<Random> {
public:
    /// Seeds itself from the system.
    Random();
    explicit Random(std::uint64_t seed);
    ~Random();

    static int between(int low, int high);
    static float real(float low, float high);

    /// One element of a list that is not empty.
    template <class List>
    static decltype(auto) pick(List& list) {
        return list[static_cast<std::size_t>(between(0, static_cast<int>(std::size(list)) - 1))];
    }

    /// When set, it is asked first and may dictate the draw.
    std::function<std::optional<double>(double low, double high)> script;

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

} // namespace platform
