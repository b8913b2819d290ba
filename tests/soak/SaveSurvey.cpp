/*
 * Maps a save's numbers and lists to places in the payload, and makes altered copies of records
 * and payloads. A record's serialize hands its fields to one of three visitors: Walker adds up
 * offsets and ranges, LenientReader reads bytes and notes the first number out of range, and
 * ListChanger alters one list. PathWalker gives the first two the same paths, and ListChanger
 * counts lists in Walker's order, so an index into the survey means the same list to both. Offsets
 * hold for a payload with the same text and list lengths as the surveyed record.
 */
#include "soak/SaveSurvey.h"

#include "Core/Text.h"
#include "platform/Serializer.h"

#include <cstring>
#include <stdexcept>

namespace {

// Top-level values get their names by position in this array, so its order must be the order in
// which SaveManager's serialize hands its fields over.
#define NAME(Owner, name, legal) #name,
constexpr std::array kFieldNames{SAVED_FIELDS(NAME)};
#undef NAME

constexpr Amount kLeast = std::numeric_limits<Amount>::min();
constexpr Amount kMost = std::numeric_limits<Amount>::max();

// A bool spans its whole byte, 0 to 255, which is wider than what the reader takes. A
// std::uint16_t gives 0 to 65535; the top of a std::uint64_t is cut to kMost, and a floating type
// gets the whole of Amount.
template <class Number>
constexpr platform::Range rangeOf() {
    if constexpr (std::is_same_v<Number, bool>)
        return {0, std::numeric_limits<std::uint8_t>::max()};
    else if constexpr (std::is_floating_point_v<Number>)
        return {kLeast, kMost};
    else
        return {std::max<Amount>(std::numeric_limits<Number>::lowest(), kLeast),
                static_cast<Amount>(std::min<std::uint64_t>(std::numeric_limits<Number>::max(), kMost))};
}

/// Walks a record as an archive does, in the order of the file, and names each value by its place:
/// "城池列表[3].12" is the twelfth member of the fourth city. `Walk` takes each value in its `walk`.
template <class Walk>
class PathWalker {
public:
    template <class... Values>
    void operator()(Values&&... values) {
        (visit(values), ...);
    }

protected:
    /// The members of a record are named after the record's own place.
    template <class Record>
    void enter(const std::string& path, Record& record) {
        // The frame lasts while the record's members are visited, so nextPath numbers them from 1
        // under this path, and the outer record's count goes on afterwards.
        frames_.push_back({path});
        record.serialize(static_cast<Walk&>(*this));
        frames_.pop_back();
    }

private:
    struct Frame {
        std::string path;
        int member = 0;
    };

    std::string nextPath() {
        if (frames_.empty())
            return std::string(kFieldNames.at(field_++));
        Frame& frame = frames_.back();
        return join(frame.path, ".", ++frame.member);
    }

    template <class Value>
    void visit(Value& value) {
        static_cast<Walk&>(*this).walk(nextPath(), value, std::nullopt);
    }

    template <class Value>
    void visit(platform::Checked<Value>& field) {
        static_cast<Walk&>(*this).walk(nextPath(), field.value, field.legal);
    }

    std::vector<Frame> frames_;
    std::size_t field_ = 0;
};

/// Surveys a record's numbers and lists, and where each lies in the file.
class Walker : public PathWalker<Walker> {
public:
    explicit Walker(SaveSurvey& survey) : survey_(survey) {}

    /// Past the byte that tells the order of a number's bytes.
    std::size_t offset = 1;

private:
    friend PathWalker;

    // A text is an eight-byte length and then its bytes: three bytes of text at offset 1 move the
    // offset to 12.
    void walk(const std::string& /*path*/, std::string& text, std::optional<platform::Range> /*legal*/) {
        offset += sizeof(std::uint64_t) + text.size();
    }

    template <class Record>
    void walk(const std::string& path, std::vector<Record>& list, std::optional<platform::Range> /*legal*/) {
        survey_.lists.push_back({path, list.size(), isFirst_});
        offset += sizeof(std::uint64_t);
        const bool wasFirst = isFirst_;
        for (std::size_t index = 0; index < list.size(); ++index) {
            // The flag passes down through record 0 alone. In a list of two records that each hold
            // a list, record 0 of the first inner list is marked, and nothing in the second is.
            isFirst_ = wasFirst && index == 0;
            walk(join(path, "[", static_cast<Amount>(index), "]"), list[index], std::nullopt);
        }
        isFirst_ = wasFirst;
    }

