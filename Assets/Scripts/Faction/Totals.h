#pragma once

#include "Core/CityData.h"

#include <functional>

/// The sum of a field, or of any function of a city, over the cities of a faction.
template <class Measure>
Amount sumOverCities(int factionId, Measure measure) {
    Amount total = 0;
    for (const 城池属性& city : cities())
        if (city.归属势力 == factionId)
            gain(total, std::invoke(measure, city));
    return total;
}

/// Whether a faction holds a city that passes a test.
template <class Test>
bool holdsCityThat(int factionId, Test test) {
    return std::any_of(cities().begin(), cities().end(),
                       [&](const 城池属性& city) { return city.归属势力 == factionId && test(city); });
}
