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

class CourtRecords : public GameTest {
protected:
    static std::string fileOf(int slot) { return storage::read(CunDangManager::pathOf(slot)).value_or(""); }

    /// Writes the running game, changed, into slot 1 under a right checksum.
    static std::string writeChanged(const std::function<void(SaveManager&)>& change) {
        SaveManager record = CunDangManager::创建存档();
        change(record);
        std::string bytes = record.toBytes();
        EXPECT_TRUE(storage::replace(CunDangManager::pathOf(1), bytes));
        return bytes;
    }
};

TEST_F(CourtRecords, TheGenerationsOfALongLineStopAtTheLastThatTheyCanCount) {
    startGame(kFounder);
    player().身份体系 = Identity::Emperor;
    const int wife = household().家族序号基数;
    household().家族序号基数 += 2;
    household().家族成员列表.push_back({wife, "王婉", 40, 77, Relation::Wife, 21});
    household().家族成员列表.push_back(
        {wife + 1, "林承", 16, 100, Relation::Son, 55, MemberStatus::Free, kPlayerId, wife, 7, 9});
    writeChanged([](SaveManager& record) { record.当前皇帝代数 = kMost; });
    relaunch();
    load();
    dismissNotices();

    player().健康值 = 0;
    passDays(1);
    dismissNotices();
    tap("继承");
    tap("拟定庙号谥号");
    type("如：太", "世");
    type("如：武", "文");
    tap("拟定完毕");
    tapAndConfirm("林承");
    dismissNotices();
    tap("势力");
    EXPECT_TRUE(sees("当前皇帝代数:第2147483647代"));
    tap("内政");
    tap("皇帝世系");
    EXPECT_THAT(rows(), ElementsAre(StartsWith("第2147483647代 | 林远 | 世祖 | 文皇帝")));
}

} // namespace
