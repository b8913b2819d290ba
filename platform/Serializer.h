#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/common.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "platform/Checked.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {
namespace detail {

/// The mark, the version and the checksum, in front of the payload.
constexpr std::size_t kHeaderSize = 12;

/// The payload, if the mark, the version and the checksum are right.
std::optional<std::string_view> unseal(std::string_view bytes, std::uint32_t version);
/// A payload under its header, as a file holds it.
std::string sealed(std::uint32_t version, std::string_view payload);

/// Writes cereal's portable binary format straight into memory. Its own archive calls a stream for every
/// number, which was most of the work of a save.
class MemoryOutput : public cereal::OutputArchive<MemoryOutput, cereal::AllowEmptyClassElision> {
public:
    explicit MemoryOutput(std::uint32_t version);

    /// Inline, so that a number is copied by one instruction.
    [[gnu::always_inline]] void write(const void* data, std::size_t size) {
        if (size > buffer_.size() - used_)
            makeRoom(size);
        std::copy_n(static_cast<const char*>(data), size, &buffer_[used_]);
        used_ += size;
    }

    /// What was written, with a mark, the version and a checksum in front.
    std::string seal() &&;

private:
    void makeRoom(std::size_t size);

    std::string buffer_;
    std::size_t used_;
    std::uint32_t version_;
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

template <class Value>
void save(MemoryOutput& archive, const Checked<Value>& field) {
    archive(field.value);
}

/// Knows the size of its input: no text or list in it can be longer than the bytes that are left.
class BoundedInput : public cereal::PortableBinaryInputArchive {
public:
    BoundedInput(std::istream& stream, std::size_t size)
        : PortableBinaryInputArchive(stream), stream_(stream), size_(size) {}

    std::size_t left() const { return size_ - static_cast<std::size_t>(stream_.tellg()); }

private:
    std::istream& stream_;
    std::size_t size_;
};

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
    void describe(Checked<Value>& field) {
        describe(field.value);
    }

    template <class Record>
    void describe(std::vector<Record>& /*list*/) {
        Record record{};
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

} // namespace detail

/// The types of a record's fields, in the order of the file: what must change the version when it changes.
template <class Record>
std::string shapeOf(Record& record) {
    detail::Shape shape;
    shape(record);
    return std::move(shape.text);
}

template <class Value>
void load(cereal::PortableBinaryInputArchive& archive, Checked<Value>& field) {
    archive(field.value);
    if (!field.legal.holds(static_cast<std::int64_t>(field.value)))
        throw cereal::Exception("a value that the rules cannot take");
}

/// `version` tells apart the layouts of a record: a file of another is never read.
template <class Record>
std::string encode(const Record& record, std::uint32_t version) {
    detail::MemoryOutput archive(version);
    archive(record);
    return std::move(archive).seal();
}

/// The version that a file of ours says it holds, whether or not the rest is sound.
std::optional<std::uint32_t> versionOf(std::string_view bytes);

/// The record; nothing when the bytes are cut short, damaged, of another version or not one of our files.
template <class Record>
std::optional<Record> decode(std::string_view bytes, std::uint32_t version) {
    const auto payload = detail::unseal(bytes, version);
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

/// A flag is 0 or 1: any other byte would be a bool that no rule may read.
inline void load(PortableBinaryInputArchive& archive, bool& flag) {
    std::uint8_t byte = 0;
    archive(byte);
    if (byte > 1)
        throw Exception("a flag is neither 0 nor 1");
    flag = byte == 1;
}

/// Runs after a length is read and before memory is reserved for it.
inline void epilogue(PortableBinaryInputArchive& archive, const SizeTag<size_type&>& length) {
    if (length.size > dynamic_cast<platform::detail::BoundedInput&>(archive).left())
        throw Exception("a length exceeds what is left of the file");
}

} // namespace cereal
