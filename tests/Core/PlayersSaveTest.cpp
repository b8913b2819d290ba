// The player's numbers, the calendar and the services in a save edited by hand.

#include "support/GameTest.h"

#include "Career/GuanZhiManager.h"
#include "Core/CunDangManager.h"
#include "Core/SaveManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "platform/Storage.h"

#include <functional>
#include <limits>

namespace {

// One more than this overflows an int, so a number standing here must be held and not counted up.
constexpr int kMost = std::numeric_limits<int>::max();

using Change = std::function<void(SaveManager&)>;

// Turns a running game into an edited save and loads it back. The default record is taken anew at
// each call, so a game must be running then; a test that has lost its game has to pass a record of
// its own. The record comes by value, which leaves the caller's copy unchanged for the next edit.
class PlayersSave : public GameTest {
protected:
    /// Writes a game with one change into slot 1 and loads it from the slot screen.
    void loadEdited(const Change& change, SaveManager record = CunDangManager::创建存档()) {
        change(record);
        // On failure this returns from the helper alone, and the calling test runs on.
        ASSERT_TRUE(platform::storage::replace(CunDangManager::pathOf(1), record.toBytes()));
        // Drops the running game, so that what the tests see afterwards comes from the file.
        relaunch();
        load();
    }
};

TEST_F(PlayersSave, TakesTheEndsOfWhatPlayMakesAndRefusesWhatLiesBeyond) {
    // A pair of edits around one limit: the first must still load, the second must be refused. The
    // name only labels a failure.
    struct Case {
        std::string name;
        Change atTheEnd;
        Change beyond;
    };
    const std::vector<Case> cases{
        {"心情", [](SaveManager& r) { r.心情值 = 0; }, [](SaveManager& r) { r.心情值 = -1; }},
        {"心情上限", [](SaveManager& r) { r.心情值 = 100; }, [](SaveManager& r) { r.心情值 = 101; }},
        {"健康上限", [](SaveManager& r) { r.健康值 = 100; }, [](SaveManager& r) { r.健康值 = 101; }},
        {"统治权上限", [](SaveManager& r) { r.统治权 = 100; }, [](SaveManager& r) { r.统治权 = 101; }},
        {"钱", [](SaveManager& r) { r.钱 = 0; }, [](SaveManager& r) { r.钱 = -1; }},
        {"武力", [](SaveManager& r) { r.武力值 = 0; }, [](SaveManager& r) { r.武力值 = -1; }},
        {"战功", [](SaveManager& r) { r.战功值 = 0; }, [](SaveManager& r) { r.战功值 = -1; }},
        {"年龄", [](SaveManager& r) { r.年龄 = kMost; }, [](SaveManager& r) { r.年龄 = -1; }},
        {"生命", [](SaveManager& r) { r.生命值 = 1; }, [](SaveManager& r) { r.生命值 = -1; }},
        {"食邑", [](SaveManager& r) { r.食邑户数 = 0; }, [](SaveManager& r) { r.食邑户数 = -1; }},
        {"年", [](SaveManager& r) { r.年 = kFirstYear; }, [](SaveManager& r) { r.年 = kFirstYear - 1; }},
        {"二月", [](SaveManager& r) { r.月 = 2, r.日 = 28; }, [](SaveManager& r) { r.月 = 2, r.日 = 29; }},
        {"小月", [](SaveManager& r) { r.月 = 4, r.日 = 30; }, [](SaveManager& r) { r.月 = 4, r.日 = 31; }},
        {"点卯", [](SaveManager& r) { r.点卯次数 = 7; }, [](SaveManager& r) { r.点卯次数 = 8; }},
        {"点卯日",
         [](SaveManager& r) {
             // 2024 is a leap year and 2025 is not, so the same day and month is a real date here
             // and none in the edit beyond.
             r.上次点卯时间 = {2024, 2, 29};
         },
         [](SaveManager& r) {
             r.上次点卯时间 = {2025, 2, 29};
         }},
        {"点卯月",
         [](SaveManager& r) {
             r.上次点卯时间 = {2025, 12, 31};
         },
         [](SaveManager& r) {
             r.上次点卯时间 = {2025, 13, 1};
         }},
        // 257 days would pass for one in a calendar that keeps a day in a byte.
        {"点卯日数",
         [](SaveManager& r) {
             r.上次点卯时间 = {2025, 1, 1};
         },
         [](SaveManager& r) {
             r.上次点卯时间 = {2025, 1, 257};
         }},
        {"官员事务", [](SaveManager& r) { r.官员待办事务 = GuanZhiManager::kRuinousPile - 1; },
         [](SaveManager& r) { r.官员待办事务 = GuanZhiManager::kRuinousPile; }},
        {"领导事务", [](SaveManager& r) { r.领导待办事务 = kMost; },
         [](SaveManager& r) { r.领导待办事务 = -1; }},
        {"行动", [](SaveManager& r) { r.行动次数 = 3; }, [](SaveManager& r) { r.行动次数 = 4; }},
        {"抽奖", [](SaveManager& r) { r.免费抽奖次数 = 1; }, [](SaveManager& r) { r.免费抽奖次数 = 2; }},
        {"补给", [](SaveManager& r) { r.剩余主动弹出广告次数 = 70; },
         [](SaveManager& r) { r.剩余主动弹出广告次数 = 71; }},
        {"贸易", [](SaveManager& r) { r.成就列表.front().贸易成功次数 = 0; },
         [](SaveManager& r) { r.成就列表.front().贸易成功次数 = -1; }},
        {"位置", [](SaveManager& r) { r.我的位置 = r.城池列表.back().城池序号; },
         [](SaveManager& r) {
             // The position itself keeps its value, but the city it names leaves the list. A save
             // must hold the city where the player stands.
             std::erase_if(r.城池列表, [&r](const 城池属性& city) { return city.城池序号 == r.我的位置; });
         }},
    };
    startGame(kFounder);
    // Taken once before the loop, because a refused load leaves no world from which to take
    // another.
    const SaveManager sound = CunDangManager::创建存档();

    for (const Case& change : cases) {
        loadEdited(change.beyond, sound);
        EXPECT_THAT(toasts(), ElementsAre("该存档已损坏，无法读取！")) << change.name;
        EXPECT_THAT(cities(), IsEmpty()) << change.name;

        loadEdited(change.atTheEnd, sound);
        EXPECT_THAT(toasts(), ElementsAre("存档读取成功！")) << change.name;
    }
}

TEST_F(PlayersSave, NumbersAtTheirTopStayThereThroughTheNewYear) {
    startGame(kFounder);
    // On the last day of December a single passing day moves day, month, year and age together.
    loadEdited([](SaveManager& r) {
        r.年 = kMost;
        r.月 = 12;
        r.日 = 31;
        r.年龄 = kMost;
        r.领导待办事务 = kMost;
        r.统治权 = 100;
    });
    ASSERT_THAT(toasts(), ElementsAre("存档读取成功！"));

    passDays(1);

    // The day and month roll over while the year stays, since 2147483647 + 1 does not fit.
    EXPECT_EQ(today(), "公元2147483647年1月1日");
    EXPECT_EQ(player().年龄, kMost);
    EXPECT_EQ(GuanZhiManager::Instance->领导待办事务, kMost);
    // The pile is past ruin: he has lost his authority, and with it his life.
    EXPECT_THAT(prompts(), Contains("您由于统治权为0,在夜晚被刺杀！"));
}

TEST_F(PlayersSave, NumbersAtTheirFloorStayThereThroughTheNewYearAndTheSaveOfHisDeath) {
    // Here the edit puts a number on its floor, and the number function reads the same field back
    // from the save written at his death.
    struct Case {
        std::string name;
        Change atTheEnd;
        std::function<int(const SaveManager&)> number;
        int expected;
    };
    const std::vector<Case> cases{
        // The month takes 10 and the empty granary 1 more.
        {"健康",
         [](SaveManager& r) {
             r.健康值 = kLowestPoints;
             r.我的家族_粮食 = r.我的家族_钱财 = 0;
         },
         [](const SaveManager& r) { return r.健康值; }, kLowestPoints},
        // The new year takes one of no years left.
        {"生命", [](SaveManager& r) { r.生命值 = 0; }, [](const SaveManager& r) { return r.生命值; }, 0},
        // A pile of 30 takes 5 more.
        {"统治权",
         [](SaveManager& r) {
             r.统治权 = kLowestPoints;
             r.领导待办事务 = 30;
         },
         [](const SaveManager& r) { return r.统治权; }, kLowestPoints},
    };
    startGame(kFounder);
    const SaveManager sound = CunDangManager::创建存档();

    for (const Case& change : cases) {
        loadEdited(
            [&change](SaveManager& r) {
                // The date is set first and the row's own edit follows, so each row meets the turn
                // of month and year in one day.
                r.月 = 12;
                r.日 = 31;
                change.atTheEnd(r);
            },
            sound);
        ASSERT_THAT(toasts(), ElementsAre("存档读取成功！")) << change.name;

        passDays(1);

        // He dies of it, and the death panel saves the day.
        EXPECT_EQ(today(), "公元202年1月1日") << change.name;
        // Reading applies the range checks of a normal load. A number that had slipped below its
        // floor would therefore give no record at all, not just a wrong value.
        const auto written =
            SaveManager::fromBytes(platform::storage::read(CunDangManager::pathOf(1)).value());
        EXPECT_TRUE(written) << change.name;
        // Skips only this row, so the remaining ones still run.
        if (!written)
            continue;
        // Tells the save of his death from the edited one that lay in the same slot before.
        EXPECT_TRUE(written->死亡状态) << change.name;
        EXPECT_EQ(change.number(*written), change.expected) << change.name;
    }
}

TEST_F(PlayersSave, ARulerWhoNeglectsAffairsFasterThanTheDaysPassCanSaveAndLoad) {
    startGame(kFounder);
    player().统治权 = 1;
    GuanZhiManager::Instance->领导待办事务 = 30;
    tap("势力");
    tap("君主事务");
    for (int affair = 0; affair < 10; ++affair) {
        // Queues one answer, so it has to be repeated for each affair.
        draws.next(1, 3, {3});
        tap("处理事务");
        tap("置之不顾");
    }
    // Ten affairs set aside cost one point each: 1 - 10 = -9. No day has passed, so he is still
    // alive with authority below zero, and the save has to accept that.
    ASSERT_EQ(player().统治权, -9);
    backOut();
    save();

    relaunch();
    load();

    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
    EXPECT_EQ(player().统治权, -9);
}

TEST_F(PlayersSave, AnAffairSetAsideAtTheFloorOfAuthorityTakesNoMore) {
    startGame(kFounder);
    loadEdited([](SaveManager& r) {
        // One point less would lie outside the range that a save may hold, and the load at the end
        // would be refused.
        r.统治权 = kLowestPoints;
        r.领导待办事务 = 1;
    });
    tap("势力");
    tap("君主事务");
    draws.next(1, 3, {3});
    tap("处理事务");
    tap("置之不顾");
    ASSERT_EQ(player().统治权, kLowestPoints);
    backOut();
    save();

    relaunch();
    load();

    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
    EXPECT_EQ(player().统治权, kLowestPoints);
}

TEST_F(PlayersSave, ADepositInTheLastYearMaturesInIt) {
    startGame();
    loadEdited([](SaveManager& r) {
        // A due date in the following year would not fit into an int, so the row below shows the
        // same year for deposit and maturity.
        r.年 = kMost;
        // Enough to cover the 2000 paid in below.
        r.钱 = 3000;
    });
    tap("百业");
    tap("钱庄");
    tap("商业钱庄");
    tap("存款");
    type("2000");
    tapAndConfirm("存入");

    EXPECT_THAT(toasts(), ElementsAre("恭喜您存入成功！！"));
    EXPECT_THAT(rows(), ElementsAre(HasSubstr("公元2147483647年\r\n9月1日 | 公元2147483647年\r\n9月1日")));
}

TEST_F(PlayersSave, TheOldestManStillFindsABrideOfHisYears) {
    startGame();
    loadEdited([](SaveManager& r) {
        // His age is the upper end of the bride's age range, so it must be usable there without
        // overflowing.
        r.年龄 = kMost;
        r.我的家族_钱财 = 1000;
    });
    tap("家族");
    tap("家族管理");
    tap("娶妻");
    // The five answers are queued in the order in which the game asks. The third is her age, from
    // 16 up to his own, and its 20 is what the screen must show.
    draws.next({{0, 88, 2}, {0, 29, 1}, {16, kMost, 20}, {40, 75, 74}, {500, 1110, 1110}});
    tap("挑选");

    EXPECT_THAT(screen(), HasSubstr("年龄:20岁"));
}

} // namespace
