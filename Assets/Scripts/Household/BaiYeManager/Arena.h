#pragma once

#include <array>

constexpr int kArenaMonth = 6;
constexpr int kArenaFee = 50;
constexpr int kArenaLeastMartial = 30;
/// Granted on the first day of the arena's month, and not added up from year to year.
constexpr int kArenaEntries = 1;

/// The prize pool after each bout won. The last bout adds no money, but it pays the pool and brings fame.
constexpr std::array kArenaPools{80, 160, 320, 640, 640};
constexpr int kArenaBouts = kArenaPools.size();
constexpr int kArenaFame = 1;