    template <class Value>
    void walk(const std::string& path, Value& value, std::optional<platform::Range> legal) {
        if constexpr (std::is_class_v<Value>) {
            this->enter(path, value);
        } else {
            using Number = typename std::conditional_t<std::is_enum_v<Value>, std::underlying_type<Value>,
                                                       std::type_identity<Value>>::type;
            using Kind = SavedNumber::Kind;
            const platform::Range type = rangeOf<Number>();
            // Without a range of its own a flag takes 0 and 1, and another number its whole type.
            // The clamps keep the range to what the bytes can hold: 0 to 1000 on a std::uint8_t
            // becomes 0 to 255.
            platform::Range taken = legal.value_or(std::is_same_v<Number, bool> ? platform::isFlag : type);
            taken.first = std::clamp(taken.first, type.first, type.last);
            taken.last = std::clamp(taken.last, type.first, type.last);
            // Stays 0 for a floating number; an unsigned one above kMost is recorded as kMost.
            Amount saved = 0;
            if constexpr (std::is_signed_v<Number> && !std::is_floating_point_v<Number>)
                saved = static_cast<Amount>(static_cast<Number>(value));
            else if constexpr (!std::is_floating_point_v<Number>)
                saved = static_cast<Amount>(std::min<std::uint64_t>(static_cast<Number>(value), kMost));
            const Kind kind = std::is_same_v<Number, bool>       ? Kind::Flag
                              : std::is_floating_point_v<Number> ? Kind::Floating
                              : std::is_signed_v<Number>         ? Kind::Signed
                                                                 : Kind::Unsigned;
            survey_.numbers.push_back({path, offset, sizeof value, kind, type, taken, saved, isFirst_});
            offset += sizeof value;
        }
    }

    SaveSurvey& survey_;
    bool isFirst_ = true;
};

/// Reads a payload as the file's reader does, but takes every number, and notes the first that the reader
/// would refuse.
class LenientReader : public PathWalker<LenientReader> {
public:
    explicit LenientReader(std::string_view payload) : payload_(payload) {}

    // Can still be read after take or length has thrown, so a bad number met before the end of a
    // cut payload is reported.
    std::optional<std::string> firstOut;

private:
    friend PathWalker;

    void take(void* into, std::size_t size) {
        if (size > payload_.size() - offset_)
            throw std::out_of_range("the save ends inside a number");
        std::memcpy(into, payload_.data() + offset_, size);
        offset_ += size;
    }

    std::uint64_t length() {
        std::uint64_t length = 0;
        take(&length, sizeof length);
        // Compared with the bytes left, as a huge length added to offset_ could wrap. This comes
        // before either resize, so a list or text is not grown past the count of bytes that
        // remain.
        if (length > payload_.size() - offset_)
            throw std::out_of_range("a length past the end of the save");
        return length;
    }

    void walk(const std::string& /*path*/, std::string& text, std::optional<platform::Range> /*legal*/) {
        text.resize(length());
        take(text.data(), text.size());
    }

    template <class Record>
    void walk(const std::string& path, std::vector<Record>& list, std::optional<platform::Range> /*legal*/) {
        list.resize(length());
        for (std::size_t index = 0; index < list.size(); ++index)
            walk(join(path, "[", static_cast<Amount>(index), "]"), list[index], std::nullopt);
    }

    template <class Value>
    void walk(const std::string& path, Value& value, std::optional<platform::Range> legal) {
        if constexpr (std::is_class_v<Value>) {
            this->enter(path, value);
        } else if constexpr (std::is_same_v<Value, bool>) {
            // A byte such as 2 is no valid bool, so it is read as a number and held to isFlag. The
            // record's own flag stays unchanged, which does not matter, as the record is thrown
            // away.
            std::uint8_t byte = 0;
            take(&byte, sizeof byte);
            note(path, byte, platform::isFlag);
        } else {
            take(&value, sizeof value);
            if constexpr (!std::is_floating_point_v<Value>)
                if (legal)
                    note(path, static_cast<Amount>(value), *legal);
        }
    }

    void note(const std::string& path, Amount value, const platform::Range& legal) {
        if (!firstOut && !legal.holds(value))
            firstOut = join(path, " = ", value);
    }

    std::string_view payload_;
    /// Past the byte that tells the order of a number's bytes.
    std::size_t offset_ = 1;
};

/// Finds the list of an index in the survey's order, and changes it.
class ListChanger {
public:
    ListChanger(std::size_t list, ListChange change) : wanted_(list), change_(change) {}

    template <class... Values>
    void operator()(Values&&... values) {
        (visit(values), ...);
    }

private:
    template <class Value>
    void visit(platform::Checked<Value>& field) {
        visit(field.value);
    }

    void visit(std::string& /*text*/) {}

    template <class Record>
    void visit(std::vector<Record>& list) {
        // Counts each list as it is met, outer before inner: a list of two records with one list
        // each takes 0, 1 and 2, and the next list 3. Past the match the count keeps rising, so no
        // second list is changed.
        if (index_++ == wanted_) {
            switch (change_) {
            case ListChange::Empty: list.clear(); break;
            // Needs a list with a record in it, as pop_back on an empty vector is undefined.
            case ListChange::Shorter: list.pop_back(); break;
            case ListChange::Longer: list.push_back(list.empty() ? Record{} : list.back()); break;
            }
            return;
        }
        for (Record& record : list)
            visit(record);
    }

    template <class Value>
    void visit(Value& value) {
        if constexpr (std::is_class_v<Value>)
            value.serialize(*this);
    }

