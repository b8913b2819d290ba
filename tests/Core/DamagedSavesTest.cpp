// A save that was edited, crafted or written by another build passes the checksum. Each byte of a real save
// set to a value that it may well not take, and sealed again, must be refused whole or load and play a day;
// the sanitizer build stops at the first undefined behaviour that such a file reaches.
//
// By default it spoils the first and the last byte of every number in one record of each list, and of every
// number outside the lists. scripts/damaged-saves spoils every byte instead, in shards:
//   ORVELLE_DAMAGE_STRIDE, ORVELLE_DAMAGE_OFFSET  the positions offset, offset + stride, …
//   ORVELLE_DAMAGE_AFTER                          "POSITION VALUE": the shard goes on after that attempt
// Each attempt is announced first, so that the last line before a crash names it, and its outcome after.

#include "support/GameTest.h"

#include "Core/SaveManager.h"
#include "platform/Serializer.h"
#include "platform/Storage.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

namespace storage = platform::storage;

constexpr const char* kDamaged = "该存档已损坏，无法读取！";
constexpr std::array<unsigned char, 3> kValues{0xff, 0x02, 0x80};

/// Where the numbers of a record lie in the payload of its file, in the portable format.
class Layout {
public:
    template <class... Values>
    void operator()(Values&&... values) {
        (walk(values), ...);
    }

    /// The byte that tells the order of a number's bytes, then the first and the last byte of each number.
    std::vector<std::size_t> sample{0};
    std::size_t size = 1;

private:
    void number(std::size_t width) {
        if (sampling_)
            sample.insert(sample.end(), {size, size + width - 1});
        size += width;
    }

    /// A text or a list begins with its length.
    void walk(std::string& text) {
        number(sizeof(std::uint64_t));
        size += text.size();
    }

    template <class Value>
    void walk(platform::Checked<Value>& field) {
        walk(field.value);
    }

    /// Only the first record of a list is sampled.
    template <class Record>
    void walk(std::vector<Record>& list) {
        number(sizeof(std::uint64_t));
        const bool sampling = sampling_;
        for (Record& record : list) {
            walk(record);
            sampling_ = false;
        }
        sampling_ = sampling;
    }

    template <class Value>
    void walk(Value& value) {
        if constexpr (std::is_class_v<Value>)
            value.serialize(*this);
        else
            number(sizeof value);
    }

    bool sampling_ = true;
};

/// The positions to spoil, in order: the sample, or all of a shard's when the script asks.
std::vector<std::size_t> positionsIn(SaveManager record, std::size_t payloadSize) {
    Layout layout;
    layout(record);
    EXPECT_EQ(layout.size, payloadSize) << "the layout is not that of the file";
    const char* stride = std::getenv("ORVELLE_DAMAGE_STRIDE");
    if (!stride) {
        std::ranges::sort(layout.sample);
        const auto [end, last] = std::ranges::unique(layout.sample);
        layout.sample.erase(end, last);
        return layout.sample;
    }
    std::vector<std::size_t> positions;
    for (std::size_t position = std::stoul(std::getenv("ORVELLE_DAMAGE_OFFSET")); position < payloadSize;
         position += std::stoul(stride))
        positions.push_back(position);
    return positions;
}

/// Whether an attempt comes after the one at which the script resumes.
bool isResumed(std::size_t position, unsigned char value) {
    const char* after = std::getenv("ORVELLE_DAMAGE_AFTER");
    if (!after)
        return true;
    std::istringstream words(after);
    std::size_t lastPosition = 0;
    int lastValue = 0;
    words >> lastPosition >> lastValue;
    const auto rank = [](int code) { return std::ranges::find(kValues, code) - kValues.begin(); };
    return std::pair(position, rank(value)) > std::pair(lastPosition, rank(lastValue));
}

class DamagedSaves : public GameTest {
protected:
    static std::string fileOf(int slot) { return storage::read(CunDangManager::pathOf(slot)).value_or(""); }

    /// The load panel over the running game of the sound save, as after 返回主界面.
    void openLoadPanelOver(const std::string& sound) {
        relaunch();
        ASSERT_TRUE(storage::replace(CunDangManager::pathOf(1), sound));
        load();
        dismissNotices();
        tap("设置");
        tapAndConfirm("返回主界面");
        dismissNotices();
        tap("继续游戏");
    }
};

TEST_F(DamagedSaves, AreRefusedWholeOrLoadAndPlayADay) {
    startGame(kFounder);
    passDays(3);
    save();
    const std::string sound = fileOf(1);
    const std::string payload = sound.substr(platform::detail::kHeaderSize);
    const std::vector<std::size_t> positions = positionsIn(CunDangManager::创建存档(), payload.size());
    openLoadPanelOver(sound);
    ASSERT_EQ(CunDangManager::创建存档().toBytes(), sound);

    int refused = 0;
    int loaded = 0;
    for (const std::size_t position : positions) {
        for (const unsigned char value : kValues) {
            std::string damaged = payload;
            if (static_cast<unsigned char>(damaged[position]) == value || !isResumed(position, value))
                continue;
            damaged[position] = static_cast<char>(value);
            damaged = platform::detail::sealed(SaveManager::version(), damaged);
            std::cout << "position " << position << " value " << int{value} << std::endl;
            ASSERT_TRUE(storage::replace(CunDangManager::pathOf(1), damaged));

            tap("存档1\r\n已有存档");

            if (toasts() == Texts{kDamaged}) {
                ++refused;
                std::cout << "refused" << std::endl;
                EXPECT_EQ(CunDangManager::创建存档().toBytes(), sound) << position;
                EXPECT_EQ(fileOf(1), damaged) << position;
                continue;
            }
            ++loaded;
            std::cout << "loaded" << std::endl;
            ASSERT_THAT(toasts(), Contains("存档读取成功！")) << position;
            dismissNotices();
            wait(TimeManager::Instance->流逝速度());
            openLoadPanelOver(sound);
        }
    }
    std::cout << "positions " << positions.size() << ", refused " << refused << ", loaded " << loaded
              << std::endl;
}

} // namespace
