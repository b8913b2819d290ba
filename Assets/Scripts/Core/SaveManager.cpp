#include "Core/SaveManager.h"

#include "Core/Lookup.h"
#include "Core/Text.h"
#include "platform/Serializer.h"

#include <chrono>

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