    std::size_t wanted_;
    ListChange change_;
    std::size_t index_ = 0;
};

// Copies the number's own bytes over the payload in the machine's order, narrowing first: 300 as a
// std::uint8_t is written as 44.
template <class Number>
void put(std::string& payload, std::size_t offset, Amount value) {
    const auto number = static_cast<Number>(value);
    if (offset + sizeof number > payload.size())
        throw std::out_of_range("a number past the end of the save");
    std::memcpy(payload.data() + offset, &number, sizeof number);
}

} // namespace

SaveSurvey::SaveSurvey(SaveManager record) {
    Walker walker(*this);
    record.serialize(walker);
    payloadSize = walker.offset;
}

std::optional<std::string> firstOutOfItsRange(std::string_view payload) {
    SaveManager record;
    LenientReader reader(payload);
    try {
        record.serialize(reader);
    } catch (const std::out_of_range& fault) {
        // A number noted before the payload ran out takes precedence; otherwise the reader's own
        // message says where the payload ended.
        return reader.firstOut.value_or(fault.what());
    }
    return reader.firstOut;
}

namespace {

/// Puts these fields of a record back as they were in another.
template <auto... fields>
void putBack(SaveManager& record, const SaveManager& sound) {
    ((record.*fields = sound.*fields), ...);
}

} // namespace

std::string_view refusingCheck(const SaveManager& refused, const SaveManager& loaded) {
    // Each check between records reads these fields, and the file that loaded held them in a way that
    // passed it: the part that makes the refused record pass once put back is the part at fault.
    using Restore = void (*)(SaveManager&, const SaveManager&);
    constexpr std::array<std::pair<std::string_view, Restore>, 6> kParts{{
        {"the cities and generals", putBack<&SaveManager::城池列表, &SaveManager::武将列表>},
        {"the factions",
         putBack<&SaveManager::势力列表, &SaveManager::势力序号, &SaveManager::长江上游控制势力,
                 &SaveManager::长江中游控制势力, &SaveManager::长江下游控制势力>},
        {"the court", putBack<&SaveManager::外交列表, &SaveManager::副本列表, &SaveManager::精通列表,
                              &SaveManager::国家官职列表>},
        {"the family",
         putBack<&SaveManager::家族序号基数, &SaveManager::家族成员列表, &SaveManager::怀孕列表>},
        {"the deposits, caravans and loan",
         putBack<&SaveManager::存款序号基数, &SaveManager::系统钱庄存款列表, &SaveManager::商业钱庄存款列表,
                 &SaveManager::商队序号基数, &SaveManager::我的商队列表, &SaveManager::借款抵押农田数,
                 &SaveManager::借款剩余还款钱数, &SaveManager::借款剩余还款天数>},
        {"the player's place and dates",
         putBack<&SaveManager::成就列表, &SaveManager::我的位置, &SaveManager::月, &SaveManager::日,
                 &SaveManager::上次点卯时间>},
    }};
    // Each part is tried alone on a fresh copy, and writing and reading it back runs the reader's
    // checks. The first part that mends the record wins; with faults in two parts no single one
    // does, and the last return answers.
    for (const auto& [part, restore] : kParts) {
        SaveManager mended = refused;
        restore(mended, loaded);
        if (SaveManager::fromBytes(mended.toBytes()))
            return part;
    }
    return "more than one part";
}

// The visitor gets references into this copy, so the caller's record stays as it was. An index
// past the last list changes nothing.
SaveManager changed(SaveManager record, std::size_t list, ListChange change) {
    ListChanger changer(list, change);
    record.serialize(changer);
    return record;
}

// Works on a copy of the same length, so the survey's offsets still hold for the result and
// several numbers can be set in turn.
std::string changed(std::string payload, const SavedNumber& number, Amount value) {
    using Kind = SavedNumber::Kind;
    // Kind and width together pick the type to write, because a value has other bytes as an
    // integer than as a float. Signed and unsigned numbers of eight bytes share a branch, as their
    // bits are the same.
    const auto is = [&](Kind kind, std::size_t width) {
        return number.kind == kind && number.width == width;
    };
    // A flag is written as a byte, so values such as 2 can be set too.
    if (number.kind == Kind::Flag || is(Kind::Unsigned, 1))
        put<std::uint8_t>(payload, number.offset, value);
    else if (is(Kind::Signed, 1))
        put<std::int8_t>(payload, number.offset, value);
    else if (is(Kind::Signed, 2))
        put<std::int16_t>(payload, number.offset, value);
    else if (is(Kind::Unsigned, 2))
        put<std::uint16_t>(payload, number.offset, value);
    else if (is(Kind::Signed, 4))
        put<std::int32_t>(payload, number.offset, value);
    else if (is(Kind::Unsigned, 4))
        put<std::uint32_t>(payload, number.offset, value);
    else if (is(Kind::Signed, 8) || is(Kind::Unsigned, 8))
        put<std::int64_t>(payload, number.offset, value);
    else if (is(Kind::Floating, 4))
        put<float>(payload, number.offset, value);
    else if (is(Kind::Floating, 8))
        put<double>(payload, number.offset, value);
    else
        throw std::logic_error(
            join("a number of ", static_cast<Amount>(number.width), " bytes: ", number.path));
    return payload;
}
