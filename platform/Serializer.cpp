#include "platform/Serializer.h"

#include <zlib.h>

#include <bit>

namespace platform::detail {
namespace {

constexpr std::string_view kMark = "ORVL";
constexpr std::size_t kNumberSize = 4;
static_assert(kHeaderSize == kMark.size() + 2 * kNumberSize);
/// Enough for a usual save.
constexpr std::size_t kFirstBufferSize = std::size_t{32} << 10;

/// Least significant byte first.
void append(std::string& bytes, std::uint32_t number) {
    for (std::size_t byte = 0; byte < kNumberSize; ++byte)
        bytes += static_cast<char>(number >> (8 * byte));
}

std::string headerFor(std::uint32_t version, std::string_view payload) {
    std::string header(kMark);
    append(header, version);
    append(header, static_cast<std::uint32_t>(
                       crc32_z(0, reinterpret_cast<const Bytef*>(payload.data()), payload.size())));
    return header;
}

} // namespace

MemoryOutput::MemoryOutput(std::uint32_t version)
    : OutputArchive(this), buffer_(kFirstBufferSize, '\0'), used_(kHeaderSize), version_(version) {
    // The first byte tells the reader in which order the bytes of a number come.
    save(*this, std::endian::native == std::endian::little);
}

void MemoryOutput::makeRoom(std::size_t size) {
    buffer_.resize(2 * (used_ + size));
}

std::string MemoryOutput::seal() && {
    buffer_.resize(used_);
    buffer_.replace(0, kHeaderSize, headerFor(version_, std::string_view(buffer_).substr(kHeaderSize)));
    return std::move(buffer_);
}

std::string sealed(std::uint32_t version, std::string_view payload) {
    return headerFor(version, payload).append(payload);
}

std::optional<std::string_view> unseal(std::string_view bytes, std::uint32_t version) {
    if (bytes.size() < kHeaderSize)
        return std::nullopt;
    const std::string_view payload = bytes.substr(kHeaderSize);
    // The payload begins with the byte that tells the order of a number's bytes, a flag like any other.
    if (!bytes.starts_with(headerFor(version, payload)) || payload.empty() ||
        static_cast<unsigned char>(payload[0]) > 1)
        return std::nullopt;
    return payload;
}

} // namespace platform::detail

namespace platform {

std::optional<std::uint32_t> versionOf(std::string_view bytes) {
    if (bytes.size() < detail::kHeaderSize || !bytes.starts_with(detail::kMark))
        return std::nullopt;
    std::uint32_t version = 0;
    for (std::size_t byte = 0; byte < detail::kNumberSize; ++byte)
        version |= std::uint32_t{static_cast<unsigned char>(bytes[detail::kMark.size() + byte])}
                   << (8 * byte);
    return version;
}

} // namespace platform
