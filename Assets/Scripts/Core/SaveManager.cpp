#include "Core/SaveManager.h"

#include "Core/Lookup.h"
#include "Core/Text.h"
#include "Faction/Government.h"
#include "Household/BaiYeManager/Banks.h"
#include "Household/MaoYiManager/Caravans.h"
#include "platform/Serializer.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

namespace {

/// FNV-1a.
std::uint32_t hashOf(std::string_view text) {
    constexpr std::uint32_t kBasis = 2'166'136'261U;
    constexpr std::uint32_t kPrime = 16'777'619U;
    std::uint32_t hash = kBasis;
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    return hash;
}

/// The IDs of a list, in order.
template <class Record>
std::vector<int> sortedIds(const std::vector<Record>& list, int Record::*id) {
    std::vector<int> ids(list.size());
    std::ranges::transform(list, ids.begin(), [id](const Record& record) { return record.*id; });
    std::ranges::sort(ids);
    return ids;
}

template <class Record>
bool idsAreDistinct(const std::vector<Record>& list, int Record::*id) {
    const std::vector<int> ids = sortedIds(list, id);
    return std::ranges::adjacent_find(ids) == ids.end();
}

// Whether every number of a part of the record that names another record names one that the file holds, and
// every list of it that the rules read by position holds what they expect.

bool holdsTheWorld(const SaveManager& record) {
    // The rules find cities and generals by ID. Every city of the map is there, and a general's place and a
    // visit name one by their ranges alone.
    if (record.城池列表.size() != kCityCount || !idsAreDistinct(record.城池列表, &城池属性::城池序号) ||
        !idsAreDistinct(record.武将列表, &武将属性::武将序号))
        return false;
    const std::vector<int> generals = sortedIds(record.武将列表, &武将属性::武将序号);
    return std::ranges::all_of(record.城池列表, [&](const 城池属性& city) {
        return city.太守序号 == 0 || city.太守序号 == kPlayerId ||
               std::ranges::binary_search(generals, city.太守序号);
    });
}

bool holdsTheFactions(const SaveManager& record) {
    // The lords' ten factions are all there, and the player's own besides if he founded one. Taking over a
    // lord's faction renumbers it to the player's own and leaves its old ID unused, so one lord may be
    // missing where the player's own is present.
    std::array<bool, kLordCount + 1> present{};
    for (const 势力属性& faction : record.势力列表)
        if (std::exchange(present.at(faction.势力ID), true))
            return false;
    const auto lords = std::ranges::count(present.begin() + 1, present.end(), true);
    if (lords < kLordCount - (present[kOwnFactionId] ? 1 : 0))
        return false;

    const auto isFaction = [&](int factionId) { return present.at(factionId); };
    const auto isGeneral = [&](int personId) {
        return findBy(record.武将列表, &武将属性::武将序号, personId) != nullptr;
    };
    const auto isCity = [&](int cityId) {
        return findBy(record.城池列表, &城池属性::城池序号, cityId) != nullptr;
    };
    // A faction is led by the player or by one of the generals, and its capital, if it has one, is a city.
    const bool factionsHoldTogether = std::ranges::all_of(record.势力列表, [&](const 势力属性& faction) {
        return (faction.领导序号 == kPlayerId || isGeneral(faction.领导序号)) &&
               (faction.首府序号 == 0 || isCity(faction.首府序号));
    });
    // Only the player's victory gives a river to his own faction. The ID of a lord's faction that he took
    // over still names the river that it held.
    const auto riverIsHeld = [&](int factionId) {
        return factionId != kOwnFactionId || isFaction(factionId);
    };
    // A lord or an emperor rules the player's own faction, for which he wins a river.
    const bool rulerRulesHisOwn =
        (record.身份体系 != Identity::Lord && record.身份体系 != Identity::Emperor) ||
        record.势力序号 == kOwnFactionId;
    return factionsHoldTogether && rulerRulesHisOwn && isFaction(record.势力序号) &&
           std::ranges::all_of(record.城池列表,
                               [&](const 城池属性& city) { return isFaction(city.归属势力); }) &&
           std::ranges::all_of(record.武将列表,
                               [&](const 武将属性& general) { return isFaction(general.归属势力); }) &&
           riverIsHeld(record.长江上游控制势力) && riverIsHeld(record.长江中游控制势力) &&
           riverIsHeld(record.长江下游控制势力);
}

/// Whether the list holds `count` records, no two of them with the same ID.
template <class Record>
bool holdsEachIdOnce(const std::vector<Record>& records, int Record::*id, int count) {
    return std::ssize(records) == count && idsAreDistinct(records, id);
}

bool holdsTheCourt(const SaveManager& record) {
    // The rules find a faction's diplomacy row by its ID: one row for each faction, and none for another.
    std::set<int> rows;
    for (const 外交属性& row : record.外交列表)
        if (!findBy(record.势力列表, &势力属性::势力ID, row.势力ID) || !rows.insert(row.势力ID).second)
            return false;
    for (const 势力属性& faction : record.势力列表)
        if (!rows.contains(faction.势力ID))
            return false;
    // Foreign states and masteries are found by ID too, and all of them are always there. Their IDs are in
    // range already, so each once is every one.
    if (!holdsEachIdOnce(record.副本列表, &扩张属性::副本id, kForeignStateCount) ||
        !holdsEachIdOnce(record.精通列表, &精通属性::精通id, kMasteryCount))
        return false;
    // Only generals are appointed, and no general ever leaves the list.
    for (const 国家官职属性& offices : record.国家官职列表)
        for (const government::StateOffice& office : government::kStateOffices) {
            const int holder = offices.*office.seat;
            if (holder != government::kVacant && !findBy(record.武将列表, &武将属性::武将序号, holder))
                return false;
        }
    return true;
}

bool holdsTheFamily(const SaveManager& record) {
    // Rows, panels, mothers and pregnancies name a member by a number that the counter gave out once.
    const auto givenOut = [&record](int number) { return number < record.家族序号基数; };
    std::map<int, const 家族属性*> members;
    for (const 家族属性& member : record.家族成员列表)
        if (!givenOut(member.序号) || !members.emplace(member.序号, &member).second)
            return false;
    const auto isSpouse = [&members](int number) {
        const auto member = members.find(number);
        return member != members.end() && member->second->isSpouse();
    };
    for (const 家族属性& member : record.家族成员列表) {
        // The living would never be counted dead again.
        if (!member.isDead() && member.生命值 == kLifeOfTheDead)
            return false;
        // Only a son born in the family has a mother in it, and she stays as long as he does: a succession
        // takes both away, and keeps everyone else.
        if (member.母亲序号 != 0 && (member.关系序号 != Relation::Son || !isSpouse(member.母亲序号)))
            return false;
    }
    // Only a wife or a concubine carries a child, and one who has left the family keeps her number.
    return std::ranges::all_of(record.怀孕列表, [&](const 怀孕属性& pregnancy) {
        const int mother = pregnancy.怀孕成员ID;
        return givenOut(mother) && (isSpouse(mother) || !members.contains(mother));
    });
}

/// Whether the numbers are each below the counter that handed them out, and none was handed out twice.
template <class Record>
bool areHandedOutBy(int counter, std::initializer_list<const std::vector<Record>*> lists) {
    std::set<int> seen;
    for (const std::vector<Record>* list : lists)
        for (const Record& each : *list)
            if (each.序号 >= counter || !seen.insert(each.序号).second)
                return false;
    return true;
}

/// Whether the countdown fits what the caravan is doing: its journey, its captivity, or nothing.
bool isOnItsWay(const 贸易商队属性& caravan) {
    using enum CaravanStatus;
    const caravans::Route* route = caravans::findRoute(caravan.目的地);
    switch (caravan.状态) {
    case Travelling: return route && caravan.到达时间 >= 1 && caravan.到达时间 <= route->days.most;
    case Held: return !route && caravan.到达时间 >= 1 && caravan.到达时间 <= caravans::kDaysOfCaptivity;
    case Standby: return !route && caravan.到达时间 == 0;
    }
    return false;
}

bool holdsTheTrades(const SaveManager& record) {
    // Both banks draw their numbers from one counter.
    if (!areHandedOutBy(record.存款序号基数, {&record.系统钱庄存款列表, &record.商业钱庄存款列表}) ||
        !areHandedOutBy(record.商队序号基数, {&record.我的商队列表}))
        return false;
    const auto maturesAYearOn = [](const 钱庄属性& deposit) {
        return deposit.到期年份 == maturityYearOf(deposit.存入年份);
    };
    if (!std::ranges::all_of(record.系统钱庄存款列表, maturesAYearOn) ||
        !std::ranges::all_of(record.商业钱庄存款列表, maturesAYearOn))
        return false;
    // The pledge and the days are read only while there is a debt, and the pledge is returned with its end.
    const bool owes = record.借款剩余还款钱数 > 0;
    if (owes ? record.借款抵押农田数 < 1 : record.借款抵押农田数 != 0 || record.借款剩余还款天数 != 0)
        return false;
    return std::ranges::all_of(record.我的商队列表, [](const 贸易商队属性& caravan) {
        return caravan.headcount() <= caravans::kFullCrew && isOnItsWay(caravan);
    });
}

bool holdsThePlayer(const SaveManager& record) {
    const platform::Date& checkIn = record.上次点卯时间;
    // The rules read these two lists by position.
    return record.成就列表.size() == 1 && record.国家官职列表.size() == 1 &&
           findBy(record.城池列表, &城池属性::城池序号, record.我的位置) &&
           record.日 <= TimeManager::daysInMonth(record.月) &&
           // A day of the real calendar, as the network gave it; "never" is one too.
           isMonth.holds(checkIn.month) && isDayOfAMonth.holds(checkIn.day) &&
           (std::chrono::year(checkIn.year) / checkIn.month / checkIn.day).ok();
}

} // namespace

std::uint32_t SaveManager::version() {
    static const std::uint32_t version = [] {
        SaveManager record;
        std::string shape = std::to_string(kRevision);
#define DESCRIBE(Owner, name, legal) shape += join(" ", #name, ":", platform::shapeOf(record.name));
        SAVED_FIELDS(DESCRIBE)
#undef DESCRIBE
        return hashOf(shape);
    }();
    return version;
}

std::string SaveManager::toBytes() const {
    return platform::encode(*this, version());
}

std::optional<SaveManager> SaveManager::fromBytes(std::string_view bytes) {
    auto record = platform::decode<SaveManager>(bytes, version());
    if (record && !(holdsTheWorld(*record) && holdsTheFactions(*record) && holdsTheCourt(*record) &&
                    holdsTheFamily(*record) && holdsTheTrades(*record) && holdsThePlayer(*record)))
        return std::nullopt;
    return record;
}

bool SaveManager::isOtherVersion(std::string_view bytes) {
    const auto written = platform::versionOf(bytes);
    return written && *written != version();
}
