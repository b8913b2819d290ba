/*
 * Answers the game's random draws from a test's script. The constructor hooks `dictate` into the
 * random source, so a draw looks first for a pin on its range, then takes the front of the queue,
 * and is left to the seeded generator when neither has an answer. Scripted values are checked
 * against their range on entry, and `unused` lists what was never drawn.
 */
#include "support/Draws.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

/// Whether an end written in a test is the one that the rule asks for, which may have passed through a float.
bool sameEnd(double written, double asked) {
    // A rule may ask for 0.1f, which widens to a double other than 0.1. Rounding the written 0.1
    // to float first makes the two equal.
    return written == asked || static_cast<double>(static_cast<float>(written)) == asked;
}

bool isFor(const Draw& draw, double low, double high) {
    return sameEnd(draw.low, low) && sameEnd(draw.high, high);
}

std::string describe(const Draw& draw) {
    std::ostringstream text;
    text << draw.value << " for " << draw.low << ".." << draw.high;
    return text.str();
}

void checkWithin(const Draw& draw) {
    // Negating the whole condition also refuses a NaN, for which both comparisons are false.
    if (!(draw.low <= draw.value && draw.value <= draw.high))
        throw std::invalid_argument("the scripted draw " + describe(draw) + " lies outside its range");
}

} // namespace

Draws::Draws(std::uint64_t seed) : random_(seed) {
    // The hook holds `this`, so the object has to stay where it was built.
    random_.script = [this](double low, double high) { return dictate(low, high); };
}

void Draws::next(std::initializer_list<Draw> draws) {
    // All draws are checked before the first is queued, so a bad one leaves the queue as it was.
    std::ranges::for_each(draws, checkWithin);
    queue_.insert(queue_.end(), draws);
}

void Draws::next(double low, double high, std::initializer_list<double> values) {
    for (const double value : values)
        next({{low, high, value}});
}

void Draws::always(double low, double high, double value) {
    const Draw draw{low, high, value};
    checkWithin(draw);
    const auto same = [&](const Pin& pin) { return pin.draw.low == low && pin.draw.high == high; };
    // Replacing a pin resets `used`, so the new one has to be drawn in its own right. The old one
    // is remembered only if no draw had used it.
    if (const auto pin = std::ranges::find_if(pins_, same); pin != pins_.end()) {
        if (!pin->used)
            replacedUnused_.push_back(pin->draw);
        *pin = {draw};
    } else {
        pins_.push_back({draw});
    }
}

std::vector<std::string> Draws::unused() const {
    std::vector<std::string> texts;
    for (const Draw& draw : queue_)
        texts.push_back("next " + describe(draw));
    for (const Pin& pin : pins_)
        if (!pin.used)
            texts.push_back("always " + describe(pin.draw));
    for (const Draw& draw : replacedUnused_)
        texts.push_back("always " + describe(draw) + ", replaced");
    return texts;
}

std::optional<double> Draws::dictate(double low, double high) {
    const auto matches = [&](const Pin& pin) { return isFor(pin.draw, low, high); };
    // Pins are asked first and leave the queue alone, so a pinned range may come up between two
    // queued values.
    if (const auto pin = std::ranges::find_if(pins_, matches); pin != pins_.end()) {
        pin->used = true;
        return pin->draw.value;
    }
    if (queue_.empty())
        return std::nullopt;
    const Draw draw = queue_.front();
    // The draw is taken off before its range is checked, so one that meets the wrong range is
    // reported by the exception and not again by `unused`.
    queue_.pop_front();
    if (!isFor(draw, low, high)) {
        std::ostringstream message;
        message << "the draw " << describe(draw) << " met the range " << low << ".." << high;
        throw std::runtime_error(message.str());
    }
    return draw.value;
}
