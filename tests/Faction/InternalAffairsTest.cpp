/*
 * Checks how a ruler manages his realm: taxes, improvements, transfers between treasury and
 * cities, governors, the capital and migration, and how a subject donates to his lord's treasury.
 * The tests set balances directly, act through the screens and compare both the message and the
 * numbers left behind. Limits are probed from both sides, and the exact wording of a refusal shows
 * which check came first.
 */
#include "Faction/RulerTest.h"

#include "Household/JiaZuManager.h"

namespace {

constexpr Amount kMost = std::numeric_limits<Amount>::max();

using InternalAffairs = RulerTest;

TEST_F(InternalAffairs, AndMasteriesAreClosedToASubject) {
    player().身份体系 = Identity::Official;
    open({"势力", "内政"});
    EXPECT_THAT(toasts(), ElementsAre("您的身份不是诸侯或皇帝！"));
    tap("精通");
    EXPECT_THAT(toasts(), ElementsAre("您不是诸侯或皇帝！"));
    EXPECT_TRUE(canTap("内政"));
}

TEST_F(InternalAffairs, EstimatesTheIncomeThatThenArrives) {
    capital().人口 = 800'000;
    rencheng().人口 = yingchuan().人口 = 100'000;
    capital().农业值 = 400;
    rencheng().农业值 = yingchuan().农业值 = 300;
    // Emptied so that the balances after collection equal the income itself. A million people
    // bring 5,000,000 money at the middle rate; the low rate gives two fifths of that, and of the
    // grain too.
    realm().钱 = realm().粮 = 0;
    open({"势力", "内政"});
    EXPECT_TRUE(sees("府库预计收入\r\n钱:5000000铢/月\r\n粮:4800000斤/月"));

    choose("低税");
    tapAndConfirm("调整赋税");
    EXPECT_TRUE(sees("钱:2000000铢/月\r\n粮:1920000斤/月"));
    back();
    EXPECT_TRUE(sees("赋税\r\n低"));

    run(&TimeManager::势力征收钱粮计算);
    EXPECT_EQ(realm().钱, 2'000'000);
    EXPECT_EQ(realm().粮, 1'920'000);
}

TEST_F(InternalAffairs, SetsTheTaxOnlyInTheFirstHalfOfAMonth) {
    TimeManager::Instance->日 = 16;
    open({"势力", "内政"});
    choose("高税");
    tapAndConfirm("调整赋税");
    EXPECT_THAT(toasts(), ElementsAre("您仅可在每月1-15日调整！"));
    back();

    // The refused change must not have stuck: the page is reopened on the last permitted day and
    // still shows the middle rate.
    TimeManager::Instance->日 = 15;
    tap("内政");
    EXPECT_TRUE(sees("中税"));
    choose("免税");
    tapAndConfirm("调整赋税");
    EXPECT_THAT(toasts(), ElementsAre("调整成功！"));
    EXPECT_EQ(realm().赋税等级, 0);
}

TEST_F(InternalAffairs, BuysOnePointAtATimeUpToAHundred) {
    struct Case {
        std::string name;
        int& stat;
        Amount price;
        std::string spoken;
    };
    open({"势力", "内政"});
    for (const auto& [name, stat, price, spoken] : {Case{"军心", realm().势力军心, 1'000'000, "100万铢"},
                                                    Case{"民心", realm().势力民心, 1'000'000, "100万铢"},
                                                    Case{"繁荣", realm().势力繁荣, 500'000, "50万铢"}}) {
        SCOPED_TRACE(name);
        stat = 99;
        realm().钱 = price - 1;
        tapAndConfirm("提升" + name);
        EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));

        realm().钱 = price;
        tap("提升" + name);
        EXPECT_EQ(question(), join("您确定提升势力", name, "*1吗？这将从府库支出", spoken));
        tap("确定");
        EXPECT_THAT(toasts(), ElementsAre(join("势力", name, "+1，府库钱财-", spoken, "！")));
        EXPECT_EQ(realm().钱, 0);

        // The treasury is empty here, yet the answer is that the value is full, so the cap is
        // checked before the price.
        tapAndConfirm("提升" + name);
        EXPECT_THAT(toasts(), ElementsAre(join("势力", name, "已满！")));
        EXPECT_EQ(stat, 100);
    }
}

TEST_F(InternalAffairs, RaisesAgricultureOnlyInOwnCitiesBelowTheLimit) {
    // One city for each outcome: 399 rises to the limit of 400, 400 stays, 150 rises to 151, and
    // the same 150 in a city outside the realm is left alone.
    capital().农业值 = 399;
    rencheng().农业值 = 400;
    yingchuan().农业值 = findCity(1001)->农业值 = 150;
    realm().钱 = 599'999;
    open({"势力", "内政"});
    tapAndConfirm("一键升级农业");
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));

    realm().钱 = 600'000;
    tap("一键升级农业");
    EXPECT_EQ(question(), "您确定提升所有城池的农业值*1吗？这将从府库支出600000铢！");
    tap("确定");
    EXPECT_EQ(realm().钱, 0);
    EXPECT_EQ(capital().农业值, 400);
    EXPECT_EQ(rencheng().农业值, 400);
    EXPECT_EQ(yingchuan().农业值, 151);
    EXPECT_EQ(findCity(1001)->农业值, 150);
    EXPECT_TRUE(sees("粮:4564800斤/月"));
}

