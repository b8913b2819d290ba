#include "support/GameTest.h"

#include "Faction/ShiLiManager.h"

namespace {

/// Lets the whole cascade run for years. The player looks on from a realm that nobody attacks.
class Ages : public GameTest {
protected:
    void SetUp() override {
        startGame(kFounder);
        // A commoner has no affairs to neglect.
        player().身份体系 = Identity::Commoner;
    }

    void passYears(int years) {
        for (int day = 0; day < years * 365; ++day) {
            player().健康值 = player().生命值 = 100;
            passDays(1);
        }
    }

    static void expectSoundWorld() {
        for (const 城池属性& city : cities()) {
            SCOPED_TRACE(city.城池名称);
            EXPECT_GE(city.人口, 1000);
            EXPECT_GE(std::min({city.步兵, city.弓兵, city.骑兵, city.水军, city.钱财, city.粮草}), 0);
            EXPECT_TRUE(ShiLiManager::势力是否存在(city.归属势力));
        }
        for (const 势力属性& faction : factions())
            EXPECT_GE(std::min(faction.钱, faction.粮), 0) << faction.势力名称;
        for (const 武将属性& general : generals())
            EXPECT_TRUE(ShiLiManager::势力是否存在(general.归属势力)) << general.武将名称;
    }
};

TEST_F(Ages, TheWorldStaysSoundThroughHistoryAndTheFirstWars) {
    draws.always(0, 1, 0);
    passYears(20);
    expectSoundWorld();
    // 刘表, 士燮 and 刘璋 give way before any war begins.
    EXPECT_LE(ShiLiManager::返回NPC势力数(), 7);
    EXPECT_EQ(ShiLiManager::返回占领城池数量(kOwnFactionId), 1);
}

TEST_F(Ages, CenturiesOfGrowthEndAtTheLimitInsteadOfWrapping) {
    constexpr Amount kMost = std::numeric_limits<Amount>::max();
    TimeManager::Instance->年 = 700;
    for (城池属性& city : cities())
        city.人口 = city.钱财 = city.粮草 = kMost;
    for (势力属性& faction : factions())
        faction.钱 = faction.粮 = kMost;
    passYears(1);
    expectSoundWorld();
    EXPECT_GT(findCity(player().我的位置)->人口, kMost / 2);
}

} // namespace
