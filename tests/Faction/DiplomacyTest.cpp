/*
 * Plays audiences with another faction's envoy: war and peace, trade, gifts and demands.
 * receiveEnvoy() sets the relations, opens the audience and then fixes both treasuries, so that
 * each test can compare exact balances. Prices, thresholds and changes in relations are tested
 * from both sides, often one coin short and then exact. The deals share these two treasuries and a
 * pair of relations, so the order of steps within a test matters.
 */
#include "support/GameTest.h"

#include "Faction/ShiLiManager.h"

namespace {

// The ID under which the world lists 刘表, whose envoy most tests receive.
constexpr int kLiuBiao = 8;

/// Money, grain and iron.
using Stocks = std::array<Amount, 3>;
/// Ours toward them, and theirs toward us.
using Relations = std::pair<int, int>;

/// A founder at his faction screen.
class Diplomacy : public GameTest {
protected:
    void SetUp() override {
        startGame(kFounder);
        tap("势力");
    }

    /// Receives 刘表's envoy, after which both treasuries hold exactly what is given here.
    void receiveEnvoy(Stocks ours, Relations standing = {0, 0}) {
        // Relations are set before the audience opens. The treasuries follow afterwards, since
        // opening it costs 5000 coins that would otherwise be missing from the given amounts.
        ShiLiData::setRelation(kOwnFactionId, kLiuBiao, standing.first);
        ShiLiData::setRelation(kLiuBiao, kOwnFactionId, standing.second);
        tap("外交");
        tapAndConfirm("刘表");
        // tuple_cat turns the array into a tuple that can be assigned to the three fields; its
        // order must stay money, grain, iron.
        std::tie(us().钱, us().粮, us().铁) = std::tuple_cat(ours);
        them().钱 = them().粮 = them().铁 = 0;
    }

    void offer(std::string grain, std::string iron) {
        type("交易多少斤粮", std::move(grain));
        type("交易多少斤铁", std::move(iron));
    }

    // For the gift and demand screens, where one amount is typed and the button bears the name of
    // the act. Returns the toasts that follow the confirmation.
    const Texts& answerTo(std::string_view act, std::string amount) {
        type(std::move(amount));
        tapAndConfirm(act);
        return toasts();
    }

    static 势力属性& us() { return *playerFaction(); }
    static 势力属性& them() { return *findFaction(kLiuBiao); }
    static Stocks stocksOf(const 势力属性& faction) { return {faction.钱, faction.粮, faction.铁}; }
    static Relations relations() {
        return {ShiLiData::获取势力关系(kOwnFactionId, kLiuBiao),
                ShiLiData::获取势力关系(kLiuBiao, kOwnFactionId)};
    }
};

TEST_F(Diplomacy, IsForRulersAndListsTheOtherLivingFactions) {
    player().身份体系 = Identity::Official;
    tap("外交");
    EXPECT_THAT(toasts(), ElementsAre("您的身份不是诸侯或皇帝！"));
    EXPECT_THAT(rows(), IsEmpty());

    player().身份体系 = Identity::Emperor;
    findFaction(2)->势力存在 = false;
    tap("外交");
    // The nine rows leave out both the fallen faction and the player's own.
    EXPECT_THAT(rows(),
                AllOf(SizeIs(9), Not(Contains(StartsWith("袁绍"))), Not(Contains(StartsWith("林远")))));
}

TEST_F(Diplomacy, EveryAudienceIsPaidForAndStartsAFreshLog) {
    tap("外交");
    us().钱 = 10'000;
    tapAndConfirm("曹操");
    EXPECT_THAT(toasts(), ElementsAre("开始会谈，府库支出5000铢！"));
    EXPECT_TRUE(sees("双方开始会谈\r\n曹操使臣：请问有何事需要商谈？\n"));
    back();
    EXPECT_EQ(question(), "您确定要结束此次会谈吗？");
    tap("确定");
    EXPECT_THAT(toasts(), ElementsAre("会谈结束！"));

    // One coin short is refused, and exactly 5000 suffices and leaves nothing.
    us().钱 = 4999;
    tapAndConfirm("刘表");
    EXPECT_THAT(toasts(), ElementsAre("府库不足5000铢！"));
    us().钱 = 5000;
    tapAndConfirm("刘表");
    EXPECT_EQ(us().钱, 0);
    EXPECT_TRUE(sees("双方开始会谈\r\n刘表使臣：请问有何事需要商谈？\n"));
}

TEST_F(Diplomacy, WarSuspendsAllDealingsUntilPeaceIsBought) {
    // One coin short of the 600,000 for a war. Hostility of -100 on their side alone still counts
    // as peace.
    receiveEnvoy({599'999, 0, 0}, {30, -100});
    tap("议和");
    EXPECT_THAT(toasts(), ElementsAre("双方正处于和平状态！"));
    tapAndConfirm("宣战");
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));
    EXPECT_EQ(relations(), Relations(30, -100));

    us().钱 = 600'000;
    tap("宣战");
    EXPECT_EQ(question(), "您确定要向对方宣战吗?，这需要从府库支出60万铢用于准备！");
    tap("确定");
    // The cost of war is spent, not paid to the enemy; the million for peace below does reach his
    // treasury.
    EXPECT_EQ(us().钱 + them().钱, 0);
    EXPECT_THAT(screen(), AllOf(HasSubstr("我方对刘表关系\r\n-100"), HasSubstr("刘表使臣：哼，战场上见！")));
    for (const char* act : {"宣战", "交易", "给予", "索取"}) {
        tap(act);
        EXPECT_THAT(toasts(), ElementsAre("双方正处于战争状态！")) << act;
    }

    us().钱 = 999'999;
    tapAndConfirm("议和");
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));
    us().钱 = 1'000'000;
    tapAndConfirm("议和");
    EXPECT_THAT(toasts(), ElementsAre("议和成功！府库支出100万铢！"));
    EXPECT_EQ(relations(), Relations(0, 0));
    EXPECT_EQ(us().钱, 0);
    EXPECT_EQ(them().钱, 1'000'000);
}

