/*
 * Plays the hospital, the arena and the trading places behind the trades screen, mostly at the
 * point where a payment just succeeds or just fails. The fixtures open the screen and leave the
 * purse and values to be set directly, so that a price is met exactly or missed by one. The arena
 * depends on the month, on entries left and on pinned opponents, while the markets move goods
 * between the household or the realm's treasury and its stores. Refusals are checked by their
 * toast, and often by what stayed unchanged.
 */
#include "support/GameTest.h"

#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"

namespace {

class Hospital : public GameTest {
protected:
    void SetUp() override {
        startGame();
        tap("百业");
        tap("医馆");
    }
};

TEST_F(Hospital, ChargesInFullHoweverLittleIsHealed) {
    player().健康值 = 48;
    // One short of what the three treatments cost together, so the last is refused. Health has
    // gone 48 + 1 + 50 = 99 by then.
    player().钱 = 1509;
    tap("针灸");
    tap("汤药");
    EXPECT_THAT(toasts(), ElementsAre("您增加了50点健康，花费钱*500铢！"));
    tap("名医诊治");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足！"));
    EXPECT_EQ(player().健康值, 99);

    // The missing coin makes up the exact price. Only one point of health is left to gain, yet the
    // purse goes down to 0.
    ++player().钱;
    tap("名医诊治");
    EXPECT_EQ(player().健康值, 100);
    EXPECT_EQ(player().钱, 0);
    // Full health is noticed before the empty purse, so the toast speaks of health and not of
    // money.
    tap("针灸");
    EXPECT_THAT(toasts(), ElementsAre("您的健康状况良好，无需治疗！"));
}

TEST_F(Hospital, TreatsTheWeakForAWatchedVideo) {
    // 61 is turned away and 60 is still admitted. A skipped video then leaves health as it was.
    player().健康值 = 61;
    tap("义诊");
    EXPECT_THAT(toasts(), ElementsAre("您的健康值未低于60点！"));
    player().健康值 = 60;
    tap("义诊");
    skipVideo();
    EXPECT_EQ(player().健康值, 60);

    player().健康值 = 30;
    tap("义诊");
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("观看完毕，健康值+50！"));
    EXPECT_EQ(player().健康值, 80);
}

class Arena : public GameTest {
protected:
    void SetUp() override {
        startGame();
        dawn(6, 1);
        dismissNotices();
        // The fee and the required strength are both met exactly, so one less of either is
        // refused.
        player().钱 = 50;
        player().武力值 = 30;
        player().名望值 = 0;
        // Every opponent has strength 30, the same as the player, and a tie counts as a win.
        draws.always(25, 32, 30);
        tap("百业");
        tap("擂台");
    }

    // Wins the bouts, closes each notice and declines the offer to leave with the pool. It suits
    // the first four bouts only: the fifth win pays out at once and makes no such offer.
    void winAndGoOn(int bouts) {
        for (int bout = 0; bout < bouts; ++bout) {
            tap("比武");
            tap("知道了");
            tap("取消");
        }
    }
};

TEST_F(Arena, AdmitsTheStrongOnceEachJune) {
    // Tries to enter and returns the first toast, which names the first condition that failed.
    const auto answer = [this] {
        tapAndConfirm("参赛");
        return toasts().at(0);
    };
    // Month, strength and money are all wrong at first and are put right one by one, so the
    // answers show the order in which they are checked.
    TimeManager::Instance->月 = 7;
    player().武力值 = 29;
    player().钱 = 49;
    EXPECT_EQ(answer(), "擂台只有6月开放！");
    TimeManager::Instance->月 = 6;
    EXPECT_EQ(answer(), "武力值需达到30点方可参与比武！");
    player().武力值 = 30;
    EXPECT_EQ(answer(), "您的钱不足！");
    player().钱 = 50;
    run(&BaiYeManager::恢复比武次数); // Entries do not add up.
    EXPECT_EQ(answer(), "参与成功，现在开始与第一位对手比拼！");
    // The screen cannot be left by going back while a contest is on.
    EXPECT_FALSE(back());

    winAndGoOn(1);
    // Giving up after a win forfeits the pool of 80, so the purse stays at 0. The next refusal
    // names the used entry and not the missing fee, so entries are checked before money.
    tapAndConfirm("放弃比赛");
    EXPECT_EQ(player().钱, 0);
    EXPECT_EQ(answer(), "每年6月仅可参与一次！");

    backOut();
    dawn(7, 1);
    EXPECT_EQ(BaiYeManager::Instance->擂台比武次数, 0);
}

