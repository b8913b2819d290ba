#pragma once

#include "Core/CityData.h"

/// A reach of the Yangtze.
struct RiverSection {
    std::string_view name;
    int CityData::*controller;
};

/// Numbered from 1, downstream.
constexpr std::array<RiverSection, 3> kRiverSections{{
    {"长江上游", &CityData::长江上游控制势力},
    {"长江中游", &CityData::长江中游控制势力},
    {"长江下游", &CityData::长江下游控制势力},
}};

// The marines that one warship may carry.
constexpr Amount kLeastCrew = 50;
constexpr Amount kMostCrew = 3'000;
