/*
 * Plays a game in the service of a faction and checks the treasury both as the panel shows it and
 * as the static operations change it. SetUp overwrites the faction's record and the cities'
 * counts, so the expected text follows from those figures. The last test leaves the panel aside
 * and calls the operations in sequence, so a later balance depends on the earlier calls.
 */
#include "support/GameTest.h"

#include "Faction/ShiLiManager.h"

namespace {

/// A commoner in the service of 孙权, whose six cities hold the same round figures.
class Treasury : public GameTest {
protected:
    static constexpr int kWu = 4;

    void SetUp() override {
        startGame({.faction = "孙权"});
        // Six cities of 1000 people give the panel's 6000, and 40 + 30 + 20 + 10 soldiers in each
        // give its 600.
        for (城池属性& city : cities())
            std::tie(city.人口, city.步兵, city.弓兵, city.骑兵, city.水军) =
                std::tuple(1000, 40, 30, 20, 10);
        *playerFaction() = {kWu, "孙权", 1092, 91, 92, 93, 94, 1, 1072, true,
                            500, 600,    700,  1,  2,  3,  4,  5, 6,    7};
    }
};

TEST_F(Treasury, ThePanelShowsTheFactionThatThePlayerServes) {
    tap("势力");
    for (const char* label : {
             "总人口\r\n6000人",
             "总兵力\r\n600人",
             "各兵种兵力\r\n步兵:240人\r\n弓兵:180人\r\n骑兵:120人\r\n水军:60人",
             "首府\r\n丹阳",
             "府库\r\n钱:500铢\r\n粮:600斤\r\n铁:700斤",
             "战刀:1把\r\n战弓:4张\r\n盔甲:2副\r\n战马:3匹\r\n战船:5艘\r\n攻城车:6辆\r\n抛石机:7架",
             "军心\r\n91\n民心\r\n92\n繁荣\r\n93\n稳定\r\n94",
             "赋税\r\n低",
         })
        EXPECT_THAT(screen(), HasSubstr(label));
    EXPECT_FALSE(sees("当前皇帝代数"));
}

TEST_F(Treasury, AnEmperorSeesHisStateAndGeneration) {
    run([] {
        player().身份体系 = Identity::Emperor;
        playerFaction()->势力名称 = "大吴";
        ShiLiManager::Instance->当前皇帝代数 = 2;
    });
    EXPECT_THAT(screen(), HasSubstr("国家:大吴"));
    tap("势力");
    EXPECT_THAT(screen(), HasSubstr("当前皇帝代数:第2代"));
}

TEST_F(Treasury, OnlyTheCheckedOperationRefusesToGoIntoDebt) {
    // 501 is one more than the 500 held, so nothing is taken, whereas the grain below may go down
    // to exactly 0.
    ShiLiManager::势力钱财操作(StockChange::Subtract, kWu, 501);
    EXPECT_EQ(ShiLiManager::返回府库钱财(kWu), 500);
    ShiLiManager::势力粮食操作(StockChange::Subtract, kWu, 600);
    EXPECT_EQ(ShiLiManager::返回府库粮食(kWu), 0);
    ShiLiManager::扣除势力钱财(kWu, 1000);
    EXPECT_EQ(ShiLiManager::返回府库钱财(kWu), -500);

    ShiLiManager::势力武器操作(kWu, Weapon::Bow, 10);
    EXPECT_EQ(playerFaction()->战弓, 14);

    ShiLiManager::势力钱财操作(StockChange::Add, kOwnFactionId, 10);
    EXPECT_EQ(ShiLiManager::返回府库钱财(kOwnFactionId), 0) << "a joiner's game has no such faction";
}

} // namespace