TEST_F(Diplomacy, TheScreensBeneathShowWhatTheAudienceChanged) {
    them().势力名称 = "楚";
    tap("外交");
    us().钱 = 700'000;
    tapAndConfirm("楚");
    tapAndConfirm("宣战");
    EXPECT_EQ(relations(), Relations(-100, -100));
    // Only the greeting follows a renaming.
    EXPECT_TRUE(sees("楚使臣：请问有何事需要商谈？\r\n刘表使臣：哼"));
    back();
    tap("确定");
    EXPECT_THAT(rows(), Contains(AllOf(StartsWith("楚"), HasSubstr("-100 | 交战"))));
    back();
    // 700,000 less 5000 for the audience and 600,000 for the war leaves 95,000, so this screen was
    // refreshed as well.
    EXPECT_TRUE(sees("钱:95000铢"));
}

TEST_F(Diplomacy, BuyingPaysTheSellerButLeavesHisStores) {
    // Grain costs 2 and iron 5. The first purchase takes 399,998 + 600,000 = 999,998, too little
    // to improve relations, and leaves 999,999, one coin short of the second.
    receiveEnvoy({1'999'997, 0, 0}, {10, 20});
    tapAndConfirm("交易");
    offer("199999", "120000");
    tapAndConfirm("买入");
    EXPECT_EQ(relations(), Relations(10, 20));

    offer("200000", "120000");
    tapAndConfirm("买入");
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));
    ++us().钱;
    tap("买入");
    EXPECT_EQ(question(), "您确定要从对方势力买入这批物资吗？您需要从府库支出1000000铢！");
    tap("确定");
    // The seller started with empty stores and still delivers; his stock is neither required nor
    // reduced.
    EXPECT_EQ(stocksOf(us()), (Stocks{0, 399'999, 240'000}));
    EXPECT_EQ(stocksOf(them()), (Stocks{1'999'998, 0, 0}));
    EXPECT_EQ(relations(), Relations(11, 21));
}

TEST_F(Diplomacy, SellingStocksTheBuyerButLeavesHisMoney) {
    receiveEnvoy({0, 700'000, 100'000});
    tapAndConfirm("交易");
    // Each pair exceeds one of the two stocks by a single unit, so both goods have to be checked.
    for (const auto& [grain, iron] : {std::pair("700001", "1"), std::pair("1", "100001")}) {
        offer(grain, iron);
        tapAndConfirm("卖出");
        EXPECT_THAT(toasts(), ElementsAre("府库物资不足！"));
    }
    offer("700000", "100000");
    tapAndConfirm("卖出");
    // The buyer had no money, yet the full million arrives and his balance stays at 0. A deal of
    // this size also improves relations by one.
    EXPECT_EQ(stocksOf(us()), (Stocks{1'000'000, 0, 0}));
    EXPECT_EQ(stocksOf(them()), (Stocks{0, 700'000, 100'000}));
    EXPECT_EQ(relations(), Relations(1, 1));
}

