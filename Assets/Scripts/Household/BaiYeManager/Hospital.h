#pragma once

#include "Core/RestRictManager.h"
#include "Household/BaiYeManager.h"

#include <array>

constexpr int kHealedHealth = RestRictManager::kMostPoints;
/// The free treatment is for those at or below this health.
constexpr int kFreeTreatmentLimit = 60;
constexpr int kFreeTreatmentHealth = 50;

struct TreatmentTerms {
    Treatment treatment;
    std::string_view name;
    int price;
    int health;
};

constexpr std::array<TreatmentTerms, 3> kTreatments{{
    {Treatment::Needles, "针灸", 10, 1},
    {Treatment::Herbs, "汤药", 500, 50},
    {Treatment::Physician, "名医诊治", 1000, 100},
}};
