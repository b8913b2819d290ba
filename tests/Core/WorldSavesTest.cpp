/*
 * Edits a founder's saved world and loads it, to pin down which cities and generals a save may
 * contain. One test steps just past the limits and expects a refusal; the other sits on them,
 * loads, plays for sixty days and must be able to save and load again. Both start from
 * foundersWorld(), whose record is copied before each edit in loadChanged().
 */
#include "support/EditedSaves.h"
#include "support/GameTest.h"

#include "Core/CunDangManager.h"
#include "Core/SaveManager.h"
#include "platform/Storage.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

namespace storage = platform::storage;

using Stock = std::numeric_limits<Amount>;

// The two tests belong together: a limit that is changed in the rules has to hold for the refused
// value as well as for the accepted one.
class WorldSaves : public GameTest {
protected:
    /// A founder's world, with his two generals, saved in slot 1; the game is then relaunched.
    SaveManager foundersWorld() {
        startGame(kFounder);
        // The record has to be taken while the game runs, because the relaunch ends that game.
        SaveManager record = CunDangManager::创建存档();
        relaunch();
        return record;
    }

    // Expects the list of slots to be open already. The ASSERT leaves just this helper, so after a
    // failed write the calling test still carries on.
    void loadChanged(const SaveManager& sound, const SaveEdit& change) {
        SaveManager record = sound;
        change(record);
        ASSERT_TRUE(storage::replace(CunDangManager::pathOf(1), record.toBytes()));
        tap("存档1");
    }
};

TEST_F(WorldSaves, ACityOrGeneralThatPlayCannotMakeIsRefusedWhole) {
    const SaveManager sound = foundersWorld();
    // Several edits are the first step beyond a value that the next test loads, such as
    // kHighestWalls + 1, kMostTowers + 1 and kBestRelation + 1.
    expectEachRefused(
        *this, sound,
        {
            // Numbers beyond what the rules make.
            [](SaveManager& record) { record.城池列表.front().步兵 = Stock::min(); },
            [](SaveManager& record) { record.城池列表.front().水军 = -1; },
            [](SaveManager& record) { record.城池列表.front().人口 = -1; },
            [](SaveManager& record) { record.城池列表.front().钱财 = -1; },
            [](SaveManager& record) { record.城池列表.front().城防值 = kHighestWalls + 1; },
            [](SaveManager& record) { record.城池列表.front().军心 = -1; },
            [](SaveManager& record) { record.城池列表.front().民心 = kFullCityStat + 1; },
            [](SaveManager& record) { record.城池列表.front().繁荣值 = kMostSeedProsperity + 1; },
            [](SaveManager& record) { record.城池列表.front().农业值 = kMostAgriculture + 1; },
            [](SaveManager& record) { record.城池列表.front().箭塔数 = kMostTowers + 1; },
            [](SaveManager& record) { record.城池列表.front().势力值 = kLightestCity - 1; },
            [](SaveManager& record) { record.城池列表.front().太守序号 = kPlayerId - 1; },
            [](SaveManager& record) { record.武将列表.front().武将序号 = kLastGeneralId + 1; },
            [](SaveManager& record) {
                // A general starts with at most kTopSeedStat and gains at most two points for each
                // year of growth; the sum without the last 1 is accepted below.
                record.武将列表.front().智谋值 = kTopSeedStat + 2 * kYearsOfGrowth + 1;
            },
            [](SaveManager& record) { record.武将列表.front().生命值 = kGeneralLife - 1; },
            [](SaveManager& record) { record.武将列表.front().与玩家关系 = kBestRelation + 1; },
            [](SaveManager& record) { record.武将数值增长次数 = kYearsOfGrowth + 1; },
            [](SaveManager& record) { record.已游历地点.push_back({0}); },
            // A map without every city once.
            [](SaveManager& record) { record.城池列表.pop_back(); },
            [](SaveManager& record) { record.城池列表.clear(); },
            [](SaveManager& record) { record.城池列表.push_back(record.城池列表.front()); },
            [](SaveManager& record) { record.城池列表.back() = record.城池列表.front(); },
            // Two generals by one ID, and a governor whom the roster lacks.
            [](SaveManager& record) { record.武将列表.back().武将序号 = record.武将列表.front().武将序号; },
            [](SaveManager& record) {
                // The ID must be read before pop_back() removes its general, or the city would
                // name one who is still in the roster.
                record.城池列表.front().太守序号 = record.武将列表.back().武将序号;
                record.武将列表.pop_back();
            },
        });
}

TEST_F(WorldSaves, TheFarthestWorldThatPlayCanMakeLoadsAndPlaysOn) {
    const SaveManager sound = foundersWorld();
    const auto farthest = [](SaveManager& record) {
        for (城池属性& city : record.城池列表) {
            // The player's own city, so rich and so restless, would bring his realm down within days.
            if (city.归属势力 == kOwnFactionId)
                continue;
            // Starting at the maximum, any growth during the sixty days has to stop there instead
            // of wrapping to a negative number.
            city.人口 = city.钱财 = city.粮草 = Stock::max();
            city.城防值 = kHighestWalls;
            city.民心 = city.稳定值 = kLowestStanding;
            city.农业值 = kLowestAgriculture;
            city.繁荣值 = kMostSeedProsperity;
            city.军心 = kFullCityStat;
            city.箭塔数 = kMostTowers;
            city.势力值 = kHeaviestCity;
        }
        // An army past counting, which the lord goes on recruiting to and sends out to his other cities.
        for (城池属性* city : {&record.城池列表.front(), &record.城池列表[1]})
            for (const TroopType& type : kTroopTypes)
                city->*type.soldiers = Stock::max();
        // Grain may lie far below zero, unlike money, of which -1 is refused above.
        record.城池列表.back().粮草 = Stock::min();
        record.城池列表.back().太守序号 = 0;
        // A save may list the cities in another order. This step stays last among the city edits,
        // since front(), [1] and back() above refer to the original order.
        std::ranges::reverse(record.城池列表);
        for (武将属性& general : record.武将列表) {
            general.武力值 = general.智谋值 = kTopSeedStat + 2 * kYearsOfGrowth;
            general.与玩家关系 = kBestRelation;
        }
    };
    // Opens the list of slots on which loadChanged() taps.
    tap("继续游戏");
    loadChanged(sound, farthest);
    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));

    // The second load proves that what play itself makes out of these extremes still passes the
    // checks on loading.
    passDays(60);
    save();
    relaunch();
    load();

    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
    // Four troop counts near the maximum would overflow a plain sum and show here as a negative
    // total.
    EXPECT_TRUE(std::ranges::all_of(cities(), [](const 城池属性& city) { return city.troops() >= 0; }));
    // An army that had wrapped or been reset would fall below half of the maximum.
    EXPECT_GT(findCity(1001)->步兵, Stock::max() / 2);
}

} // namespace
