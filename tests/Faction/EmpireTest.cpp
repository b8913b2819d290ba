/*
 * Plays an emperor's reign as a user would, by taps, from the coronation through offices, the
 * state's name and stipends to conquest and tribute. The tests write straight into the running
 * game through realm(), player() and capital(), then tap a button or run a single manager method
 * and read back toasts, prompts, rows and balances. State carries over within a test, so the order
 * of its steps matters, and a screen must be open before its buttons can be tapped.
 */
#include "Faction/RulerTest.h"

#include "Career/JueWeiData.h"
#include "Household/JiaZuManager.h"

namespace {

class Proclamation : public RulerTest {
protected:
    // Recounts before each grant, so a faction that starts below the count ends on exactly that
    // number. Cities it already holds are never taken away.
    static void holdCities(int count) {
        for (城池属性& city : cities())
            if (ShiLiManager::返回占领城池数量(kOwnFactionId) < count)
                city.归属势力 = kOwnFactionId;
    }

    Texts refusal() {
        tapAndConfirm("称帝");
        return toasts();
    }
};

// Each condition starts one step short: 9,999,999 of 10,000,000 money, rank 12 of 13, title 23 of
// 24 and 49 of 50 cities. Mending one at a time exposes the order of the checks: money, office,
// title, cities.
TEST_F(Proclamation, NamesTheFirstThingThatIsMissing) {
    open({"势力", "内政"});
    realm().钱 = 9'999'999;
    player().官职序号 = 12;
    player().爵位序号 = 23;
    holdCities(49);
    EXPECT_THAT(refusal(), ElementsAre("府库钱财不足！"));
    realm().钱 = 10'000'000;
    EXPECT_THAT(refusal(), ElementsAre("官职需达到【大将军】！"));
    player().官职体系 = Track::Civil;
    EXPECT_THAT(refusal(), ElementsAre("官职需达到【丞相】！"));
    player().官职序号 = 13;
    EXPECT_THAT(refusal(), ElementsAre("爵位需达到【王】！"));
    player().爵位序号 = 24;
    EXPECT_THAT(refusal(), ElementsAre("您的势力占领城池未达到50座！"));
    EXPECT_EQ(realm().钱, 10'000'000);
    EXPECT_EQ(player().身份体系, Identity::Lord);
}

TEST_F(Proclamation, CrownsThePlayerAndSetsEveryLivingLordAgainstHim) {
    realm().钱 = 10'000'000;
    player().官职序号 = 13;
    player().爵位序号 = 24;
    JueWeiData::Instance->是否加九锡 = true;
    JueWeiData::Instance->食邑户数 = 5000;
    holdCities(50);
    for (势力属性& faction : factions())
        faction.势力存在 = faction.势力ID == kOwnFactionId || faction.势力ID == 4 || faction.势力ID == 9;
    open({"势力", "内政"});

    tapAndConfirm("称帝");

    EXPECT_THAT(toasts(), ElementsAre("恭喜主公称帝，吾皇万岁，万岁，万万岁！"));
    EXPECT_THAT(prompts(), ElementsAre("【孙权】向您的势力宣战！", "【士燮】向您的势力宣战！",
                                       StartsWith("臣叩见陛下"), StartsWith("林远于公元201年9月1日称帝！")));
    EXPECT_THAT(log(), HasSubstr("【士燮】向您的势力宣战！"));
    EXPECT_EQ(phone().audio.music, "enthronement");
    EXPECT_EQ(realm().钱, 0);
    EXPECT_EQ(player().官职体系, Track::None);
    // One sum covers three resets; it proves them as long as none of the values is negative.
    EXPECT_EQ(player().官职序号 + player().爵位序号 + JueWeiData::Instance->食邑户数, 0);
    EXPECT_FALSE(JueWeiData::Instance->是否加九锡);
    EXPECT_EQ(ShiLiData::Instance->上次登基年份, 201);
    EXPECT_EQ(ShiLiData::Instance->上次登基月份, 9);
    for (int lord = 1; lord <= kLordCount; ++lord) {
        EXPECT_EQ(ShiLiData::获取势力关系(kOwnFactionId, lord), -100);
        // Relations are kept per direction: the emperor's side falls to -100 towards every lord,
        // while a lord who no longer exists stays at 0 towards him.
        EXPECT_EQ(ShiLiData::获取势力关系(lord, kOwnFactionId), findFaction(lord)->势力存在 ? -100 : 0);
    }

    closeInterstitial();
    dismissNotices();
    // Treasury and ranks are at zero by now, yet the refusal speaks of the crown, so that check
    // comes before the others.
    EXPECT_THAT(refusal(), ElementsAre("您已经是皇帝了！"));
    back();
    EXPECT_TRUE(sees("当前皇帝代数:第1代"));
}

using Court = RulerTest;

TEST_F(Court, AndExpansionAreClosedToALord) {
    open({"势力", "扩张"});
    EXPECT_THAT(toasts(), ElementsAre("您不是皇帝！"));
    tap("内政");
    for (const char* entry : {"任命百官", "国号", "皇帝世系"}) {
        tap(entry);
        EXPECT_THAT(toasts(), ElementsAre("您不是皇帝！")) << entry;
    }
    EXPECT_TRUE(canTap("称帝"));
}

TEST_F(Court, GivesAGeneralOneOfficeAtATime) {
    const 国家官职属性& offices = ShiLiData::Instance->国家官职列表.front();
    crown();
    // 邢道荣 holds the first office, so the list for the second offers just the other general.
    // Handing the first to 苟投突 then frees him for the second.
    open({"势力", "内政", "任命百官", "丞相", "邢道荣", "大将军"});
    EXPECT_THAT(rows(), ElementsAre("苟投突"));
    back();
    open({"丞相", "苟投突", "大将军", "邢道荣"});
    EXPECT_EQ(offices.丞相ID, 1212);
    EXPECT_EQ(offices.大将军ID, 1211);

    open({"苟投突", "撤除官职"});
    EXPECT_EQ(offices.丞相ID, 0);
    EXPECT_TRUE(sees("丞相\n未设"));
}

TEST_F(Court, EachOfficeRaisesItsOwnValueUpToAHundred) {
    const auto stats = [] {
        return std::vector{realm().势力军心, realm().势力民心, realm().势力繁荣, realm().势力稳定};
    };
    const std::pair<const char*, int&> offices[] = {
        {"丞相", realm().势力稳定},     {"大司马", realm().势力军心}, {"司徒", realm().势力民心},
        {"司空", realm().势力繁荣},     {"大将军", realm().势力军心}, {"骠骑将军", realm().势力军心},
        {"车骑将军", realm().势力军心}, {"卫将军", realm().势力稳定},
    };
    crown();
    open({"势力", "内政", "任命百官"});
    for (const auto& [office, stat] : offices) {
        realm().势力军心 = realm().势力民心 = realm().势力繁荣 = realm().势力稳定 = 70;
        open({office, "邢道荣"});
        run(&ShiLiManager::判断官职加成);
        // The decrement hands the old 71 to the comparison and puts the value back to 70, so the
        // next line can demand 70 of all four.
        EXPECT_EQ(stat--, 71) << office;
        EXPECT_THAT(stats(), testing::Each(70)) << office;
        open({office, "撤除官职"});
    }

    // With all eight offices filled, 军心 gains from four (70 to 74) and 民心 from one (70 to 71). 稳定
    // gains from two but stops at the cap (99 to 100), and 繁荣 is pulled down from 130 to 100.
    ShiLiData::Instance->国家官职列表.front() = {1, 2, 3, 4, 5, 6, 7, 8};
    realm().势力繁荣 = 130;
    realm().势力稳定 = 99;
    run(&ShiLiManager::判断官职加成);
    EXPECT_THAT(stats(), ElementsAre(74, 71, 100, 100));

    player().身份体系 = Identity::Lord;
    run(&ShiLiManager::判断官职加成);
    EXPECT_THAT(stats(), ElementsAre(74, 71, 100, 100));
}

TEST_F(Court, RenamesTheStateOnlyForAWholeVideoAndNeverToNothing) {
    crown();
    open({"势力", "内政", "国号"});
    for (const char* blank : {"", " \u3000"}) {
        type(blank);
        tap("更改国号");
        EXPECT_THAT(toasts(), ElementsAre("请输入国号！"));
        EXPECT_EQ(question(), "");
    }

    type("大楚");
    // A skipped video leaves the old name in place. The typed text outlives it, as the second
    // attempt taps without typing again.
    tapAndConfirm("更改国号");
    skipVideo();
    EXPECT_EQ(realm().势力名称, "林远");

    tapAndConfirm("更改国号");
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("国号更改成功！"));
    backOut();
    EXPECT_TRUE(sees("国家:大楚"));
}

