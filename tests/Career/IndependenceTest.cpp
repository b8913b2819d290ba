/*
 * Follows an official who breaks away from his lord and takes over the whole faction under a new
 * number. The fixture puts him exactly at the required grade, rank and price; declare then decides
 * by a pinned draw whether he succeeds. Cases about the life of the new faction go through
 * breakAway, so they run on what was saved and loaded and not on what memory still held.
 */
#include "support/GameTest.h"

#include "City/CityManager.h"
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

    // The draw decides the outcome: the cases below succeed with 0 and 4 and are denounced with 5,
    // so the line runs between 4 and 5.
    void declare(int luck) {
        draws.always(0, 10, luck);
        tapAndConfirm("自立");
    }

    /// To the main screen of the new lord's game, by way of a save and a load.
    void breakAway() {
        declare(0);
        // Declines the offer of more authority, which would otherwise stand between the
        // declaration and the save.
        tap("罢了");
        save();
        relaunch();
        load();
    }
};

TEST_F(Independence, NeedsTheTopGradeThenTheTopRankThenTheMoney) {
    // All three are one short. Each is put right in turn, so every toast names the first condition
    // that still fails, and no money is taken until all are met.
    std::tie(player().官职序号, player().爵位序号, player().钱) = std::tuple(12, 23, 49'999);
    tapAndConfirm("自立");
    EXPECT_THAT(toasts(), ElementsAre("官职尚未达到顶级！"));
    ++player().官职序号;
    tapAndConfirm("自立");
    EXPECT_THAT(toasts(), ElementsAre("爵位尚未达到·王"));
    ++player().爵位序号;
    tapAndConfirm("自立");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足！"));
    EXPECT_EQ(player().钱, 49'999);

    player().身份体系 = Identity::Lord;
    tap("自立");
    EXPECT_THAT(toasts(), ElementsAre("您已经是诸侯或皇帝了！"));
}

TEST_F(Independence, ADenouncedAttemptCostsTheMoneyAndTheLife) {
    declare(5);
    EXPECT_THAT(toasts(), ElementsAre("自立失败，你被告发了！"));
    dismissNotices();
    EXPECT_TRUE(canTap("复活"));
    // Loads without having saved, so the failed attempt must have reached the file by itself and
    // cannot be undone by a restart.
    relaunch();
    load();
    dismissNotices();
    EXPECT_THAT(screen(), HasSubstr("【曹操】官员林远"));
    EXPECT_EQ(player().钱, 0);
}

TEST_F(Independence, RenumbersTheServedFactionAndOffersAuthority) {
    // Read beforehand, because faction 1 is gone once its record bears the player's number.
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
    // The new lord begins with 60, which a skipped video leaves alone and a whole one raises to
    // 100.
    EXPECT_EQ(player().统治权, 60);
    tap("观看获取");
    watchVideo();
    EXPECT_EQ(player().统治权, 100);
    for (const char* label : {"势力:林远", "身份:诸侯", "官职:丞相", "爵位:王", "钱:0铢"})
        EXPECT_THAT(screen(), HasSubstr(label));
}

TEST_F(Independence, TheNewFactionIsTaxedSavedAndAtWarLikeAnyOther) {
    breakAway();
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
    // Two fewer than the 32 cities that came with independence; 河南 is one of those lost.
    EXPECT_EQ(ShiLiManager::返回占领城池数量(kOwnFactionId), 30);
}

TEST_F(Independence, TheMapGivesTheOldLordsProvincesToTheNewOne) {
    breakAway();
    tap("城池");
    EXPECT_THAT(rows(), Contains("河南 | 司州 | 林远"));
    tap("局势");
    EXPECT_THAT(screen(), AllOf(HasSubstr("总城池:32/99"), HasSubstr("司州:7/7")));
    const CityManager& towns = *CityManager::Instance;
    // The map is coloured by faction number, so the first province must take the colour of the new
    // number.
    EXPECT_EQ(towns.Mapimgs[0].style().color, towns.MapColors[kOwnFactionId]);
    choose("曹操");
    EXPECT_THAT(screen(), HasSubstr("总城池:0/99"));
}

TEST_F(Independence, TheNewLordDeclaresWarAndTakesACityWithTheOldLordsGenerals) {
    breakAway();
    playerFaction()->钱 = 2'000'000;
    // Counted before the levy, as the final check compares against it.
    const Amount garrison = findCity(1001)->步兵;
    tap("势力");
    tap("外交");
    tapAndConfirm("刘表");
    tapAndConfirm("宣战");
    back();
    tap("确定");
    backOut();

    tap("城池");
    tap("南郡");
    tap("攻城");
    tapAndConfirm("调集兵将");
    tap("从各城调兵");
    tap("河内");
    type("500");
    tap("调步兵");
    back();
    back();
    tap("武将");
    tap("郭嘉");
    tap("参战");
    back();
    back();
    tapBeside("攻城车", "＋");
    tap("准备完成");
    tap("步兵将军");
    tap("郭嘉");
    back();
    tap("出征");
    // Pinned so that the call to surrender succeeds. The city falls without losses, and all 500
    // men drawn from 河内 can be counted at the capital afterwards.
    draws.always(0, 300, 0);
    tap("施计");
    tap("劝降");

    dismissNotices();
    EXPECT_THAT(rows(), Contains("南郡 | 荆州 | 林远"));
    EXPECT_EQ(findCity(1001)->步兵, garrison + 500) << "the army returns to the inherited capital";
}

} // namespace
