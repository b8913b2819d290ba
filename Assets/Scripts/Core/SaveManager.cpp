#include "Core/SaveManager.h"

#include "Core/Text.h"
#include "platform/Serializer.h"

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
        return std::ranges::any_of(record.武将列表,
                                   [&](const 武将属性& general) { return general.武将序号 == personId; });
    };
    const auto isCity = [&](int cityId) {
        return std::ranges::any_of(record.城池列表,
                                   [&](const 城池属性& city) { return city.城池序号 == cityId; });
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
    return factionsHoldTogether && isFaction(record.势力序号) &&
           std::ranges::all_of(record.城池列表,
                               [&](const 城池属性& city) { return isFaction(city.归属势力); }) &&
           std::ranges::all_of(record.武将列表,
                               [&](const 武将属性& general) { return isFaction(general.归属势力); }) &&
           riverIsHeld(record.长江上游控制势力) && riverIsHeld(record.长江中游控制势力) &&
           riverIsHeld(record.长江下游控制势力);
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
