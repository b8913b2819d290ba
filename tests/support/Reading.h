#pragma once

#include "platform/Widgets.h"

using Texts = std::vector<std::string>;

/// What one node shows by itself. A row reads as its cells joined by " | ".
std::string textOf(const ui::Node& node);

/// The names by which a player could call a node: each text shown on it and each line of those texts.
Texts captionsOf(ui::Node& node);
