#pragma once

#include <array>
#include <string_view>

constexpr int kMoneyPerHead = 5;
constexpr int kGrainPerAgriculture = 4800;

/// How a tax level sits with the people.
enum class TaxBurden { Light, Bearable, Heavy };

struct TaxLevel {
    std::string_view name;
    float factor;
    TaxBurden burden;
    /// How many people move into each city in a month, or out of it under a heavy burden.
    int fewestMigrants;
    int mostMigrants;
};

/// By `势力属性::赋税等级`.
constexpr std::array<TaxLevel, 4> kTaxLevels{{
    {"免", 0.0F, TaxBurden::Light, 130, 300},
    {"低", 0.4F, TaxBurden::Light, 65, 129},
    {"中", 1.0F, TaxBurden::Bearable, 0, 0},
    {"高", 1.4F, TaxBurden::Heavy, 170, 350},
}};
