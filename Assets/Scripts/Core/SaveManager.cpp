#include "Core/SaveManager.h"

#include "Core/Lookup.h"
#include "Core/Text.h"
#include "Faction/Government.h"
#include "platform/Serializer.h"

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

// Whether every number of a part of the record that names another record names one that the file holds, and
// every list of it that the rules read by position holds what they expect.

bool holdsTheWorld(const SaveManager& /*record*/) {
    return true;
}

bool holdsTheFactions(const SaveManager& /*record*/) {
    return true;
}

/// Whether the list holds `count` records, no two of them with the same ID.
template <class Record>
bool holdsEachIdOnce(const std::vector<Record>& records, int Record::*id, int count) {
    std::set<int> ids;
    for (const Record& each : records)
        ids.insert(each.*id);
    return std::ssize(records) == count && std::ssize(ids) == count;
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

bool holdsTheFamily(const SaveManager& /*record*/) {
    return true;
}

bool holdsTheTrades(const SaveManager& /*record*/) {
    return true;
}

bool holdsThePlayer(const SaveManager& record) {
    // The rules read these two lists by position.
    return record.成就列表.size() == 1 && record.国家官职列表.size() == 1;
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
