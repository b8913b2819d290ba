#include "platform/Serializer.h"

#include <zlib.h>

#include <bit>

namespace platform::detail {
namespace {

constexpr std::string_view kMark = "ORVL";
constexpr std::size_t kChecksumSize = 4;
constexpr std::size_t kHeaderSize = kMark.size() + kChecksumSize;
/// Enough for a usual save.
constexpr std::size_t kFirstBufferSize = std::size_t{32} << 10;

std::string headerFor(std::string_view payload) {
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(payload.data()), payload.size());
    std::string header(kMark);
    for (std::size_t byte = 0; byte < kChecksumSize; ++byte)
        header += static_cast<char>(checksum >> (8 * byte));
    return header;
}

} // namespace

MemoryOutput::MemoryOutput() : OutputArchive(this), buffer_(kFirstBufferSize, '\0'), used_(kHeaderSize) {
    // The first byte tells the reader in which order the bytes of a number come.
    save(*this, std::endian::native == std::endian::little);
}

void MemoryOutput::makeRoom(std::size_t size) {
    buffer_.resize(2 * (used_ + size));
}

std::string MemoryOutput::seal() && {
    buffer_.resize(used_);
    buffer_.replace(0, kHeaderSize, headerFor(std::string_view(buffer_).substr(kHeaderSize)));
    return std::move(buffer_);
}

std::optional<std::string_view> unseal(std::string_view bytes) {
    if (bytes.size() < kHeaderSize)
        return std::nullopt;
    const std::string_view payload = bytes.substr(kHeaderSize);
    if (!bytes.starts_with(headerFor(payload)))
        return std::nullopt;
    return payload;
}

} // namespace platform::detail
