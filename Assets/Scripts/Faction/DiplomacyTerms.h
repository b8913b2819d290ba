#pragma once

// What the acts of diplomacy cost, and what they do to relations.

#include "Core/Arithmetic.h"

namespace diplomacy {

constexpr Amount kAudienceFee = 5000;
constexpr Amount kWarCost = 600'000;
constexpr Amount kPeacePrice = 1'000'000;

/// A trade or a gift of this worth brings both sides a step closer.
constexpr Amount kGenerousSum = 1'000'000;

/// Both sides must stand at least this well before anything can be demanded.
constexpr int kDemandRelation = 80;
constexpr Amount kGreatestDemand = 100'000;
constexpr int kDemandOffence = 5;

/// 铢 for one 斤.
struct Prices {
    Amount grain;
    Amount iron;
};

constexpr Prices kImportPrices{.grain = 2, .iron = 5};
constexpr Prices kExportPrices{.grain = 1, .iron = 3};

struct Cargo {
    Amount grain;
    Amount iron;

    constexpr std::optional<Amount> priceAt(Prices prices) const {
        return checkedSum(checkedProduct(grain, prices.grain), checkedProduct(iron, prices.iron));
    }
};

} // namespace diplomacy