TEST_F(Arena, FiveWinsPayTheDoubledPoolAndFame) {
    tap("参赛");
    EXPECT_EQ(question(), "您需武力值达到30点，并花费钱50铢方可参与比武！");
    tap("确定");
    EXPECT_TRUE(sees("第1场比武") && sees("奖池:0铢") && sees("对方武力值:30"));
    // The first win puts 80 in the pool and each of the next three doubles it. The fifth pays the
    // 640 without doubling it again.
    for (const int pool : {80, 160, 320, 640}) {
        winAndGoOn(1);
        EXPECT_TRUE(sees(join("奖池:", pool, "铢")));
    }
    tap("比武");
    EXPECT_THAT(prompts(),
                ElementsAre("恭喜您获得了本场比武的最终胜利！您获得了奖池中的所有钱财640铢且名望值+1点！"));
    // The fee emptied the purse of its 50, so it holds the prize and nothing else.
    EXPECT_EQ(player().钱, 640);
    EXPECT_EQ(player().名望值, 1);
    dismissNotices();
    EXPECT_TRUE(canTap("参赛"));
}

TEST_F(Arena, ThePoolIsTakenByLeavingAndLostByDefeat) {
    tapAndConfirm("参赛");
    winAndGoOn(1);
    tap("比武");
    tap("知道了");
    // Two wins make a pool of 160, and confirming the offer to leave pays it out.
    EXPECT_THAT(question(), StartsWith("您如果现在退出比武可获得奖励160铢，"));
    tap("确定");
    EXPECT_EQ(player().钱, 160);

    // Grants another entry within the same June, which the rules would otherwise refuse.
    run(&BaiYeManager::恢复比武次数);
    tapAndConfirm("参赛");
    EXPECT_TRUE(sees("第1场比武") && sees("奖池:0铢"));
    winAndGoOn(3);
    // The fourth opponent was already drawn at 30 and is still beaten. The new draw of 31 belongs
    // to the fifth, who is stronger than the player's 30.
    draws.always(25, 32, 31);
    winAndGoOn(1);
    tap("比武");
    EXPECT_THAT(prompts(), ElementsAre("您最终被对手击败了！"));
    // 160 less the second fee of 50. The pool built by four wins is lost with the last bout.
    EXPECT_EQ(player().钱, 110);
    dismissNotices();
    EXPECT_TRUE(canTap("参赛"));
}

class Markets : public GameTest {
protected:
    void SetUp() override {
        startGame(kFounder);
        tap("百业");
    }

    /// The answer to one trade. The button is named by its unit price and by what stands beside it.
    std::string trade(std::string_view place, std::string_view beside, std::string_view price,
                      std::string quantity) {
        // Starts from the trades screen and goes back to it, so calls can follow one another. The
        // toast is read before leaving the place.
        tap(place);
        type(std::move(quantity));
        tapBeside(beside, price);
        std::string answer = toasts().at(0);
        back();
        return answer;
    }
};

