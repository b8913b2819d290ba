/*
 * Drives the army panel by taps and typed numbers, and checks both the messages and the records
 * behind them. SetUp stocks the realm and opens the panel; the tests then go into recruiting or
 * disbanding from there. An order moves people, money, kit and soldiers together, so the tests
 * compare all of these. Refused orders must leave them as they were.
 */
#include "support/GameTest.h"

namespace {

/// A founder's one city of 100,000 people with 1,000 soldiers of each type, and the army's panel open.
class Military : public GameTest {
protected:
    void SetUp() override {
        startGame(kFounder);
        home().城池名称 = "本城";
        home().人口 = 100'000;
        home().步兵 = home().弓兵 = home().骑兵 = home().水军 = 1000;
        realm().钱 = 1'000'000;
        realm().战刀 = realm().战弓 = realm().盔甲 = realm().战马 = 50'000;
        tap("势力");
        tap("军事");
    }

    void openRecruiting() {
        tap("募兵");
        dismissNotices();
    }

    void openGarrison() {
        tap("裁兵");
        tap("本城");
    }

    /// The toast that answers an order for so many of one type.
    std::string recruit(std::string_view troopType, Amount count) {
        // Fills in one field and leaves the others as they stand, so numbers typed earlier count
        // towards the same order. at(0) throws if no toast appears.
        type(join(troopType, "人数"), join(count));
        tapAndConfirm("招募");
        return toasts().at(0);
    }

    static 城池属性& home() { return *findCity(player().我的位置); }
    static 势力属性& realm() { return *playerFaction(); }
    static std::vector<Amount> armoury() { return {realm().战刀, realm().战弓, realm().盔甲, realm().战马}; }
    static std::vector<Amount> garrison() { return {home().步兵, home().弓兵, home().骑兵, home().水军}; }

