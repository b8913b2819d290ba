/*
 * Plays the opening of a game through its screens: fills in the new-game form, then reads the
 * toasts, the screen text and the world's records. Where a number depends on chance, the draws are
 * scripted before the game starts, since starting it uses them up. The first tests follow one
 * character each, from refused forms to commoner, official and founder. The last two look at the
 * seeded world as a whole, first for its exact figures and then for the rules that its tables
 * keep.
 */
#include "support/GameTest.h"

#include <set>

namespace {

using NewGame = GameTest;

TEST_F(NewGame, TheFormNamesItsFirstFault) {
    // Each row changes only the fields it names. The first two also leave the courtesy name empty,
    // so their toasts prove that surname and given name are checked before it.
    struct Case {
        Character character;
        std::string toast;
    };
    const std::vector<Case> cases{
        {{.surname = "", .courtesyName = ""}, "姓不可为空!"},
        {{.givenName = "", .courtesyName = ""}, "名不可为空！"},
        {{.courtesyName = "安"}, "字需输入两字！"},
        {{.courtesyName = "abc"}, "请您按照规范输入(姓、名、字)！"},
        {{.faction = "自立势力"}, "自立势力必须选择官职类别！"},
    };
    for (const Case& refused : cases) {
        create(refused.character);
        EXPECT_THAT(toasts(), ElementsAre(refused.toast));
        // A refused form must not have begun to build a world.
        EXPECT_THAT(cities(), IsEmpty());
        tap("关闭");
    }
}

TEST_F(NewGame, ACommonerStartsInHisLordsFirstCity) {
    // A draw between 50 and 90 gives 77, which comes back below as the life value.
    draws.always(50, 90, 77);
    startGame({.faction = "刘备", .background = "商贾之后", .surname = "司马"});

    for (const char* label :
         {"姓名:司马远", "年龄:18岁", "健康值:100", "心情值:100", "钱:2000铢", "势力:刘备", "身份:百姓",
          "官职:无", "爵位:无", "位置:南阳", "状态:自由", "公元201年9月1日"})
        EXPECT_THAT(screen(), HasSubstr(label));
    EXPECT_EQ(player().生命值, 77);
    EXPECT_EQ(player().聪慧值, 5);
    EXPECT_EQ(player().统治权, 0);
    // Without a faction of his own there are ten factions and 210 generals; a founder's world has
    // 212 generals.
    EXPECT_THAT(factions(), SizeIs(10));
    EXPECT_THAT(generals(), SizeIs(210));
}

TEST_F(NewGame, ANameReadsAsTypedEvenWhenItLooksLikeMarkup) {
    // The closing tag without an opening one comes from the given name, so the markup spans the
    // join of the two names.
    const std::string name = "<color=white>林</color></color>远";
    // A word joiner is what keeps a typed tag from colouring, and it can be typed as well.
    const std::string courtesyName = "\u2060安";
    startGame(
        {.surname = "<color=white>林</color>", .givenName = "</color>远", .courtesyName = courtesyName});
    EXPECT_THAT(screen(), HasSubstr("姓名:" + name));
    tap("角色");
    EXPECT_THAT(screen(), HasSubstr("字:" + courtesyName));
    back();

    // With no health left he dies as the day passes, which puts the name into a third text, the
    // death notice.
    player().健康值 = 0;
    passDays(1);
    dismissNotices();
    EXPECT_THAT(screen(), HasSubstr("百姓" + name + "于河南逝世"));
}

TEST_F(NewGame, AnOfficialStartsAtTheFirstGrade) {
    startGame({.office = "武官", .background = "流浪天涯"});
    EXPECT_THAT(screen(), AllOf(HasSubstr("身份:官员"), HasSubstr("官职:帐下督"), HasSubstr("位置:河南")));
    EXPECT_EQ(player().体力值, 5);
    EXPECT_EQ(player().敏捷值, 5);
    EXPECT_EQ(player().武力值, 0);
}

TEST_F(NewGame, AFounderGetsACityOfHisProvinceThatIsNoCapital) {
    // After the 60 for life, the results 15, 10, 3, 4 and 5 come back in this order as the first
    // five numbers of the array below. The last three differ, so a swap among them would show.
    draws.next({{50, 90, 60}, {10, 15, 15}, {10, 15, 10}, {3, 5, 3}, {3, 5, 4}, {3, 5, 5}});
    draws.always(0, 4, 0); // The first of five candidates: 南阳 and 南郡 are capitals.
    startGame({.faction = "自立势力", .office = "文官", .province = "荆州", .background = "皇族后裔"});

    for (const char* label : {"势力:林远", "身份:诸侯", "官职:给事谒者", "位置:江夏"})
        EXPECT_THAT(screen(), HasSubstr(label));
    const PlayerData& me = player();
    EXPECT_THAT(
        (std::array{me.聪慧值, me.武力值, me.学识值, me.敏捷值, me.体力值, me.魅力值, me.名望值, me.统治权}),
        ElementsAre(15, 10, 3, 4, 5, 10, 5, 60));
    EXPECT_EQ(findCity(1079)->归属势力, kOwnFactionId);
    EXPECT_EQ(findCity(1079)->太守序号, kPlayerId);
    EXPECT_EQ(playerFaction()->首府序号, 1079);
    EXPECT_EQ(findGeneral(1212)->位置, 1079);
    EXPECT_THAT(generals(), SizeIs(212));
}

TEST_F(NewGame, SeedsTheWorld) {
    draws.always(4500, 5000, 4500);
    draws.always(2500, 3000, 2500);
    draws.always(900'000, 1'300'000, 1'000'000);
    startGame();

    // One slot for each faction id from 0 to 10; at() throws on any other id. Slot 0 must stay
    // empty, and the other ten add up to 99 cities.
    std::array<int, 11> citiesOf{};
    for (const 城池属性& city : cities()) {
        ++citiesOf.at(city.归属势力);
        EXPECT_EQ(findGeneral(city.太守序号)->归属势力, city.归属势力) << city.城池名称;
    }
    EXPECT_THAT(citiesOf, ElementsAre(0, 32, 18, 1, 6, 10, 1, 8, 6, 7, 10));
    for (const 势力属性& faction : factions()) {
        // A faction bears the name of the general who governs its capital.
        EXPECT_EQ(findGeneral(findCity(faction.首府序号)->太守序号)->武将名称, faction.势力名称);
        EXPECT_EQ(faction.战船 > 0, faction.势力名称 == "孙权" || faction.势力名称 == "刘表");
    }

    // The 4500, 2500 and 1,000,000 expected below match scripted draws. Figures such as 17,500 or
    // 4,800,000 match none of them.
    const auto stocksOf = [](int id) {
        const 城池属性& city = *findCity(id);
        return std::array{city.步兵, city.弓兵, city.骑兵, city.水军, city.粮草};
    };
    EXPECT_THAT(stocksOf(1036), ElementsAre(4500, 2500, 5000, 0, 4'800'000));
    EXPECT_THAT(stocksOf(1072), ElementsAre(4500, 4500, 0, 5000, 1'000'000));
    EXPECT_THAT(stocksOf(1091), ElementsAre(17'500, 2500, 0, 0, 4'500'000));
    EXPECT_EQ(findCity(1036)->农业值, 335);

    EXPECT_EQ(ShiLiData::获取势力关系(2, 1), -100);
    // Faction 11 lies one past the last slot counted above, and its relation reads as 0 instead of
    // failing.
    EXPECT_EQ(ShiLiData::获取势力关系(1, 11), 0);
    EXPECT_EQ(ShiLiData::获取势力关系(0, 0), 0);
    EXPECT_EQ(ShiLiData::Instance->外交列表[4].对马腾关系, 100);
}

TEST_F(NewGame, EverySeedRowKeepsTheShapeOfItsTable) {
    startGame(kFounder);

    std::set<int> generalIds;
    int lordsFaction = 1;
    for (const 武将属性& general : generals()) {
        SCOPED_TRACE(general.武将名称);
        generalIds.insert(general.武将序号);
        for (const int stat : {general.武力值, general.智谋值})
            EXPECT_TRUE((platform::within<0, 100>.holds(stat))) << stat;
        // The lords' men stand together, faction after faction.
        if (general.归属势力 != kOwnFactionId) {
            EXPECT_GE(general.归属势力, lordsFaction);
            lordsFaction = general.归属势力;
        }
    }
    // A repeated id would shrink the set. With 212 ids between 1001 and 1212, and 1212 - 1001 + 1
    // = 212, there is no gap either.
    EXPECT_EQ(generalIds.size(), 212U);
    EXPECT_EQ(*generalIds.begin(), 1001);
    EXPECT_EQ(*generalIds.rbegin(), 1212);

    int cityId = kFirstCityId;
    int province = 0;
    for (const 城池属性& city : cities()) {
        SCOPED_TRACE(city.城池名称);
        EXPECT_EQ(city.城池序号, cityId++);
        EXPECT_TRUE(isProvince.holds(city.归属州));
        EXPECT_GE(city.归属州, province) << "a province's cities stand together";
        province = city.归属州;
        EXPECT_NE(findFaction(city.归属势力), nullptr);
        EXPECT_TRUE((platform::within<50, 300>.holds(city.势力值)) && city.势力值 % 50 == 0) << city.势力值;
    }
    // The counter went up once per city, so a table that is too short or too long ends on another
    // number.
    EXPECT_EQ(cityId, kLastCityId + 1);

    for (const 势力属性& faction : factions()) {
        SCOPED_TRACE(faction.势力名称);
        EXPECT_EQ(findCity(faction.首府序号)->归属势力, faction.势力ID) << "a capital is its own faction's";
        // Finds the first general in list order who serves the faction. The player's own faction
        // only needs to have such a man; a lord's must begin with its leader.
        const auto firstMan = std::ranges::find(generals(), faction.势力ID, &武将属性::归属势力);
        ASSERT_NE(firstMan, generals().end());
        if (faction.势力ID != kOwnFactionId) {
            EXPECT_EQ(firstMan->武将序号, faction.领导序号) << "a lord heads his men";
        }
    }

    for (int id = 1; const 扩张属性& state : ShiLiData::Instance->副本列表) {
        SCOPED_TRACE(state.副本名称);
        EXPECT_EQ(state.副本id, id++);
        EXPECT_TRUE(state.副本兵力 >= 30'000 && state.副本兵力 % 10'000 == 0) << state.副本兵力;
    }
}

} // namespace
