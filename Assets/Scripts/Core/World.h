#pragma once

// The fixed facts of the world that every subsystem shares.

#include "platform/Checked.h"

#include <array>
#include <string>
#include <string_view>

/// Stands for the player wherever a general's ID could stand. 0 is nobody.
constexpr int kPlayerId = 1000;
/// The faction that the player founds or takes over. The ten lords' factions are 1 to 10.
constexpr int kOwnFactionId = 0;
constexpr int kLordCount = 10;

/// The IDs of the lords' factions: `FactionOf::刘备`.
struct FactionOf {
    enum : int { 曹操 = 1, 袁绍, 刘备, 孙权, 马腾, 张鲁, 刘璋, 刘表, 士燮, 公孙度 };
};

/// The lords of factions 1 to 10.
constexpr std::array<std::string_view, kLordCount> kLordNames{
    "曹操", "袁绍", "刘备", "孙权", "马腾", "张鲁", "刘璋", "刘表", "士燮", "公孙度",
};

constexpr int kProvinceCount = 14;
constexpr std::array<std::string_view, kProvinceCount> kProvinceNames{
    "司州", "幽州", "并州", "冀州", "雍州", "凉州", "兖州",
    "青州", "豫州", "徐州", "扬州", "荆州", "交州", "益州",
};

constexpr int kFirstCityId = 1001;
constexpr int kLastCityId = 1099;

/// Health, authority and a city's standing fall below nothing one step at a time, for a day, a capture or a
/// neglected affair, and are lifted back or end a life soon after: no game comes near this.
constexpr int kLowestPoints = -1'000'000;

// What a saved number of this kind may be.
constexpr auto isFactionId = platform::within<kOwnFactionId, kLordCount>;
constexpr auto isProvince = platform::within<0, kProvinceCount - 1>;
constexpr auto isCityId = platform::within<kFirstCityId, kLastCityId>;
/// A city's ID, or 0 for none.
constexpr auto isCityIdOrNone = platform::orNone(isCityId);

// The last option of a list's filter. Each option before it is a province's number or a faction's ID.
constexpr int kAllProvinces = kProvinceCount;
constexpr int kAllFactions = kLordCount + 1;

/// The name of a faction's founder. Unlike `势力名称`, it does not follow a renaming.
std::string lordName(int factionId);
/// A province counts as adjacent to itself.
bool areAdjacent(int province, int otherProvince);
