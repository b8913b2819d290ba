/*
 * Checks the diplomacy, expedition, mastery, emperor and office records of a save at and beyond
 * their limits. Edited records are written to slot 1 with a valid checksum, so that a refusal
 * comes from the values and not from a broken file. The last test also plays through a succession
 * with the generation counter at its maximum.
 */
#include "support/EditedSaves.h"
#include "support/GameTest.h"

#include "Core/CunDangManager.h"
#include "Core/SaveManager.h"
#include "Faction/ShiLiManager.h"
#include "Household/JiaZuManager.h"
#include "platform/Storage.h"

#include <functional>

namespace {

namespace storage = platform::storage;

constexpr int kMost = std::numeric_limits<int>::max();

/// A past emperor with one number changed.
皇帝世系属性 pastEmperor(int 皇帝世系属性::*field, int value) {
    // A plausible row in which the caller replaces a single number through a pointer to member, so
    // that this number alone decides whether the save loads.
    皇帝世系属性 emperor{1, "林远", "太祖", "武", 66, 220, 10, 249, 3};
    emperor.*field = value;
    return emperor;
}

class CourtRecords : public GameTest {
protected:
    // A slot without a file reads as an empty string.
    static std::string fileOf(int slot) { return storage::read(CunDangManager::pathOf(slot)).value_or(""); }

    /// Writes the running game, changed, into slot 1 under a right checksum.
    static std::string writeChanged(const SaveEdit& change) {
        // Needs a running game to copy. The write is checked with EXPECT because ASSERT cannot be
        // used in a function that returns a value.
        SaveManager record = CunDangManager::创建存档();
        change(record);
        std::string bytes = record.toBytes();
        EXPECT_TRUE(storage::replace(CunDangManager::pathOf(1), bytes));
        return bytes;
    }
};

TEST_F(CourtRecords, ANumberThatPlayCannotMakeIsRefused) {
    startGame();
    // Lists keyed by ID are tried with a row too few, a row too many and a repeated ID, because
    // each must hold its fixed set of rows once.
    expectEachRefused(
        *this, CunDangManager::创建存档(),
        {
            // A joiner's game has no faction 0, so it can have no row for it.
            [](SaveManager& record) { record.外交列表.front().势力ID = kOwnFactionId; },
            [](SaveManager& record) { record.外交列表.pop_back(); },
            [](SaveManager& record) { record.外交列表.push_back(record.外交列表.front()); },
            [](SaveManager& record) { record.外交列表.back().对刘备关系 = kWarRelation - 1; },
            [](SaveManager& record) { record.副本列表.back().副本id = kForeignStateCount + 1; },
            [](SaveManager& record) { record.副本列表.back().副本id = 1; },
            [](SaveManager& record) { record.副本列表.pop_back(); },
            [](SaveManager& record) { record.副本列表.push_back(record.副本列表.front()); },
            [](SaveManager& record) { record.副本列表.front().副本兵力 = kLargestForeignArmy + 1; },
            [](SaveManager& record) { record.副本列表.front().副本兵力 = -1; },
            [](SaveManager& record) { record.精通列表.back().精通id = 1; },
            [](SaveManager& record) { record.精通列表.pop_back(); },
            [](SaveManager& record) { record.精通列表.front().当前等级 = kMasteryTop + 1; },
            [](SaveManager& record) { record.精通列表.front().当前等级 = -1; },
            [](SaveManager& record) { record.精通列表.front().上限等级 = kMost; },
            [](SaveManager& record) {
                // Month 0 is refused for a death, while the next test loads an accession in month
                // 0.
                record.皇帝世系列表.push_back(pastEmperor(&皇帝世系属性::驾崩月份, 0));
            },
            [](SaveManager& record) {
                record.皇帝世系列表.push_back(pastEmperor(&皇帝世系属性::登基月份, 13));
            },
            [](SaveManager& record) { record.皇帝世系列表.push_back(pastEmperor(&皇帝世系属性::代数, -1)); },
            [](SaveManager& record) { record.当前皇帝代数 = -1; },
            [](SaveManager& record) { record.上次登基年份 = -1; },
            [](SaveManager& record) { record.玩家可征兵次数 = ShiLiData::kYearlyRecruitments + 1; },
            [](SaveManager& record) { record.玩家可征兵次数 = -1; },
            [](SaveManager& record) { record.国家官职列表.front().丞相ID = kPlayerId; },
            [](SaveManager& record) { record.国家官职列表.front().卫将军ID = 9999; },
        });
}

TEST_F(CourtRecords, TheEndsOfWhatPlayCanMakeLoadAndPlayOn) {
    startGame(kFounder);
    writeChanged([](SaveManager& record) {
        // Relations have no upper limit below that of int, but the lowest is kWarRelation; one
        // less is refused above.
        record.外交列表.front().对刘备关系 = kMost;
        record.外交列表.back().对玩家关系 = kWarRelation;
        record.副本列表.front().副本兵力 = kLargestForeignArmy;
        // Overwrites the last row instead of adding one, which keeps the number of rows right. The
        // fields not named here take their defaults.
        record.副本列表.back() = {.副本id = kForeignStateCount, .副本名称 = "南洋诸国", .副本状态 = true};
        record.精通列表.front().当前等级 = kMasteryTop;
        record.皇帝世系列表.push_back(pastEmperor(&皇帝世系属性::登基月份, 0));
        // Works on the row just added, so it has to follow the push_back.
        for (int 皇帝世系属性::*number :
             {&皇帝世系属性::代数, &皇帝世系属性::终年, &皇帝世系属性::登基年份, &皇帝世系属性::驾崩年份})
            record.皇帝世系列表.back().*number = kMost;
        record.当前皇帝代数 = kMost;
        record.上次登基年份 = kMost;
        record.玩家可征兵次数 = 0;
        // The office accepts a general from the roster, whereas the player's ID and the unknown
        // 9999 are refused above.
        record.国家官职列表.front().丞相ID = record.武将列表.back().武将序号;
    });
    relaunch();
    load();
    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));

    dismissNotices();
    // Forty days include the first of a month, so the monthly steps run on these values too.
    passDays(40);
    dismissNotices();
    save();
    const std::string played = fileOf(1);
    relaunch();
    load();
    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
    // A record taken right after loading must equal the file byte for byte, which shows that
    // loading neither drops nor adjusts a field.
    EXPECT_EQ(CunDangManager::创建存档().toBytes(), played);
}

