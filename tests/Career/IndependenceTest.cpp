#include "support/GameTest.h"

#include "Faction/ShiLiManager.h"

namespace {

/// 曹操's chancellor, a king with exactly the price in his purse, at his office panel.
class Independence : public GameTest {
protected:
    void SetUp() override {
        startGame({.office = "文官", .lordsAttack = true});
        std::tie(player().官职序号, player().爵位序号, player().钱) = std::tuple(13, 24, 50'000);
        tap("势力");
        tap("官职");
    }

    void declare(int luck) {
        draws.always(0, 10, luck);
        tapAndConfirm("自立");
    }
};

TEST_F(Independence, NeedsTheTopGradeThenTheTopRankThenTheMoney) {
    std::tie(player().官职序号, player().爵位序号, player().钱) = std::tuple(12, 23, 49'999);
    declare(0);
    EXPECT_THAT(toasts(), ElementsAre("官职尚未达到顶级！"));
    ++player().官职序号;
    declare(0);
    EXPECT_THAT(toasts(), ElementsAre("爵位尚未达到·王"));
    ++player().爵位序号;
    declare(0);
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足！"));
    EXPECT_EQ(player().钱, 49'999);

    player().身份体系 = Identity::Lord;
    tap("自立");
    EXPECT_THAT(toasts(), ElementsAre("您已经是诸侯或皇帝了！"));
}

TEST_F(Independence, ADenouncedAttemptCostsTheMoneyAndTheLife) {
    declare(5);
    EXPECT_THAT(toasts(), ElementsAre("自立失败，你被告发了！"));
    relaunch();
    load();
    dismissNotices();
    EXPECT_THAT(screen(), HasSubstr("【曹操】官员林远"));
    EXPECT_EQ(player().钱, 0);
}

TEST_F(Independence, RenumbersTheServedFactionAndOffersAuthority) {
    const Amount treasury = playerFaction()->钱;
    declare(4);
    EXPECT_THAT(toasts(), ElementsAre("自立成功！"));
    EXPECT_EQ(findFaction(1), nullptr);
    EXPECT_EQ(ShiLiManager::返回府库钱财(kOwnFactionId), treasury);
    EXPECT_EQ(ShiLiManager::返回占领城池数量(kOwnFactionId), 32);
    EXPECT_EQ(ShiLiData::获取势力领导者(kOwnFactionId), kPlayerId);
    EXPECT_EQ(findGeneral(1001)->归属势力, kOwnFactionId);
    EXPECT_EQ(ShiLiData::获取势力关系(kOwnFactionId, 2), 0) << "the war with 袁绍 is not inherited";
    EXPECT_EQ(ShiLiData::获取势力关系(kOwnFactionId, kOwnFactionId), 100);

    tap("观看获取");
    skipVideo();
    EXPECT_EQ(player().统治权, 60);
    tap("观看获取");
    watchVideo();
    EXPECT_EQ(player().统治权, 100);
    for (const char* label : {"势力:林远", "身份:诸侯", "官职:丞相", "爵位:王", "钱:0铢"})
        EXPECT_THAT(screen(), HasSubstr(label));
}

TEST_F(Independence, TheNewFactionIsTaxedSavedAndAtWarLikeAnyOther) {
    declare(0);
    tap("罢了");
    save();
    relaunch();
    load();
    dawn(10, 1);
    EXPECT_THAT(log(), HasSubstr("我方势力上月所征钱粮已入库"));

    tap("势力");
    tap("外交");
    EXPECT_THAT(rows(), AllOf(SizeIs(9), Not(Contains(HasSubstr("曹操")))));
    backOut();

    findCity(1027)->步兵 = 500'000;
    ShiLiData::setRelation(2, kOwnFactionId, ShiLiData::kWarRelation);
    draws.always(0, 20, 1);
    passDays(1);
    EXPECT_THAT(prompts(), Contains("局势变化：您的城池【河南】被【袁绍】攻占！"));
    EXPECT_EQ(ShiLiManager::返回占领城池数量(kOwnFactionId), 30);
}

} // namespace