TEST_F(Diplomacy, BlankOrNegativeGoodsCountAsNone) {
    receiveEnvoy({5, 5, 5});
    tapAndConfirm("交易");
    offer("", "-9");
    tapAndConfirm("买入");
    // Both entries count as 0, so the deal goes through without moving anything, and the field
    // shows the number that was used.
    EXPECT_THAT(toasts(), ElementsAre("买入物资成功！"));
    EXPECT_EQ(ShiLiManager::Instance->外交交易_粮食输入框.text(), "0");
    EXPECT_EQ(stocksOf(us()), (Stocks{5, 5, 5}));
}

TEST_F(Diplomacy, APriceTooGreatToReckonIsRefused) {
    constexpr Amount kMost = std::numeric_limits<Amount>::max();
    receiveEnvoy({kMost, kMost, kMost});
    tapAndConfirm("交易");
    // The amount itself fits, but at 5 coins each it comes to 2 x 10^19, beyond a signed 64-bit
    // number. A wrapped price could look affordable to the full treasury.
    offer("1", "4000000000000000000");
    tap("买入");
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));
    tap("卖出");
    EXPECT_THAT(toasts(), ElementsAre("府库物资不足！"));
    // Twenty digits do not fit the number type at all, which gives a different message from a
    // price that is too high.
    offer("99999999999999999999", "1");
    tap("买入");
    EXPECT_THAT(toasts(), ElementsAre("请输入有效数额！"));
    EXPECT_EQ(stocksOf(us()), (Stocks{kMost, kMost, kMost}));
}

TEST_F(Diplomacy, OnlyAGiftOfAMillionDeepensRelations) {
    // The two accepted gifts, 999,999 and 1,000,000, use up the treasury exactly. Relations rise
    // once, from 100 to 101, so 100 is no ceiling.
    receiveEnvoy({1'999'999, 0, 0}, {100, 100});
    tapAndConfirm("给予");
    EXPECT_THAT(answerTo("给予", "0"), ElementsAre("请输入有效数额！"));
    EXPECT_THAT(answerTo("给予", "2000000"), ElementsAre("府库钱财不足！"));
    EXPECT_THAT(answerTo("给予", "999999"), ElementsAre("给予成功！"));
    EXPECT_THAT(answerTo("给予", "1000000"), ElementsAre("给予成功，双方关系加深了！"));
    EXPECT_EQ(us().钱, 0);
    EXPECT_EQ(them().钱, 1'999'999);
    EXPECT_EQ(relations(), Relations(101, 101));
}

TEST_F(Diplomacy, ADemandOffendsWhetherOrNotItIsMet) {
    receiveEnvoy({0, 0, 0}, {120, 90});
    them().钱 = 100'000;
    tapAndConfirm("索取");
    EXPECT_THAT(answerTo("索取", ""), ElementsAre("请输入有效数额！"));
    EXPECT_THAT(answerTo("索取", "100001"), ElementsAre("不可超过10万铢！"));

    // A draw of 1 refuses and 0 consents. Each of the three demands costs both sides 5 points: 120
    // and 90 fall to 115 and 85, 110 and 80, then 105 and 75.
    draws.next(0, 1, {1, 0, 0});
    EXPECT_THAT(answerTo("索取", "100000"), ElementsAre("索取失败，双方关系恶化了！"));
    EXPECT_THAT(answerTo("索取", "100000"), ElementsAre("索取成功，双方关系恶化了！"));
    // Willing, but with nothing left to give.
    EXPECT_THAT(answerTo("索取", "1"), ElementsAre("索取失败，双方关系恶化了！"));
    // Their 75 is now under the required 80, so this demand is turned away without a further loss;
    // the third was still heard at exactly 80.
    EXPECT_THAT(answerTo("索取", "1"), ElementsAre("双方关系皆需达到80！"));
    EXPECT_EQ(relations(), Relations(105, 75));
    EXPECT_EQ(us().钱, 100'000);
    EXPECT_EQ(them().钱, 0);
}

} // namespace
