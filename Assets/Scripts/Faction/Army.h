#pragma once

// What soldiers cost.

#include "Core/CityData.h"
#include "Core/ShiLiData.h"

#include <numeric>

constexpr int kRecruitPrice = 30;
constexpr int kResettlementFee = 20;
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

/// The places in `kTroopTypes`.
struct Arm {
    enum : std::size_t { Infantry, Archers, Cavalry, Marines };
};

/// A number of soldiers for each of `kTroopTypes`.
using Troops = std::array<Amount, kTroopTypes.size()>;

constexpr Amount headcount(const Troops& troops) {
    return std::accumulate(troops.begin(), troops.end(), Amount{0}, saturatingSum);
}

enum class Weapon { Sabre = 1, Bow = 2, Horse = 3, Armour = 4 };

/// A piece of a soldier's kit. He draws it from the armoury when recruited and returns it when disbanded.
struct Equipment {
    Weapon weapon;
    std::string_view name;
    std::string_view unit;
    Amount 势力属性::*stock;
    /// Whether infantry, archers, cavalry and marines carry it.
    std::array<bool, kTroopTypes.size()> carriedBy;

    constexpr Amount countFor(const Troops& troops) const {
        Amount count = 0;
        for (std::size_t type = 0; type < troops.size(); ++type)
            if (carriedBy[type])
                gain(count, troops[type]);
        return count;
    }
};

constexpr std::array<Equipment, 4> kEquipment{{
    {Weapon::Sabre, "战刀", "把", &势力属性::战刀, {true, false, true, true}},
    {Weapon::Bow, "战弓", "张", &势力属性::战弓, {false, true, false, true}},
    {Weapon::Armour, "盔甲", "副", &势力属性::盔甲, {true, true, true, true}},
    {Weapon::Horse, "战马", "匹", &势力属性::战马, {false, false, true, false}},
}};
