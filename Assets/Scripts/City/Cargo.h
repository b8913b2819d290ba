#pragma once

#include "Core/CityData.h"

/// A stock of a city that can be shipped.
struct Cargo {
    std::string_view name;
    std::string_view unit;
    Amount 城池属性::*stock;
};

namespace cargo {

constexpr Cargo kMoney{"钱财", "铢", &城池属性::钱财};
constexpr Cargo kGrain{"粮食", "斤", &城池属性::粮草};

/// Of troop type 1 to 4.
constexpr Cargo troops(int troopType) {
    const TroopType& type = kTroopTypes.at(static_cast<std::size_t>(troopType - 1));
    return {type.name, "人", type.soldiers};
}

} // namespace cargo