TEST_F(InternalAffairs, MovesMoneyAndGrainBetweenTreasuryAndCity) {
    struct Case {
        std::string button;
        Amount& source;
        Amount& destination;
        std::string shortfall;
    };
    rencheng().人口 = 7000;
    open({"势力", "内政", "分配钱粮", "任城"});
    // The long number is 2^63, one more than a signed 64-bit integer can hold, so it must be
    // refused rather than wrapped.
    for (const char* invalid : {"", "0", "9223372036854775808"}) {
        type(invalid);
        tap("分配钱财");
        EXPECT_THAT(toasts(), ElementsAre("请输入有效数额！"));
    }
    // The references make each case act on the live balances. The order decides the final row:
    // collecting empties the city's money, and distributing grain comes last, leaving 5000 + 7 =
    // 5007.
    for (const auto& [button, source, destination, shortfall] :
         {Case{"分配钱财", realm().钱, rencheng().钱财, "府库钱财不足！"},
          Case{"收缴钱财", rencheng().钱财, realm().钱, "城池钱财不足！"},
          Case{"收缴粮食", rencheng().粮草, realm().粮, "城池粮食不足！"},
          Case{"分配粮食", realm().粮, rencheng().粮草, "府库粮食不足！"}}) {
        SCOPED_TRACE(button);
        source = 5000;
        destination = 7;
        type("5001");
        tapAndConfirm(button);
        EXPECT_THAT(toasts(), ElementsAre(shortfall));
        type("5000");
        tapAndConfirm(button);
        EXPECT_THAT(toasts(), ElementsAre(button + "成功！"));
        EXPECT_EQ(source, 0);
        EXPECT_EQ(destination, 5007);
    }
    back();
    EXPECT_THAT(rows(), AllOf(SizeIs(3), Contains("任城 | 7000人 | 0铢 | 5007斤")));
}

TEST_F(InternalAffairs, AppointsAGeneralOfHisOwnOrHimselfAsGovernor) {
    rencheng().太守序号 = 0;
    // 1211 is 邢道荣. Governing one city does not take him off the list for another, and he ends up
    // holding both.
    yingchuan().太守序号 = 1211;
    open({"势力", "内政", "册封太守", "任城"});
    EXPECT_THAT(rows(), ElementsAre("邢道荣", "苟投突"));
    tap("邢道荣");
    EXPECT_EQ(question(), "您确定要将【任城太守】变更为【邢道荣】吗？");
    tap("确定");
    EXPECT_THAT(toasts(), ElementsAre("成功变更太守！"));

    tap("册封太守");
    EXPECT_THAT(rows(), AllOf(Contains("任城 | 邢道荣"), Contains("颍川 | 邢道荣")));
    open({"颍川", "亲自管理"});
    EXPECT_EQ(question(), "您确定要亲自管理【颍川】吗？");
    open({"确定", "册封太守"});
    EXPECT_THAT(rows(), AllOf(Contains("任城 | 邢道荣"), Contains("颍川 | 林远")));
}

TEST_F(InternalAffairs, MovesTheCapitalForAPriceEvenOntoItself) {
    const int home = player().我的位置;
    // Enough for exactly two moves at 2,000,000 each; the second one, to the city that is already
    // the capital, is charged as well.
    realm().钱 = 4'000'000;
    open({"势力", "内政", "迁移首府"});
    tapAndConfirm("任城");
    EXPECT_THAT(toasts(), ElementsAre("首府迁移成功！"));
    tapAndConfirm("任城");
    EXPECT_EQ(realm().钱, 0);

    realm().钱 = 1'999'999;
    tapAndConfirm("颍川");
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));
    EXPECT_EQ(realm().首府序号, kRencheng);
    EXPECT_EQ(player().我的位置, home);
}

class Migration : public RulerTest {
protected:
    void SetUp() override {
        RulerTest::SetUp();
        rencheng().人口 = 1500;
        capital().人口 = 2000;
        // At 100 a head this pays for 2500 people at most, which the refusals below rely on.
        realm().钱 = 250'000;
        open({"势力", "内政", "迁移人口", "任城"});
    }
};

