#include "support/Draws.h"

#include <sstream>
#include <stdexcept>

Draws::Draws(std::uint64_t seed) : random_(seed) {
    random_.script = [this](double low, double high) { return dictate(low, high); };
}

void Draws::next(std::initializer_list<double> values) {
    queue_.insert(queue_.end(), values);
}

void Draws::always(double low, double high, double value) {
    pinned_[{low, high}] = value;
}

std::optional<double> Draws::dictate(double low, double high) {
    if (const auto pin = pinned_.find({low, high}); pin != pinned_.end())
        return pin->second;
    if (queue_.empty())
        return std::nullopt;
    const double value = queue_.front();
    queue_.pop_front();
    if (value < low || value > high) {
        std::ostringstream message;
        message << "the scripted draw " << value << " met the range " << low << ".." << high;
        throw std::runtime_error(message.str());
    }
    return value;
}