TEST_F(Court, ListsThePastEmperors) {
    crown();
    ShiLiData::Instance->皇帝世系列表 = {{1, "林远", "太祖", "武", 66, 220, 10, 249, 3}};
    open({"势力", "内政", "皇帝世系"});
    back();
    tap("皇帝世系");
    EXPECT_THAT(rows(), ElementsAre("第1代 | 林远 | 太祖 | 武皇帝 | 66岁 | 220年10月\r\n249年3月"));
}

class Stipends : public RulerTest {
protected:
    /// What the household receives in money and grain from a treasury that holds so much.
    std::vector<Amount> paidFrom(Amount money, Amount grain) {
        realm().钱 = money;
        realm().粮 = grain;
        household().我的家族_钱财 = household().我的家族_粮食 = 0;
        // Both stipends run whatever the player is, so each must decide for itself whether it
        // applies. The sums below show that whatever leaves the treasury reaches the household.
        run(&ShiLiManager::玩家诸侯月供);
        run(&ShiLiManager::玩家皇帝月供);
        EXPECT_EQ(realm().钱 + household().我的家族_钱财, money);
        EXPECT_EQ(realm().粮 + household().我的家族_粮食, grain);
        return {household().我的家族_钱财, household().我的家族_粮食};
    }
};

TEST_F(Stipends, ArePaidInFullOrNotAtAllAndOnlyToARuler) {
    EXPECT_THAT(paidFrom(199, 200), ElementsAre(0, 200));
    EXPECT_THAT(
        log(), HasSubstr("启禀主公，府库钱财不足，无法供给用度！\r\n启禀主公，本月粮食供给已存入家族资产！"));
    EXPECT_THAT(paidFrom(9000, 199), ElementsAre(200, 0));

    crown();
    household().家族成员列表.clear();
    for (const int life : {30, 1, kLifeOfTheDead, 60})
        household().家族成员列表.emplace_back().生命值 = life;
    EXPECT_THAT(paidFrom(5999, 440), ElementsAre(0, 440));
    EXPECT_THAT(paidFrom(6000, 439), ElementsAre(6000, 0));
    EXPECT_THAT(
        log(),
        HasSubstr("启禀陛下，皇室本月钱财供给已存入家族资产！\r\n启禀陛下，府库粮食不足，无法供给皇室！"));

    player().身份体系 = Identity::Official;
    EXPECT_THAT(paidFrom(9000, 9000), ElementsAre(0, 0));
}