TEST_F(Migration, MovesPeopleBothWaysForAFee) {
    // Leaves exactly 1000 people, the smallest number a city may keep. The move back does the same
    // to the capital: 2500 - 1500.
    type("500");
    tap("迁出");
    EXPECT_EQ(question(), "您确定要从该城池迁移500名百姓至首府城池吗？这将从势力府库支出50000铢的安置费用！");
    tap("确定");
    EXPECT_EQ(rencheng().人口, 1000);
    EXPECT_EQ(capital().人口, 2500);

    realm().钱 = 150'000;
    type("1500");
    tap("迁入");
    EXPECT_EQ(question(), "您确定要从首府迁移1500名百姓至该城池吗？这将从势力府库支出150000铢的安置费用！");
    tap("确定");
    EXPECT_EQ(capital().人口, 1000);
    EXPECT_EQ(realm().钱, 0);
    back();
    EXPECT_THAT(rows(), Contains("任城 | 2500人"));
}

TEST_F(Migration, RefusesWithoutChangingAnything) {
    struct Case {
        const char* button;
        const char* typed;
        const char* refusal;
    };
    // The cases share one setup, since a refusal changes nothing. They follow the order of the
    // checks: 2501 people exceed the money before they exceed the population, 1501 are affordable
    // but not there, and 501 would leave 999 behind.
    for (const auto& [button, typed, refusal] : {
             Case{"迁出", "", "请输入人数！"},
             Case{"迁入", "0", "请输入人数！"},
             Case{"迁出", "2501", "府库钱财不足！"},
             Case{"迁出", "92233720368547759", "府库钱财不足！"}, // Its fee would wrap below zero.
             Case{"迁出", "1501", "该城池人口不足！"},
             Case{"迁入", "2001", "首府人口不足！"},
             Case{"迁出", "501", "迁移失败，迁移后该城池人口不足1000人！"},
             Case{"迁入", "1001", "迁移失败，迁移后首府人口不足1000人！"},
         }) {
        type(typed);
        tap(button);
        // Some amounts are turned down before the question is asked, others after it is confirmed;
        // this handles both.
        if (!question().empty())
            tap("确定");
        EXPECT_THAT(toasts(), ElementsAre(refusal)) << button << typed;
    }
    EXPECT_EQ(rencheng().人口, 1500);
    EXPECT_EQ(capital().人口, 2000);
    EXPECT_EQ(realm().钱, 250'000);
}

class Donations : public GameTest {
protected:
    void SetUp() override {
        startGame(kCommoner);
        playerFaction()->钱 = playerFaction()->粮 = 0;
        // The family's money is set to the same amount as the player's own, yet 1501 must be
        // refused later: it does not top up a donation.
        player().钱 = household().我的家族_钱财 = 1500;
        household().我的家族_粮食 = 600;
        tap("势力");
        tap("捐献");
    }

    void give(std::string_view button, std::string amount) {
        type(std::move(amount));
        tap(button);
    }
};

TEST_F(Donations, ComeFromOwnMoneyOrFamilyGrainAndEarnFame) {
    // Fame is one point per full 500: 499 gives 0, 1001 gives 2, and 500 grain gives 1, making 3.
    // A draw of 1 earns merit for the second gift but not for the first, which was too small to
    // bring fame; a draw of 2 earns none.
    draws.always(0, 20, 1);
    give("捐钱", "499");
    EXPECT_THAT(toasts(), ElementsAre("捐献成功，获得0名望！"));
    EXPECT_EQ(player().功勋值, 0);
    give("捐钱", "1001");
    EXPECT_THAT(toasts(), ElementsAre("捐献成功，获得2名望！"));
    EXPECT_THAT(log(), HasSubstr("您在刚刚的捐献中获得了功勋*1"));
    draws.always(0, 20, 2);
    give("捐粮", "500");

    EXPECT_EQ(player().名望值, 3);
    EXPECT_EQ(player().功勋值, 1);
    EXPECT_EQ(player().钱, 0);
    EXPECT_EQ(household().我的家族_粮食, 100);
    back();
    EXPECT_TRUE(sees("钱:1500铢\r\n粮:500斤"));
}

TEST_F(Donations, AreRefusedBeyondTheDonorsMeans) {
    give("捐钱", "0");
    EXPECT_THAT(toasts(), ElementsAre("请输入数值！"));
    give("捐钱", "1501");
    EXPECT_THAT(toasts(), ElementsAre("您的钱财不足！"));
    give("捐粮", "601");
    EXPECT_THAT(toasts(), ElementsAre("家族粮食不足！"));
    EXPECT_EQ(playerFaction()->钱 + playerFaction()->粮, 0);
}

TEST_F(Donations, SaturateFameAndTheTreasury) {
    // At one point per 500 this would be 4,000,000,000 fame, beyond the int maximum of
    // 2,147,483,647. The treasury has room for a single coin more, so both must stop at their
    // maximum instead of wrapping.
    player().钱 = 2'000'000'000'000;
    playerFaction()->钱 = kMost - 1;
    give("捐钱", "2000000000000");
    EXPECT_EQ(player().名望值, std::numeric_limits<int>::max());
    EXPECT_EQ(playerFaction()->钱, kMost);
}

} // namespace
