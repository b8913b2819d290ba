#pragma once

// What a caravan is made of, and where it can go.

#include "Core/Lookup.h"
#include "Household/MaoYiManager.h"

#include <algorithm>
#include <array>

namespace caravans {

constexpr int kMostCaravans = 30;
constexpr Amount kLeastCargo = 500;
/// Days left to pay the ransom of a caravan taken by robbers.
constexpr int kDaysOfCaptivity = 20;
/// From this cargo on, an arrival raises the influence on its route.
constexpr Amount kInfluentialCargo = 50'000;
/// From this cargo on, the bulk bonus is at its highest and the northern route yields a pearl.
constexpr Amount kGreatCargo = 200'000;

struct Role {
    std::string_view name;
    int price;
    int 贸易商队属性::*crew;
    int MaoYiManager::*assigned; ///< On the forming panel.
};

inline constexpr Role kMember{"成员", 10, &贸易商队属性::成员, &MaoYiManager::临时缓存_商队成员人数};
inline constexpr Role kGuard{"护卫", 20, &贸易商队属性::护卫, &MaoYiManager::临时缓存_商队护卫人数};

constexpr const Role& roleOf(CrewRole role) {
    return role == CrewRole::Member ? kMember : kGuard;
}

/// Both ends included.
struct Range {
    int least;
    int most;
};

struct Weather {
    std::string_view name;
    int risk;     ///< It strikes on a draw from 0 to 100 that is at most this.
    Range season; ///< In months; it may run over the new year.

    constexpr bool isInSeason(int month) const {
        return season.least <= season.most ? month >= season.least && month <= season.most
                                           : month >= season.least || month <= season.most;
    }
};

struct Route {
    TradeRoute id;
    std::string_view name;
    int fee;
    Range days;
    Range bonus;
    Weather weather;
    int robberyRisk; ///< Drawn like the weather's.
    Range robbers;
    bool yieldsPearls = false;
    int MaoYiManager::*influence;
};

inline constexpr std::array<Route, 4> kRoutes{{
    {
        .id = TradeRoute::West,
        .name = "西域",
        .fee = 5000,
        .days = {150, 185},
        .bonus = {5156, 6015},
        .weather = {.name = "尘卷风", .risk = 10, .season = {3, 9}},
        .robberyRisk = 10,
        .robbers = {3, 37},
        .influence = &MaoYiManager::贸易影响_西域,
    },
    {
        .id = TradeRoute::North,
        .name = "塞北",
        .fee = 3000,
        .days = {90, 105},
        .bonus = {3486, 5355},
        .weather = {.name = "暴雪", .risk = 15, .season = {10, 4}},
        .robberyRisk = 20,
        .robbers = {3, 54},
        .yieldsPearls = true,
        .influence = &MaoYiManager::贸易影响_塞北,
    },
    {
        .id = TradeRoute::South,
        .name = "南洋",
        .fee = 2000,
        .days = {105, 115},
        .bonus = {2186, 2560},
        .weather = {.name = "台风", .risk = 5, .season = {5, 11}},
        .robberyRisk = 5,
        .robbers = {3, 39},
        .influence = &MaoYiManager::贸易影响_南洋,
    },
    {
        .id = TradeRoute::East,
        .name = "东洋",
        .fee = 1000,
        .days = {75, 100},
        .bonus = {1106, 1370},
        .weather = {.name = "台风", .risk = 3, .season = {5, 11}},
        .robberyRisk = 3,
        .robbers = {2, 27},
        .influence = &MaoYiManager::贸易影响_东洋,
    },
}};

static_assert(std::ranges::max(kRoutes, {}, [](const Route& route) { return route.days.most; }).days.most ==
                  kLongestWait &&
              kDaysOfCaptivity <= kLongestWait);

/// Null for `TradeRoute::None`.
inline const Route* findRoute(TradeRoute id) {
    return findBy(kRoutes, &Route::id, id);
}

} // namespace caravans
