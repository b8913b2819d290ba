#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/common.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {
namespace detail {

/// Puts a mark and a checksum in front of the payload.
std::string seal(std::string_view payload);
/// The payload, if the mark and the checksum are right.
std::optional<std::string_view> unseal(std::string_view bytes);

/// Knows the size of its input: no text or list in it can be longer than that.
class BoundedInput : public cereal::PortableBinaryInputArchive {
public:
    BoundedInput(std::istream& stream, std::size_t size)
        : PortableBinaryInputArchive(stream), longest(size) {}

    const std::size_t longest;
};

} // namespace detail

template <class Record>
std::string encode(const Record& record) {
    std::ostringstream stream;
    cereal::PortableBinaryOutputArchive{stream}(record);
    return detail::seal(stream.view());
}

/// The record; nothing when the bytes are cut short, damaged or not one of our files.
template <class Record>
std::optional<Record> decode(std::string_view bytes) {
    const auto payload = detail::unseal(bytes);
    if (!payload)
        return std::nullopt;
    std::istringstream stream{std::string(*payload)};
    Record record;
    try {
        detail::BoundedInput(stream, payload->size())(record);
    } catch (const cereal::Exception&) {
        return std::nullopt;
    }
    if (stream.peek() != std::istringstream::traits_type::eof())
        return std::nullopt;
    return record;
}

} // namespace platform

namespace cereal {

/// Runs after a length is read and before memory is reserved for it.
inline void epilogue(PortableBinaryInputArchive& archive, const SizeTag<size_type&>& length) {
    if (length.size > dynamic_cast<platform::detail::BoundedInput&>(archive).longest)
        throw Exception("a length exceeds the file");
}

} // namespace cereal
