#include "support/EditedSaves.h"
#include "support/GameTest.h"
#include "support/SiegeParty.h"

#include "Core/CunDangManager.h"
#include "Core/Lookup.h"
#include "platform/Storage.h"

namespace {

constexpr int kGuoJia = 1002;
constexpr int kXunYu = 1003;
constexpr int kXunYou = 1004;
constexpr int kHeNei = 1002;
constexpr int kTopStat = kTopSeedStat + kYearsOfGrowth * kMostYearlyGrowth;

/// Writes the edit of a running game to slot 1, relaunches and loads it through the slot screen.
void loadEdited(TestPlayer& player, const SaveEdit& edit) {
    SaveManager record = CunDangManager::创建存档();
    edit(record);
    ASSERT_TRUE(platform::storage::replace(CunDangManager::pathOf(1), record.toBytes()));
    player.relaunch();
    player.load();
    EXPECT_THAT(player.toasts(), ElementsAre("存档读取成功！"));
}

/// Whether the save that play wrote to slot 1 reads back on a fresh launch.
bool readsBack(TestPlayer& player) {
    player.relaunch();
    player.load();
    return std::ranges::find(player.toasts(), "存档读取成功！") != player.toasts().end();
}

void dateTo(SaveManager& record, int year, int month, int day) {
    std::tie(record.年, record.月, record.日) = std::tuple(year, month, day);
}

/// Numbers at the ends of their ranges, from a save that loads, through a day of the rules that move them.
struct EndCase {
    std::string_view what;
    Character character;
    SaveEdit edit;
    /// Every draw of the day from one range.
    Draw pin;
    /// Whether the day ends the player's life, whose panel saves at once.
    bool dies = false;
    std::function<void()> check;
};

class WorldAtItsEnds : public GameTest {};

TEST_F(WorldAtItsEnds, ADayOfTheRulesKeepsEveryNumberWithinItsRange) {
    const std::vector<EndCase> cases{
        {
            .what = "a general at the top with years of growth left stays there",
            .character = kCommoner,
            .edit =
                [](SaveManager& record) {
                    dateTo(record, 205, 12, 31);
                    record.武将数值增长次数 = kYearsOfGrowth;
                    for (武将属性& general : record.武将列表) {
                        if (general.武将序号 == kGuoJia)
                            general.武力值 = general.智谋值 = kTopStat;
                        if (general.武将序号 == kXunYu)
                            general.武力值 = general.智谋值 = kTopStat - 1;
                    }
                },
            .pin = {kLeastYearlyGrowth, kMostYearlyGrowth, 2},
            .check =
                [] {
                    EXPECT_EQ(LordData::Instance->武将数值增长次数, kYearsOfGrowth - 1);
                    for (const int id : {kGuoJia, kXunYu})
                        EXPECT_THAT((std::array{findGeneral(id)->武力值, findGeneral(id)->智谋值}),
                                    ElementsAre(kTopStat, kTopStat))
                            << id;
                    // 荀攸 of the seed, 28 and 89, grows as ever.
                    EXPECT_THAT((std::array{findGeneral(kXunYou)->武力值, findGeneral(kXunYou)->智谋值}),
                                ElementsAre(30, 91));
                },
        },
        {
            .what = "a city at its lowest drifts back to 0",
            .character = kCommoner,
            .edit =
                [](SaveManager& record) {
                    dateTo(record, 205, 12, 31);
                    城池属性& city = *findBy(record.城池列表, &城池属性::城池序号, kHeNei);
                    city.民心 = city.繁荣值 = city.稳定值 = kLowestStanding;
                    city.军心 = 0;
                },
            .pin = {3, 5, 5},
            .check =
                [] {
                    const 城池属性& city = *findCity(kHeNei);
                    EXPECT_THAT((std::array{city.民心, city.繁荣值, city.稳定值, city.军心}),
                                ElementsAre(0, 0, 0, 0));
                },
        },
        {
            .what = "heavy tax drives nobody out of an empty city",
            .character = kFounder,
            .edit =
                [](SaveManager& record) {
                    dateTo(record, 205, 12, 31);
                    std::ranges::find(record.势力列表, kOwnFactionId, &势力属性::势力ID)->赋税等级 = 3;
                    findBy(record.城池列表, &城池属性::城池序号, record.我的位置)->人口 = 0;
                },
            // The realm without people falls on the day of the tax, and the death panel saves before the
            // day's growth would have refilled the city.
            .pin = {170, 350, 350},
            .dies = true,
            .check = [] { EXPECT_EQ(findCity(player().我的位置)->人口, 0); },
        },
    };
    for (const EndCase& test : cases) {
        SCOPED_TRACE(test.what);
        relaunch();
        startGame(test.character);
        loadEdited(*this, test.edit);
        draws.always(test.pin.low, test.pin.high, test.pin.value);
        passDays(1);
        if (!test.dies) {
            dismissNotices();
            save();
        }
        if (readsBack(*this))
            test.check();
        else
            ADD_FAILURE() << "the save that play wrote is refused";
    }
}

TEST_F(WorldAtItsEnds, ARulerOutsideThePlayersOwnFactionIsRefused) {
    // A river that he won would be held by a faction that the world lacks.
    startGame(kCommoner);
    expectEachRefused(*this, CunDangManager::创建存档(),
                      {
                          [](SaveManager& record) { record.身份体系 = Identity::Lord; },
                          [](SaveManager& record) { record.身份体系 = Identity::Emperor; },
                      });
}

class CapturedAtItsEnds : public SiegeParty<GameTest> {
protected:
    /// With one ram, and with 苟投突 (wits 87) over the infantry.
    void march(Troops troops) {
        openMuster();
        draw(capital(), troops);
        takeEngines(1, 0);
        enlist("苟投突");
        tap("准备完成");
        appoint("步兵将军", "苟投突");
        tap("出征");
    }
};

TEST_F(CapturedAtItsEnds, ACaptureLowersACityNoFurtherThanItsLowest) {
    loadEdited(*this, [](SaveManager& record) {
        城池属性& city = *findBy(record.城池列表, &城池属性::城池序号, kTargetId);
        city.民心 = kLowestStanding + 2;
        city.繁荣值 = city.稳定值 = kLowestStanding;
        city.农业值 = kLowestAgriculture;
    });
    tap("城池");
    tap("敌城");
    march({500, 0, 0, 0});
    draws.always(0, 350, 0); // 苟投突's wits talk the city into surrender.
    draws.always(1, 3, 1);
    draws.always(3, 7, 3);
    tap("施计");
    tap("劝降");
    EXPECT_EQ(target().归属势力, kOwnFactionId);
    dismissNotices();
    backOut();
    save();

    ASSERT_TRUE(readsBack(*this));
    const 城池属性& city = *findCity(kTargetId);
    EXPECT_THAT((std::array{city.民心, city.繁荣值, city.稳定值, city.农业值, city.军心}),
                ElementsAre(kLowestStanding, kLowestStanding, kLowestStanding, kLowestAgriculture, 95));
}

} // namespace