TEST_F(Stipends, AndTheOfficesBonusComeOnTheFirstOfTheMonthAfterTheTax) {
    // With an empty treasury the stipend can be paid only if the tax of the same dawn has come in
    // first.
    realm().钱 = 0;
    dawn(10, 1);
    EXPECT_THAT(log(), HasSubstr("启禀主公，本月钱财供给已存入家族资产！"));

    crown();
    realm().势力民心 = 130;
    dawn(11, 1);
    EXPECT_THAT(log(), HasSubstr("启禀陛下，皇室本月钱财供给已存入家族资产！"));
    EXPECT_EQ(realm().势力民心, 100);
}

class Expansion : public RulerTest {
protected:
    void SetUp() override {
        RulerTest::SetUp();
        crown();
        open({"势力", "扩张"});
    }

    static void garrison(Amount infantry, Amount others) {
        capital().步兵 = infantry;
        capital().弓兵 = capital().骑兵 = capital().水军 = others;
    }
};

TEST_F(Expansion, NeedsTenThousandInTheCapitalAndCostsEveryTroopType) {
    rencheng().步兵 = 50'000;
    // 6999 + 3 * 1000 is 9999, one short; the 50,000 in another city do not count.
    garrison(6999, 1000);
    open({"乌桓", "进攻"});
    EXPECT_THAT(toasts(), ElementsAre("首府城池兵力不足1万人！"));

    garrison(7000, 1000);
    // The first range is the enemy's loss: 30,000 - 8999 leaves 21,001. The second is lost by each
    // of the player's troop types: infantry falls from 7000 to 2000, the others have just 1000 and
    // stop at zero.
    draws.always(8000, 8999, 8999);
    draws.always(5000, 6999, 5000);
    tap("进攻");
    EXPECT_TRUE(sees("对方兵力:21001人"));
    EXPECT_EQ(capital().步兵, 2000);
    EXPECT_EQ(capital().troops(), 2000);
    back();
    EXPECT_THAT(rows(), AllOf(SizeIs(12), Contains("乌桓 | 21001人 | 未征服")));
    back();
    EXPECT_TRUE(sees("弓兵:" + join(rencheng().弓兵 + yingchuan().弓兵) + "人"));
}

