/*
 * Checks four low-level helpers without starting a game: markup, random draws, the record format
 * and timers. An encoded record is a header, which covers version and checksum, followed by the
 * payload. The tests damage it piece by piece, and seal the payload anew where the checksum must
 * not be the cause of a refusal. The timer tests move a clock by hand and count the ticks.
 */
#include "platform/Markup.h"
#include "platform/Random.h"
#include "platform/Serializer.h"
#include "platform/Stage.h"
#include "platform/Timers.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace std::chrono_literals;
using platform::Random;
using platform::Timers;
using testing::ElementsAre;

TEST(Markup, OnlyCompleteColourPairsCount) {
    EXPECT_EQ(ui::withoutMarkup("得<color=red>5</color>铢<color=#00ff00>。</color>"), "得5铢。");
    // Each of these lacks something that a pair needs, such as its partner, a plain colour or the
    // right tag, and so is shown as it stands.
    for (const char* literal : {"<b>林</b>", "<color=red>林", "林</color>", "<color=>林</color>",
                                "<color=red\" x=\"1>林</color>", "<color=</color>"})
        EXPECT_EQ(ui::withoutMarkup(literal), literal);
}

TEST(Markup, ATypedTextReadsAsTypedAmongTheGamesOwnColours) {
    // The word joiner is also what keeps a typed tag from colouring.
    for (const std::string typed : {"\u2060", "林\u2060远", "\u2060\u2060", "<color=red>林</color>",
                                    "<\u2060color=red>林</color>", "\u2060<color=red>林\u2060</color>"}) {
        // The typed text stands both inside one of the game's colours and after it, so a typed
        // closing tag must not end the game's own colour.
        const std::string shown =
            "将<color=red>" + ui::literally(typed) + "</color>" + ui::literally(typed) + "。";
        EXPECT_EQ(ui::withoutMarkup(shown), "将" + typed + typed + "。") << typed;
    }
}

