#pragma once

#include "Core/Arithmetic.h"
#include "Core/LordData.h"
#include "Core/World.h"
#include "platform/Component.h"

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

constexpr int kTopCityLevel = 10;
constexpr auto isCityLevel = platform::within<1, kTopCityLevel>;
/// At peace or besieged.
constexpr auto isCityState = platform::within<0, 1>;

/// Every city of the map, each once: none is ever added or removed.
constexpr std::size_t kCityCount = kLastCityId - kFirstCityId + 1;

/// The walls of a top-level city.
constexpr int kHighestWalls = 8000;
constexpr int kMostTowers = 4;
constexpr int kMostAgriculture = 400;
/// Neither money nor time raises morale, support, prosperity or stability past this.
constexpr int kFullCityStat = 100;
/// But a new city may start more prosperous.
constexpr int kMostSeedProsperity = 110;
/// The lightest and the heaviest city on the situation map.
constexpr int kLightestCity = 50;
constexpr int kHeaviestCity = 300;

// What a city's numbers may be. A capture takes 5 from support, prosperity, stability and agriculture with no
// floor, and only the month's drift lifts the first three back to 0.
constexpr int kLowestStanding = kLowestPoints;
/// Nothing but money raises agriculture again, so it can sink further, but four thousand captures of one city
/// lie beyond any game; and the grain that such a city owes in tax stays within what a treasury can show.
constexpr int kLowestAgriculture = -20'000;
constexpr auto isWalls = platform::within<0, kHighestWalls>;
constexpr auto isArmyMorale = platform::within<0, kFullCityStat>;
constexpr auto isStanding = platform::within<kLowestStanding, kFullCityStat>;
constexpr auto isProsperity = platform::within<kLowestStanding, kMostSeedProsperity>;
constexpr auto isAgriculture = platform::within<kLowestAgriculture, kMostAgriculture>;
constexpr auto isTowers = platform::within<0, kMostTowers>;
constexpr auto isCityWeight = platform::within<kLightestCity, kHeaviestCity>;
constexpr auto isStock = platform::from<0>;
/// The player governs in person, a general does, or nobody.
constexpr auto isGovernor = platform::orNone(platform::within<kPlayerId, kLastGeneralId>);

/// A city.
struct 城池属性 {
    int 城池序号 = 0;
    std::string 城池名称;
    int 城池等级 = 0;
    int 城防值 = 0;
    Amount 人口 = 0;
    int 民心 = 0;
    int 军心 = 0;
    Amount 步兵 = 0;
    Amount 弓兵 = 0;
    Amount 骑兵 = 0;
    Amount 水军 = 0;
    Amount 钱财 = 0;
    Amount 粮草 = 0;
    int 归属势力 = 0;
    int 归属州 = 0;
    int 繁荣值 = 0;
    int 农业值 = 0;
    int 稳定值 = 0;
    int 箭塔数 = 0;
    int 太守序号 = 0;
    int 城池状态 = 0;
    int 势力值 = 0; ///< Its weight on the situation map.

    Amount troops() const { return saturatingSum(saturatingSum(步兵, 弓兵), saturatingSum(骑兵, 水军)); }

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        // Grain may fall below 0: the tax of a city whose agriculture captures have driven below 0 is a debt.
        archive(checked(城池序号, isCityId), 城池名称, checked(城池等级, isCityLevel),
                checked(城防值, isWalls), checked(人口, isStock), checked(民心, isStanding),
                checked(军心, isArmyMorale), checked(步兵, isStock), checked(弓兵, isStock),
                checked(骑兵, isStock), checked(水军, isStock), checked(钱财, isStock),
                checked(粮草, platform::whole<Amount>), checked(归属势力, isFactionId),
                checked(归属州, isProvince), checked(繁荣值, isProsperity), checked(农业值, isAgriculture),
                checked(稳定值, isStanding), checked(箭塔数, isTowers), checked(太守序号, isGovernor),
                checked(城池状态, isCityState), checked(势力值, isCityWeight));
    }
};

/// A city that the player has visited.
struct 游历属性 {
    int 城池序号 = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(platform::checked(城池序号, isCityId));
    }
};

struct TroopType {
    std::string_view name;
    Amount 城池属性::*soldiers;
};

/// In the order in which every rule walks them. Where a troop type has a number, the first is 1.
constexpr std::array<TroopType, 4> kTroopTypes{{
    {"步兵", &城池属性::步兵},
    {"弓兵", &城池属性::弓兵},
    {"骑兵", &城池属性::骑兵},
    {"水军", &城池属性::水军},
}};

/// The 99 cities, and who holds the Yangtze.
class CityData : public platform::Component<CityData> {
public:
    std::vector<城池属性> 城池列表;
    std::vector<游历属性> 已游历地点;
    int 长江上游控制势力 = 0;
    int 长江中游控制势力 = 0;
    int 长江下游控制势力 = 0;

    void 初始化数据();
    /// Places the player and the governors. The factions and generals must be seeded first.
    void 初始化执行逻辑();
    void 游历城池(int cityId);

private:
    void 新增城池(int id, std::string_view name, int province, int owner, int weight, int governor);
    int claimStartingCity();
    void 初始化太守();
};

inline std::vector<城池属性>& cities() {
    return CityData::Instance->城池列表;
}

/// Null when no city has that ID.
城池属性* findCity(int cityId);
/// In list order.
std::vector<std::reference_wrapper<城池属性>> citiesOf(int factionId);
/// The ID of a faction's first city in list order, or 0.
int firstCityOf(int factionId);
