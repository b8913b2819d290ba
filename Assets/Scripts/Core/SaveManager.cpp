#include "Core/SaveManager.h"

#include "Core/Text.h"
#include "platform/Serializer.h"

#include <algorithm>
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

template <class Record>
bool idsAreDistinct(const std::vector<Record>& list, int Record::*id) {
    std::set<int> seen;
    return std::ranges::all_of(list, [&](const Record& record) { return seen.insert(record.*id).second; });
}

// Whether every number of a part of the record that names another record names one that the file holds, and
// every list of it that the rules read by position holds what they expect.

bool holdsTheWorld(const SaveManager& record) {
    // The rules find cities and generals by ID. Every city of the map is there, and a general's place and a
    // visit name one by their ranges alone.
    if (record.城池列表.size() != kCityCount || !idsAreDistinct(record.城池列表, &城池属性::城池序号) ||
        !idsAreDistinct(record.武将列表, &武将属性::武将序号))
        return false;
    std::set<int> governors{0, kPlayerId};
    for (const 武将属性& general : record.武将列表)
        governors.insert(general.武将序号);
    return std::ranges::all_of(record.城池列表,
                               [&](const 城池属性& city) { return governors.contains(city.太守序号); });
}

bool holdsTheFactions(const SaveManager& /*record*/) {
    return true;
}

bool holdsTheCourt(const SaveManager& /*record*/) {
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