    // Money is left out because the tests start with different sums.
    static void expectUntouched() {
        EXPECT_EQ(home().人口, 100'000);
        EXPECT_THAT(garrison(), testing::Each(1000));
        EXPECT_THAT(armoury(), testing::Each(50'000));
        EXPECT_EQ(ShiLiData::Instance->玩家可征兵次数, 5);
    }
};

TEST_F(Military, IsForRulersOnly) {
    back();
    player().身份体系 = Identity::Official;
    tap("军事");
    EXPECT_THAT(toasts(), ElementsAre("您的身份不是诸侯或皇帝！"));
    EXPECT_FALSE(canTap("募兵"));
}

TEST_F(Military, LocalRecruitingIsSwitchedAndSaved) {
    tap("地方自主募兵:关闭");
    EXPECT_THAT(toasts(), ElementsAre("成功开启地方自主募兵权限！"));
    backOut();
    save();
    relaunch();
    load();
    tap("势力");
    tap("军事");
    tap("地方自主募兵:开启");
    EXPECT_THAT(toasts(), ElementsAre("成功关闭地方自主募兵权限！"));
}

TEST_F(Military, RecruitsTurnPeopleMoneyAndKitIntoSoldiers) {
    EXPECT_TRUE(sees("军队预估耗费\r\n钱:120000铢/月\r\n粮:22000斤/日"));
    tap("募兵");
    EXPECT_THAT(prompts(), ElementsAre(StartsWith("募兵所需人口皆来源于首府城池")));
    dismissNotices();
    type("步兵人数", "1");
    type("弓兵人数", "20");
    type("骑兵人数", "300");
    type("水军人数", "4000");
    tap("招募");
    // Each recruit takes 30 铢 and a suit of armour. Infantry, cavalry and marines take a sabre,
    // archers and marines a bow, and cavalry a horse: 1 + 300 + 4000 = 4301 sabres and 20 + 4000 =
    // 4020 bows.
    EXPECT_EQ(question(), "您本次一共招募步兵1人，弓兵20人，骑兵300人，水军4000人，"
                          "需消耗战刀4301把，战弓4020张，盔甲4321副，战马300匹，钱129630铢！");
    tap("确定");

    EXPECT_THAT(toasts(), ElementsAre("募兵完成，新募兵卒已在首府集结完毕！可募兵次数-1"));
    EXPECT_THAT(garrison(), ElementsAre(1001, 1020, 1300, 5000));
    EXPECT_THAT(armoury(), ElementsAre(45'699, 45'980, 45'679, 49'700));
    EXPECT_EQ(home().人口, 95'679);
    EXPECT_EQ(realm().钱, 870'370);
    EXPECT_TRUE(sees("可募兵次数\r\n4次"));
    back();
    // Pay is 30 铢 a head for 8321 soldiers. Grain is 3 斤 a head and 13 for cavalry: 7021 × 3 +
    // 1300 × 13 = 37,963.
    EXPECT_TRUE(sees("钱:249630铢/月\r\n粮:37963斤/日"));
    back();
    EXPECT_TRUE(sees("总兵力\r\n8321人"));
}

// The 4000 already serving count, so 26,000 more make exactly 30,000 of 100,000 people.
TEST_F(Military, AtMostThreeTenthsOfThePeopleServe) {
    openRecruiting();
    EXPECT_EQ(recruit("步兵", 26'001), "您现在或募兵后的总兵力超出总人口30%！");
    expectUntouched();
    EXPECT_THAT(recruit("步兵", 26'000), StartsWith("募兵完成"));
}

TEST_F(Military, TheCapitalKeepsAThousandPeople) {
    // The second city's people raise the limit of three tenths, which 6000 people alone would put
    // at 1800 soldiers, far below this order.
    findCity(1001)->归属势力 = kOwnFactionId;
    home().人口 = 6000;
    openRecruiting();
    EXPECT_EQ(recruit("弓兵", 5001), "募兵失败，募兵后首府人口将不足1000人！");
    EXPECT_THAT(recruit("弓兵", 5000), StartsWith("募兵完成"));
    EXPECT_EQ(home().人口, 1000);
}

TEST_F(Military, EveryStockMustSufficeAndAnExactOneDoes) {
    realm().钱 = 600;
    realm().战刀 = realm().盔甲 = 20;
    realm().战弓 = realm().战马 = 10;
    openRecruiting();
    // Ten cavalry stay entered while the marines are typed anew each time. Together they need
    // exactly the stocks above, so taking one from any stock must refuse the order.
    type("骑兵人数", "10");
    for (Amount* stock : {&realm().钱, &realm().战刀, &realm().战弓, &realm().盔甲, &realm().战马}) {
        --*stock;
        EXPECT_EQ(recruit("水军", 10), "您的势力未满足上述条件！");
        ++*stock;
    }
    EXPECT_THAT(recruit("水军", 10), StartsWith("募兵完成"));
    EXPECT_THAT(armoury(), testing::Each(0));
    EXPECT_EQ(realm().钱, 0);
}

TEST_F(Military, RefusesNoRecruitsTooManyDigitsAndASpentQuota) {
    openRecruiting();
    tapAndConfirm("招募");
    EXPECT_THAT(toasts(), ElementsAre("请您输入有效数值..."));

    // The first number is one past a 32-bit int, the second would wrap to 1 in 32 bits, and the
    // third does not fit in 64. All must be refused before any question is asked.
    for (const char* entry : {"2147483648", "4294967297", "99999999999999999999"}) {
        type("骑兵人数", entry);
        tap("招募");
        EXPECT_THAT(toasts(), ElementsAre("请您输入有效数值...")) << entry;
        EXPECT_EQ(question(), "");
    }
    expectUntouched();

    ShiLiData::Instance->玩家可征兵次数 = 0;
    // An order for nobody still gets the message about the quota, so the quota is checked before
    // the numbers.
    EXPECT_EQ(recruit("骑兵", 0), "玩家每年只可征兵5次，每年一月一日恢复次数！");
}

TEST_F(Military, DisbandedSoldiersSettleInTheirCityAndReturnTheirKit) {
    城池属性& outpost = *findCity(1001);
    outpost.归属势力 = kOwnFactionId;
    outpost.人口 = 5000;
    outpost.步兵 = outpost.弓兵 = outpost.骑兵 = outpost.水军 = 4000;
    tap("裁兵");
    tap("河南");
    type("1");
    tap("裁撤步兵");
    EXPECT_EQ(question(), "您确定要裁撤该城池1名步兵吗？这将从势力府库支出20铢的安置费用！");
    tap("确定");
    for (const auto& [button, count] :
         {std::pair{"裁撤弓兵", "20"}, {"裁撤骑兵", "300"}, {"裁撤水军", "4000"}}) {
        type(count);
        tapAndConfirm(button);
        EXPECT_THAT(toasts(), ElementsAre("裁撤完毕！"));
    }

    // The 4321 men give back the same kit that recruiting takes. They settle for 20 铢 each, 86,420
    // in all, and join the 5000 people of their own city.
    EXPECT_THAT(armoury(), ElementsAre(54'301, 54'020, 54'321, 50'300));
    EXPECT_EQ(outpost.人口, 9321);
    EXPECT_EQ(realm().钱, 913'580);
    back();
    EXPECT_THAT(rows(), ElementsAre("河南 | 3999人 | 3980人 | 3700人 | 0人",
                                    "本城 | 1000人 | 1000人 | 1000人 | 1000人"));
    back();
    EXPECT_TRUE(sees("钱:470370铢/月"));
}

TEST_F(Military, RefusedDisbandingCostsNothing) {
    realm().钱 = 20'020;
    openGarrison();
    // The fee for the third would wrap round to 4 铢.
    for (const auto& [entry, refusal] : {std::pair{"", "请输入人数！"},
                                         {"0", "请输入人数！"},
                                         {"922337203685477581", "请您输入有效数值..."},
                                         {"99999999999999999999", "请您输入有效数值..."}}) {
        type(entry);
        tap("裁撤步兵");
        EXPECT_THAT(toasts(), ElementsAre(refusal)) << entry;
    }
    // The 20,020 covers 1001 men. For 1002 the money is too little, and this is reported although
    // the cavalry number just 1000; for 1001 the missing men are reported.
    type("1002");
    tapAndConfirm("裁撤骑兵");
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));
    type("1001");
    tapAndConfirm("裁撤骑兵");
    EXPECT_THAT(toasts(), ElementsAre("骑兵人数不足！"));

    expectUntouched();
    EXPECT_EQ(realm().钱, 20'020);
}

} // namespace
