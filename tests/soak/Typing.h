#pragma once

#include "platform/Widgets.h"
#include "soak/Dice.h"

/// Something to type: as often sensible, so that play gets on, as empty, huge, negative or marked up.
std::string textFor(const ui::Input& input, std::string_view screen, Dice& dice);
