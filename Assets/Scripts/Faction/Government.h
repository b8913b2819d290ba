#pragma once

// The prices and yields of governing. The rules charge them and the screens show them.

#include "Core/ShiLiData.h"
#include "Core/Text.h"
#include "Faction/Realm.h"
#include "Faction/ShiLiManager.h"

#include <array>

namespace government {

/// A point of one of the faction's values, bought from the treasury.
struct Boost {
    std::string_view name;
    int 势力属性::*stat;
    Amount price;
};

constexpr Boost kMoraleBoost{"军心", &势力属性::势力军心, 1'000'000};
constexpr Boost kSupportBoost{"民心", &势力属性::势力民心, 1'000'000};
constexpr Boost kProsperityBoost{"繁荣", &势力属性::势力繁荣, 500'000};

constexpr int kLastDayToSetTax = 15;
constexpr Amount kDonationPerFame = 500;
constexpr Amount kRelocationPrice = 2'000'000;
constexpr Amount kMigrationFee = 100;
constexpr Amount kMasteryPrice = 2'000'000;
constexpr Amount kProclamationPrice = 10'000'000;
constexpr int kCitiesOfAnEmpire = 50;
constexpr Amount kSmallestExpedition = 10'000;

constexpr int kVacant = 0;

struct StateOffice {
    std::string_view name;
    int 国家官职属性::*seat;
    ui::Label ShiLiManager::*label;
    /// Rises by one in every month in which the office is filled.
    int 势力属性::*stat;
    std::string_view statName;

    /// A general's ID, or `kVacant`.
    int& holder() const { return ShiLiData::Instance->国家官职列表.front().*seat; }
};

/// Offices 1 to 8: four ministers, then four generals.
constexpr std::array<StateOffice, 8> kStateOffices{{
    {"丞相", &国家官职属性::丞相ID, &ShiLiManager::官职显示_丞相, &势力属性::势力稳定, "稳定"},
    {"大司马", &国家官职属性::大司马ID, &ShiLiManager::官职显示_司马, &势力属性::势力军心, "军心"},
    {"司徒", &国家官职属性::司徒ID, &ShiLiManager::官职显示_司徒, &势力属性::势力民心, "民心"},
    {"司空", &国家官职属性::司空ID, &ShiLiManager::官职显示_司空, &势力属性::势力繁荣, "繁荣"},
    {"大将军", &国家官职属性::大将军ID, &ShiLiManager::官职显示_大将军, &势力属性::势力军心, "军心"},
    {"骠骑将军", &国家官职属性::骠骑将军ID, &ShiLiManager::官职显示_骠骑将军, &势力属性::势力军心, "军心"},
    {"车骑将军", &国家官职属性::车骑将军ID, &ShiLiManager::官职显示_车骑将军, &势力属性::势力军心, "军心"},
    {"卫将军", &国家官职属性::卫将军ID, &ShiLiManager::官职显示_卫将军, &势力属性::势力稳定, "稳定"},
}};

} // namespace government
