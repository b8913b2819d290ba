/*
 * Draws the two gauges shared by the office and rank popups: a ladder of steps with the player's
 * place marked on it, and a bar for one value against its demand. Both take functions for what may
 * change, so colours and figures follow the player without a rebuild. The steps themselves are
 * fixed when the ladder is built.
 */
#include "Scene/Career/Ladder.h"

#include "Core/Text.h"

namespace scene {

using namespace ui;

namespace {

Element rail(const std::function<Tone()>& tone) {
    const auto line = [] { return spacer().look(Look::Rule).width(2).place(Align::Center); };
    return column({
        line(),
        column({}).look(Look::Solid).size(12).tonedBy(tone),
        line(),
    }).gap(Space::None).width(12);
}

} // namespace

Element ladder(const std::vector<LadderStep>& steps, const std::function<int()>& climbed) {
    Elements rungs;
    for (int number = 1; const LadderStep& step : steps) {
        // Steps count from 1, so climbed() == 0 marks none. With climbed() at 3, steps 1 and 2 are
        // Jade, step 3 is Cinnabar with the seal, and the rest are Muted. The copy capture
        // matters: number changes with the loop and is gone, like climbed, by the time the lambdas
        // run.
        const auto isHere = [=] { return number == climbed(); };
        const auto tone = [=] { return isHere() ? Tone::Cinnabar : number < climbed() ? Tone::Jade : Tone::Muted; };
        rungs.push_back(row({
            rail(tone),
            column({
                row({
                    heading(step.name).snug().tonedBy(tone),
                    seal("在此").shownWhen(isHere),
                    note(step.reward).tone(Tone::Bronze).alignedRight(),
                }),
                note(step.demand),
            }).gap(Space::None).padding(Space::Tight),
        }));
        ++number;
    }
    return card(rungs).gap(Space::None);
}

// Holds value by reference and needed by copy, so value must outlive the element, and the text
// behind name must too.
Element progress(std::string_view name, const int& value, const std::function<int()>& needed) {
    const auto tone = [&value, needed] { return value >= needed() ? Tone::Jade : Tone::Cinnabar; };
    return column({
        ledger([name, &value, needed] { return join(name, ":", value, " / ", needed()); }).tonedBy(tone),
        meter([&value, needed] { return static_cast<float>(value) / static_cast<float>(std::max(needed(), 1)); })
            .tonedBy(tone),
    }).gap(Space::None);
}

} // namespace scene