TEST_F(Markets, EveryTradeTakesExactlyItsPrice) {
    JiaZuManager& home = household();
    势力属性& realm = *playerFaction();
    // The references are bound to the live household and realm, so a case sets the game's own
    // stores and reads them back. Each one trades ten units, for instance 10 horses sold at 270
    // for 2,700.
    const struct {
        const char *place, *beside, *price;
        Amount& pays;
        Amount paid;
        Amount& gets;
        Amount got;
        const char *shortfall, *success;
    } cases[]{
        // clang-format off
        {"农庄", "家族资产", "每斤2铢", home.我的家族_钱财, 20, home.我的家族_粮食, 10, "家族资产钱财不足20铢！", "购买粮食成功，家族资产支出钱20铢！"},
        {"农庄", "家族资产", "每斤1铢", home.我的家族_粮食, 10, home.我的家族_钱财, 10, "家族资产粮食斤数不足！", "卖出粮食成功！"},
        {"农庄", "势力府库", "每斤2铢", realm.钱, 20, realm.粮, 10, "势力府库钱财不足20铢！", "购买粮食成功，势力府库支出钱20铢！"},
        {"农庄", "势力府库", "每斤1铢", realm.粮, 10, realm.钱, 10, "府库粮食斤数不足！", "卖出粮食成功！"},
        {"矿场", "家族资产", "每斤5铢", home.我的家族_钱财, 50, home.我的家族_铁, 10, "家族资产钱财不足50铢！", "购买铁成功，家族资产支出钱50铢！"},
        {"矿场", "家族资产", "每斤3铢", home.我的家族_铁, 10, home.我的家族_钱财, 30, "家族资产铁斤数不足！", "卖出铁成功！"},
        {"矿场", "势力府库", "每斤5铢", realm.钱, 50, realm.铁, 10, "势力府库钱财不足50铢！", "购买铁成功，势力府库支出钱50铢！"},
        {"矿场", "势力府库", "每斤3铢", realm.铁, 10, realm.钱, 30, "府库铁斤数不足！", "卖出铁成功！"},
        {"马场", "买入", "每匹300铢", realm.钱, 3000, realm.战马, 10, "势力府库钱财不足3000铢！", "购买马匹成功，势力府库支出钱3000铢！"},
        {"马场", "卖出", "每匹270铢", realm.战马, 10, realm.钱, 2700, "势力拥有马匹数不足！", "卖出马匹成功！"},
        {"铁匠铺", "战刀", "每把1斤铁", realm.铁, 10, realm.战刀, 10, "势力府库铁不足10斤！", "打造战刀成功，势力府库消耗铁10斤！"},
        {"铁匠铺", "盔甲", "每副5斤铁", realm.铁, 50, realm.盔甲, 10, "势力府库铁不足50斤！", "打造盔甲成功，势力府库消耗铁50斤！"},
        {"铁匠铺", "战弓", "每张10铢", realm.钱, 100, realm.战弓, 10, "势力府库钱财不足100铢！", "购买战弓成功，势力府库钱财支出100铢！"},
        {"铁匠铺", "攻城车", "每辆2000铢", realm.钱, 20'000, realm.攻城车, 10, "势力府库钱财不足20000铢！", "购买攻城车成功，势力府库钱财支出20000铢！"},
        {"铁匠铺", "抛石机", "每架3000铢", realm.钱, 30'000, realm.抛石机, 10, "势力府库钱财不足30000铢！", "购买抛石机成功，势力府库钱财支出30000铢！"},
        {"船屯", "购买", "每艘5000铢", realm.钱, 50'000, realm.战船, 10, "势力府库钱财不足50000铢！", "购买战船成功，势力府库支出钱50000铢！"},
        // clang-format on
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.success);
        each.pays = each.paid - 1;
        // A store that is not empty shows that the goods are added to it and do not replace it.
        each.gets = 7;
        EXPECT_EQ(trade(each.place, each.beside, each.price, "10"), each.shortfall);
        // Adds the one that was missing. This reaches the exact price only if the refused trade
        // took nothing, so the 0 below checks that too.
        ++each.pays;
        EXPECT_EQ(trade(each.place, each.beside, each.price, "10"), each.success);
        EXPECT_EQ(each.pays, 0);
        EXPECT_EQ(each.gets, 7 + each.got);
    }
}

TEST_F(Markets, OnlyARulerMaySpendTheTreasury) {
    for (const Identity identity : {Identity::Commoner, Identity::Official}) {
        player().身份体系 = identity;
        // The quantity is left empty on purpose: the rank is checked first. The emperor below
        // passes that check and is stopped by the quantity instead.
        EXPECT_EQ(trade("农庄", "势力府库", "卖出", ""), "您的身份不是诸侯或皇帝！");
        EXPECT_EQ(trade("农庄", "家族资产", "卖出", "1"), "卖出粮食成功！");
    }
    player().身份体系 = Identity::Emperor;
    EXPECT_EQ(trade("农庄", "势力府库", "卖出", ""), "请输入有效数额！");
}

TEST_F(Markets, RefuseAQuantityWhoseTotalOverflows) {
    势力属性& realm = *playerFaction();
    realm.钱 = 1000;
    realm.战船 = 0;
    realm.战马 = 100'000'000'000'000'000;
    // 3,689,348,814,741,910 ships at 5,000 cost 1,616 less than 2^64. Wrapped to a signed 64-bit
    // number the total would be −1,616, a price that any purse could pay.
    EXPECT_EQ(trade("船屯", "购买", "购买", "3689348814741910"), "请输入有效数量！");
    // All the horses are in stock, so the refusal is due to the proceeds: 10^17 × 270 = 2.7 ×
    // 10^19 is more than 64 bits can hold.
    EXPECT_EQ(trade("马场", "卖出", "卖出", join(realm.战马)), "请输入有效数额！");
    EXPECT_EQ(realm.钱, 1000);
    EXPECT_EQ(realm.战船, 0);
    EXPECT_EQ(realm.战马, 100'000'000'000'000'000);
}

} // namespace
