#include "Core/SaveManager.h"

#include "platform/Serializer.h"

std::string SaveManager::toBytes() const {
    return platform::encode(*this);
}

std::optional<SaveManager> SaveManager::fromBytes(std::string_view bytes) {
    auto record = platform::decode<SaveManager>(bytes);
    // The rules read these two lists by position.
    if (record && (record->成就列表.size() != 1 || record->国家官职列表.size() != 1))
        return std::nullopt;
    return record;
}