TEST(RandomDraws, IncludeBothEndsAndSurviveBadRanges) {
    const Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(Random::between(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    // With the bounds reversed, the first argument is the result.
    EXPECT_EQ(Random::between(5, 4), 5);
    EXPECT_EQ(Random::real(2, -3), 2);
}

TEST(Serializer, RefusesEveryTruncationAndEveryFlippedBit) {
    using Record = std::vector<std::string>;
    const std::string bytes = platform::encode(Record{"建安", "六年"}, 1);
    EXPECT_THAT(platform::decode<Record>(bytes, 1).value(), ElementsAre("建安", "六年"));
    // Bit 13, for example, is bit 5 of byte 1 and is flipped with the mask 32. The same index cuts
    // the file to each length from 0 to one byte short, eight times over.
    for (std::size_t bit = 0; bit < 8 * bytes.size(); ++bit) {
        std::string flipped = bytes;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
        EXPECT_FALSE(platform::decode<Record>(flipped, 1)) << bit;
        EXPECT_FALSE(platform::decode<Record>(bytes.substr(0, bit / 8), 1)) << bit;
    }
}

TEST(Serializer, WritesThePortableFormatHoweverLongTheRecord) {
    const std::vector<std::string> record{"建安", "", std::string(100'000, 'x'), "六年"};
    std::ostringstream portable;
    cereal::PortableBinaryOutputArchive{portable}(record);
    const std::string bytes = platform::encode(record, 1);
    // The header comes before the portable bytes, hence a comparison of the end alone.
    EXPECT_TRUE(bytes.ends_with(portable.view()));
    EXPECT_TRUE(platform::decode<std::vector<std::string>>(bytes, 1) == record);
}

TEST(Serializer, RefusesALengthBeyondTheFileEvenUnderAGoodChecksum) {
    // The lone number is read back as the length of a vector or a string, which cereal stores
    // first, in 64 bits. As the checksum fits, the length itself has to be held against the bytes
    // that remain.
    const std::string hugeLength = platform::encode(std::uint64_t{1} << 60, 1);
    EXPECT_FALSE(platform::decode<std::vector<std::string>>(hugeLength, 1));
    EXPECT_FALSE(platform::decode<std::string>(hugeLength, 1));
}

/// A flag, and a code that may be 1 to 3.
struct Coded {
    bool flag = false;
    int code = 1;

    template <class Archive>
    void serialize(Archive& archive) {
        // The next test finds the fields by their place in this order. A code outside 1 to 3 makes
        // the decoding fail.
        archive(flag, platform::checked(code, platform::within<1, 3>));
    }
};

TEST(Serializer, RefusesAFlagOrACodeThatTheRecordCannotHoldEvenUnderAGoodChecksum) {
    const std::string bytes = platform::encode(Coded{true, 3}, 7);
    const std::string payload = bytes.substr(platform::detail::kHeaderSize);
    // The first byte of the payload tells the order of a number's bytes; the flag is the second.
    const std::size_t flag = 1;
    const std::size_t code = 2;
    // One byte for the order, one for the flag and the bytes of an int make up the whole payload.
    ASSERT_EQ(payload.size(), code + sizeof(int));
    // Seals the altered payload again, so that a refusal comes from the value and not from the
    // checksum.
    const auto changed = [&](std::size_t position, char value) {
        std::string other = payload;
        other[position] = value;
        return platform::detail::sealed(7, other);
    };

    // Two permitted changes show that sealing anew does not itself cause a refusal.
    EXPECT_TRUE(platform::decode<Coded>(changed(flag, 0), 7));
    EXPECT_TRUE(platform::decode<Coded>(changed(code, 2), 7));
    // The last change sets the sign bit in the top byte of the code, which turns 3 into a large
    // negative number.
    for (const auto& [position, value] : std::vector<std::pair<std::size_t, char>>{
             {0, 2}, {flag, 2}, {flag, '\xff'}, {code, 0}, {code, 4}, {code + 3, '\x80'}})
        EXPECT_FALSE(platform::decode<Coded>(changed(position, value), 7)) << position << " " << int{value};
}

TEST(Serializer, ReadsTheVersionOfAnyFileOfOursAndNoOtherVersionsRecord) {
    // The four bytes differ, so a version read in the wrong byte order would not match.
    const std::string bytes = platform::encode(Coded{}, 0x01020304);
    EXPECT_EQ(platform::versionOf(bytes), 0x01020304U);
    EXPECT_TRUE(platform::decode<Coded>(bytes, 0x01020304));
    EXPECT_FALSE(platform::decode<Coded>(bytes, 0x01020305));
    EXPECT_EQ(platform::versionOf("ORVL" + std::string(8, '\xff')), 0xffffffffU);
    // Empty, one byte short of twelve, and with the tag in small letters.
    for (const std::string_view other : {"", "ORVL1234567", "orvl12345678"})
        EXPECT_FALSE(platform::versionOf(other)) << other;
}

struct Pair {
    int number = 0;
    std::string text;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(number, text);
    }
};

// The fields of Pair in the other order: the same types must still give another shape.
struct Swapped {
    std::string text;
    int number = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(text, number);
    }
};

// Pair with a wider number, which alone has to change the shape.
struct Longer {
    std::int64_t number = 0;
    std::string text;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(number, text);
    }
};

TEST(Serializer, GivesEachLayoutOfARecordItsOwnShape) {
    Pair pair;
    Swapped swapped;
    Longer longer;
    Coded coded;
    std::vector<Pair> pairs;
    std::vector<Longer> longers;
    const std::vector<std::string> shapes{platform::shapeOf(pair),   platform::shapeOf(swapped),
                                          platform::shapeOf(longer), platform::shapeOf(coded),
                                          platform::shapeOf(pairs),  platform::shapeOf(longers)};
    EXPECT_EQ(std::set(shapes.begin(), shapes.end()).size(), shapes.size()) << testing::PrintToString(shapes);
    // The shape describes the layout, so filling the record must not alter it.
    EXPECT_EQ(platform::shapeOf(pair), platform::shapeOf(pair = {7, "建安"}));
}

class GameTimers : public testing::Test {
protected:
    void at(platform::Milliseconds time) {
        now = time;
        timers.runDue();
    }

    platform::Milliseconds now{};
    ui::Stage stage;
    // The clock reads now at each call, so setting now is all it takes to move the time.
    Timers timers{[this] { return now; }};
    int ticks = 0;
};

TEST_F(GameTimers, AStallIsNotFollowedByARushOfTicks) {
    timers.every(1s, [this] { ++ticks; });
    // Ten periods have passed, but one tick runs, and the next is due a full second later, at 11
    // s.
    at(10s);
    at(10'999ms);
    EXPECT_EQ(ticks, 1);
    at(11s);
    EXPECT_EQ(ticks, 2);
}

TEST_F(GameTimers, StandStillWhileSuspendedButTheServicesRunOn) {
    bool served = false;
    timers.every(1s, [this] { ++ticks; });
    timers.after(
        2s, [&] { served = true; }, Timers::Owner::Service);
    at(400ms);
    // The tick has used 400 ms of its second. The other 600 ms run from the resumption at 5 s, so
    // it falls at 5.6 s.
    timers.suspendGame();
    at(5s);
    EXPECT_TRUE(served);
    timers.resumeGame();
    at(5599ms);
    EXPECT_EQ(ticks, 0);
    at(5600ms);
    EXPECT_EQ(ticks, 1);
}

} // namespace
