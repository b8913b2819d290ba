#include "platform/Serializer.h"

#include <zlib.h>

namespace platform::detail {
namespace {

constexpr std::string_view kMark = "ORVL";
constexpr std::size_t kChecksumSize = 4;

std::string headerFor(std::string_view payload) {
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(payload.data()), payload.size());
    std::string header(kMark);
    for (std::size_t byte = 0; byte < kChecksumSize; ++byte)
        header += static_cast<char>(checksum >> (8 * byte));
    return header;
}

} // namespace

std::string seal(std::string_view payload) {
    return headerFor(payload).append(payload);
}

std::optional<std::string_view> unseal(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = kMark.size() + kChecksumSize;
    if (bytes.size() < kHeaderSize)
        return std::nullopt;
    const std::string_view payload = bytes.substr(kHeaderSize);
    if (!bytes.starts_with(headerFor(payload)))
        return std::nullopt;
    return payload;
}

} // namespace platform::detail