TEST_F(CourtRecords, TheGenerationsOfALongLineStopAtTheLastThatTheyCanCount) {
    startGame(kFounder);
    player().身份体系 = Identity::Emperor;
    const int wife = household().家族序号基数;
    // Wife and son take the next two family numbers, so the counter moves on by two; left alone,
    // it would hand out the same numbers again. From 5, they would get 5 and 6, and the counter
    // would stand at 7.
    household().家族序号基数 += 2;
    household().家族成员列表.push_back({wife, "王婉", 40, 77, Relation::Wife, 21});
    household().家族成员列表.push_back(
        {wife + 1, "林承", 16, 100, Relation::Son, 55, MemberStatus::Free, kPlayerId, wife, 7, 9});
    // Sets the generation through the save, then plays on from the loaded game.
    writeChanged([](SaveManager& record) { record.当前皇帝代数 = kMost; });
    relaunch();
    load();
    dismissNotices();

    // With no health left, the player dies as the day passes, which brings up the succession.
    player().健康值 = 0;
    passDays(1);
    dismissNotices();
    tap("继承");
    tap("拟定庙号谥号");
    // One character is typed for each title, and the record below shows them completed as 世祖 and
    // 文皇帝.
    type("如：太", "世");
    type("如：武", "文");
    tap("拟定完毕");
    tapAndConfirm("林承");
    dismissNotices();
    tap("势力");
    // One more generation would overflow an int, so the heir keeps the number of his father, whose
    // own row below carries it too.
    EXPECT_TRUE(sees("当前皇帝代数:第2147483647代"));
    tap("内政");
    tap("皇帝世系");
    EXPECT_THAT(rows(), ElementsAre(StartsWith("第2147483647代 | 林远 | 世祖 | 文皇帝")));
}

} // namespace
