#include "Core/SaveManager.h"

#include "platform/Serializer.h"

namespace {

/// Spells out the types of a record's fields in order, lists and records included.
class Shape {
public:
    template <class... Values>
    void operator()(Values&&... values) {
        (describe(values), ...);
    }

    std::string text;

private:
    void describe(bool& /*flag*/) { text += 'b'; }
    void describe(std::string& /*text*/) { text += 's'; }

    template <class Value>
    void describe(platform::Checked<Value>& field) {
        describe(field.value);
    }

    template <class Record>
    void describe(std::vector<Record>& /*list*/) {
        Record record;
        text += '[';
        describe(record);
        text += ']';
    }

    template <class Value>
    void describe(Value& value) {
        if constexpr (std::is_class_v<Value>) {
            text += '{';
            value.serialize(*this);
            text += '}';
        } else {
            text += std::is_enum_v<Value> ? 'e' : std::is_floating_point_v<Value> ? 'f' : 'i';
            text += static_cast<char>('0' + sizeof value);
        }
    }
};

/// FNV-1a.
std::uint32_t hashOf(std::string_view text) {
    constexpr std::uint32_t kBasis = 2'166'136'261U;
    constexpr std::uint32_t kPrime = 16'777'619U;
    std::uint32_t hash = kBasis;
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    return hash;
}

} // namespace

std::uint32_t SaveManager::version() {
    static const std::uint32_t version = [] {
        SaveManager record;
        Shape shape;
        shape.text = std::to_string(kRevision);
#define DESCRIBE(Owner, name, legal)                                                                         \
    shape.text += " " #name ":";                                                                             \
    shape(record.name);
        SAVED_FIELDS(DESCRIBE)
#undef DESCRIBE
        return hashOf(shape.text);
    }();
    return version;
}

std::string SaveManager::toBytes() const {
    return platform::encode(*this, version());
}

std::optional<SaveManager> SaveManager::fromBytes(std::string_view bytes) {
    auto record = platform::decode<SaveManager>(bytes, version());
    // The rules read these two lists by position.
    if (record && (record->成就列表.size() != 1 || record->国家官职列表.size() != 1))
        return std::nullopt;
    return record;
}

bool SaveManager::isOtherVersion(std::string_view bytes) {
    const auto written = platform::versionOf(bytes);
    return written && *written != version();
}
