#pragma once

// What soldiers cost.

#include "Core/Arithmetic.h"

constexpr int kRecruitPrice = 30;
constexpr int kPayPerSoldier = 30;
constexpr int kGrainPerSoldier = 3;
constexpr int kGrainPerHorse = 10;

/// The largest share of its people that a faction may have under arms.
constexpr float kMostUnderArms = 0.3F;

constexpr Amount monthlyPay(Amount soldiers) {
    return saturatingProduct(soldiers, kPayPerSoldier);
}

/// `soldiers` includes the cavalry.
constexpr Amount dailyGrain(Amount soldiers, Amount cavalry) {
    return saturatingSum(saturatingProduct(soldiers, kGrainPerSoldier),
                         saturatingProduct(cavalry, kGrainPerHorse));
}