TEST_F(Expansion, AConqueredStatePaysTributeEveryNewYear) {
    garrison(30'000, 30'000);
    tap("乌桓");
    // Three attacks at 8000 take 24,000 of 30,000, and the fourth ends it at 0, not below. Each
    // troop type keeps 30,000 - 4 * 6999 = 2004.
    draws.always(8000, 8999, 8000);
    draws.always(5000, 6999, 6999);
    for (int attack = 0; attack < 4; ++attack)
        tap("进攻");
    EXPECT_THAT(prompts(), ElementsAre("陛下！您征服了乌桓！从此乌桓每年将向吾国朝贡！"));
    dismissNotices();
    EXPECT_THAT(rows(), Contains("乌桓 | 0人 | 已征服"));
    open({"乌桓", "进攻"});
    EXPECT_THAT(toasts(), ElementsAre("乌桓已被征服！"));
    EXPECT_EQ(capital().troops(), 4 * 2004);
    backOut();

    dawn(12, 1);
    EXPECT_THAT(prompts(), Not(Contains(HasSubstr("朝贡"))));
    dawn(1, 1);
    EXPECT_THAT(
        prompts(),
        AllOf(Contains("乌桓派使者前来朝贡，祝吾国国运昌盛，吾皇万寿无疆！\r\n此次朝贡献上钱3万铢！"),
              Contains("诸国朝贡钱财30000铢，入库28500铢，为陛下送来1500铢，请陛下前往家族资产查看！")));
}

TEST_F(Expansion, TributeIsSharedBetweenTreasuryAndHouseholdWhileAnEmperorReigns) {
    for (扩张属性& state : ShiLiData::Instance->副本列表)
        state.副本状态 = true;
    TimeManager::Instance->月 = 1;
    realm().钱 = household().我的家族_钱财 = 0;

    run(&ShiLiData::朝贡);
    EXPECT_THAT(prompts(), SizeIs(13));
    // The second run, under a lord, must add nothing to the first run's 810,000, split 95 to 5.
    player().身份体系 = Identity::Lord;
    run(&ShiLiData::朝贡);

    EXPECT_EQ(realm().钱, 769'500);
    EXPECT_EQ(household().我的家族_钱财, 40'500);
}

} // namespace
