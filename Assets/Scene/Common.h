#pragma once

// Pieces that several screens share.

#include "Core/Text.h"
#include "platform/Kit.h"

#include <array>
#include <span>

namespace scene {

/// Whose money and stores a screen spends.
enum class Purse { Own, Household, Treasury, City };

/// A sunken line with an emblem, for the stock that a screen spends.
ui::Element stockStrip(std::string_view emblemName, const ui::Element& line);

/// A strip that names a purse and shows its money, always up to date.
ui::Element purse(Purse whose);

/// A sunken, scrolling text that takes the height left over.
ui::Element logView(ui::Scroll& bar, ui::Label& log);

/// One line of a manager's label, counted from 0, for a screen that sets its lines apart.
ui::Words lineOf(const ui::Label& label, int index);

/// For a meter. Of nothing, any part is 0.
float shareOf(Amount part, Amount whole);

/// By a troop type's place in `kTroopTypes`.
constexpr std::array<std::string_view, 4> kTroopEmblems{"sabre", "bow", "horse", "shipyard"};

struct HelpTopic {
    std::string_view heading;
    std::string_view text;
};

ui::Element helpSheet(ui::Panel& panel, const char* caption, ui::Action close,
                      std::initializer_list<HelpTopic> topics);

/// The options of a dropdown: those given first, then a table of names.
std::vector<std::string> optionsOf(std::span<const std::string_view> names, std::vector<std::string> first = {});

} // namespace scene
