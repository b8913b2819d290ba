#include "support/Draws.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

Draws::Draws(std::uint64_t seed) : random_(seed) {
    random_.script = [this](double low, double high) { return dictate(low, high); };
}

void Draws::next(std::initializer_list<Draw> draws) {
    queue_.insert(queue_.end(), draws);
}

void Draws::next(std::initializer_list<double> values) {
    for (const double value : values)
        queue_.push_back({-1e300, 1e300, value});
}

void Draws::next(double low, double high, std::initializer_list<double> values) {
    for (const double value : values)
        queue_.push_back({low, high, value});
}

void Draws::always(double low, double high, double value) {
    pinned_[{low, high}] = {value, false};
}

std::size_t Draws::unused() const {
    const auto idle = std::ranges::count_if(pinned_, [](const auto& pin) { return !pin.second.used; });
    return queue_.size() + static_cast<std::size_t>(idle);
}

std::optional<double> Draws::dictate(double low, double high) {
    if (const auto pin = pinned_.find({low, high}); pin != pinned_.end()) {
        pin->second.used = true;
        return pin->second.value;
    }
    if (queue_.empty())
        return std::nullopt;
    const Draw draw = queue_.front();
    queue_.pop_front();
    if ((draw.low != -1e300 && (draw.low != low || draw.high != high)) || draw.value < low || draw.value > high) {
        std::ostringstream message;
        message << "the draw " << draw.value << " scripted for " << draw.low << ".." << draw.high
                << " met the range " << low << ".." << high;
        throw std::runtime_error(message.str());
    }
    return draw.value;
}
