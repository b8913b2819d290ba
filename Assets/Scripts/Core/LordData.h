#pragma once

#include "Core/World.h"
#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

/// The player is 1000; the seed's generals follow, and a founder's two come last.
constexpr int kFirstGeneralId = kPlayerId + 1;
constexpr int kLastGeneralId = 1212;
/// A general's life is shown but never changes.
constexpr int kGeneralLife = 100;
constexpr int kBestRelation = 100;
/// Each new year for so many years, every general's martial and wits grow by 1 to 2.
constexpr int kYearsOfGrowth = 20;
constexpr int kLeastYearlyGrowth = 1;
constexpr int kMostYearlyGrowth = 2;
/// No general of the seed is stronger or wiser.
constexpr int kTopSeedStat = 100;

constexpr auto isGeneralId = platform::within<kFirstGeneralId, kLastGeneralId>;
constexpr auto isGeneralStat = platform::within<0, kTopSeedStat + kYearsOfGrowth * kMostYearlyGrowth>;
constexpr auto isGeneralLife = platform::within<kGeneralLife, kGeneralLife>;
constexpr auto isRelation = platform::within<0, kBestRelation>;
constexpr auto isYearsOfGrowth = platform::within<0, kYearsOfGrowth>;

/// A general.
struct 武将属性 {
    int 武将序号 = 0;
    std::string 武将名称;
    int 武力值 = 0;
    int 智谋值 = 0;
    int 生命值 = 0;
    int 归属势力 = 0;
    int 与玩家关系 = 0;
    int 位置 = 0; ///< A city's ID.

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        archive(checked(武将序号, isGeneralId), 武将名称, checked(武力值, isGeneralStat),
                checked(智谋值, isGeneralStat), checked(生命值, isGeneralLife),
                checked(归属势力, isFactionId), checked(与玩家关系, isRelation),
                checked(位置, isCityIdOrNone));
    }
};

/// The generals of every faction.
class LordData : public platform::Component<LordData> {
public:
    std::vector<武将属性> 武将列表;
    int 武将数值增长次数 = 0; ///< Years of growth still to come.

    void 初始化数据();
    void 新增武将(int id, std::string_view name, int faction, int martial, int wits, int cityId);
};

inline std::vector<武将属性>& generals() {
    return LordData::Instance->武将列表;
}

/// Null when no general has that ID.
武将属性* findGeneral(int generalId);
