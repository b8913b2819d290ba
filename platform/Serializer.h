#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/common.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {
namespace detail {

/// The payload, if the mark and the checksum are right.
std::optional<std::string_view> unseal(std::string_view bytes);

/// Writes cereal's portable binary format straight into memory. Its own archive calls a stream for every
/// number, which was most of the work of a save.
class MemoryOutput : public cereal::OutputArchive<MemoryOutput, cereal::AllowEmptyClassElision> {
public:
    MemoryOutput();

    /// Inline, so that a number is copied by one instruction.
    [[gnu::always_inline]] void write(const void* data, std::size_t size) {
        if (size > buffer_.size() - used_)
            makeRoom(size);
        std::copy_n(static_cast<const char*>(data), size, &buffer_[used_]);
        used_ += size;
    }

    /// What was written, with a mark and a checksum in front.
    std::string seal() &&;

private:
    void makeRoom(std::size_t size);

    std::string buffer_;
    std::size_t used_;
};

template <class Number>
requires std::is_arithmetic_v<Number>
void save(MemoryOutput& archive, const Number& number) {
    archive.write(&number, sizeof number);
}

template <class Size>
void save(MemoryOutput& archive, const cereal::SizeTag<Size>& length) {
    archive(length.size);
}

template <class Data>
void save(MemoryOutput& archive, const cereal::BinaryData<Data>& block) {
    archive.write(block.data, block.size);
}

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
    detail::MemoryOutput archive;
    archive(record);
    return std::move(archive).seal();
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
