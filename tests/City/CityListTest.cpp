/*
 * Plays through the city list and the city detail by tapping captions, then checks what the screen
 * shows. A test starts a game and writes cities, factions or the player's identity straight into
 * the game data before it opens the view concerned, so the rows and captions it reads come from
 * that altered state. Two further tests follow the music from screen to screen and the rights that
 * identity, ownership and governorship give over a city.
 */
#include "support/GameTest.h"

#include "City/CityManager.h"

namespace {

using CityList = GameTest;

TEST_F(CityList, FiltersByProvinceAndFactionTogether) {
    startGame();
    findCity(1004)->归属势力 = 3;
    findCity(1006)->归属势力 = kOwnFactionId;
    // The new name must not turn up in the rows: the last column goes on showing 刘备, the ruler,
    // not the faction.
    findFaction(3)->势力名称 = "汉";
    tap("城池");
    EXPECT_THAT(rows(), SizeIs(99));

    choose("司州");
    EXPECT_THAT(rows(), ElementsAre("河南 | 司州 | 曹操", "河内 | 司州 | 曹操", "河东 | 司州 | 曹操",
                                    "弘农 | 司州 | 刘备", "京兆 | 司州 | 曹操", "冯翊 | 司州 | 林远",
                                    "扶风 | 司州 | 曹操"));
    choose("刘备");
    EXPECT_THAT(rows(), ElementsAre("弘农 | 司州 | 刘备"));
    choose("公孙度");
    EXPECT_THAT(rows(), IsEmpty());
    // Lifting the province leaves 公孙度 chosen, so his ten cities appear and not all 99.
    choose("全部州郡");
    EXPECT_THAT(rows(), AllOf(SizeIs(10), Contains("乐浪 | 幽州 | 公孙度")));
}

TEST_F(CityList, DetailShowsTheTappedCity) {
    // The numbers differ from one another, so a caption bound to the wrong field is noticed. 太守序号
    // is left out of the initializer, which is why the governor reads 未设.
    startGame();
    *findCity(1004) = {.城池序号 = 1004,
                       .城池名称 = "弘农",
                       .城池等级 = 10,
                       .城防值 = 4321,
                       .人口 = 61'000,
                       .民心 = 71,
                       .军心 = 72,
                       .步兵 = 11,
                       .弓兵 = 12,
                       .骑兵 = 13,
                       .水军 = 14,
                       .钱财 = 500,
                       .粮草 = 600,
                       .归属势力 = 1,
                       .归属州 = 5,
                       .繁荣值 = 73,
                       .农业值 = 74,
                       .稳定值 = 75,
                       .箭塔数 = 3,
                       .势力值 = 200};
    tap("城池");
    tap("弘农");
    for (const char* text :
         {"序号:1004",        "城池太守\r\n未设", "等级\r\n10",       "城防值\r\n4321/8000",
          "稳定值\r\n75",     "人口\r\n61000人",  "状态\r\n正常",     "民心值\r\n71",
          "军心值\r\n72",     "农业值\r\n74",     "繁荣值\r\n73",     "箭塔数\r\n3",
          "势力值:200",       "守军步兵\r\n11人", "守军弓兵\r\n12人", "守军骑兵\r\n13人",
          "水军\r\n14人",     "隶属势力\r\n曹操", "隶属州\r\n凉州",   "城池钱财\r\n500铢",
          "城池粮食\r\n600斤"})
        EXPECT_THAT(screen(), HasSubstr(text));
}

TEST_F(CityList, EachScreenHasItsMusicAndGivesItUpOnClosing) {
    startGame();
    draws.always(0, 1, 0);
    const auto expectMusicOf = [this](const char* entry, const char* piece) {
        tap(entry);
        EXPECT_EQ(phone().audio.music, piece) << entry;
        back();
        EXPECT_EQ(phone().audio.music, "main") << entry;
    };
    expectMusicOf("行动", "action");
    expectMusicOf("武将", "cities");
    expectMusicOf("城池", "cities");
    // 局势 is opened from the city list this time, yet closing it brings back "main" and not
    // "cities".
    tap("城池");
    expectMusicOf("局势", "faction");
}

TEST_F(CityList, OnlyTheGovernorAndTheOwningRulerReachTheControls) {
    // A visit is informed if faction 1, the player's, owns the city or the player governs it. It
    // governs if he is the governor, or is Lord or Emperor of the owning faction; an Official
    // under governor 1002 sees the stores but gets no controls.
    struct Case {
        Identity identity;
        int owner;
        int governor;
        bool informed;
        bool governs;
    };
    startGame();
    tap("城池");
    // Rights and their absence alternate, so that one city's rights cannot linger on the next.
    for (const Case& visit :
         {Case{Identity::Lord, 1, 1002, true, true}, Case{Identity::Commoner, 2, 1002, false, false},
          Case{Identity::Emperor, 1, 0, true, true}, Case{Identity::Commoner, 1, 1002, true, false},
          Case{Identity::Official, 1, kPlayerId, true, true}, Case{Identity::Official, 1, 1002, true, false},
          Case{Identity::Commoner, 2, kPlayerId, true, true},
          Case{Identity::Emperor, 2, 1002, false, false}}) {
        SCOPED_TRACE(
            join(static_cast<int>(visit.identity), " in a city of ", visit.owner, " under ", visit.governor));
        player().身份体系 = visit.identity;
        findCity(1002)->归属势力 = visit.owner;
        findCity(1002)->太守序号 = visit.governor;
        tap("河内");
        for (const char* secret : {"城池钱财", "城池粮食", "守军步兵"})
            EXPECT_EQ(sees(secret), visit.informed) << secret;
        for (const char* control : {"内政", "军营", "运输", "驻将", "更名"})
            EXPECT_EQ(canTap(control), visit.governs) << control;
        back();
    }
}

} // namespace
