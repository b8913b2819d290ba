// What the household, the trades, the caravans and the market have in common.

#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/ChengJiuManager.h"
#include "support/GameTest.h"

namespace {

using Livelihood = GameTest;

// Lists the two household counters first, then the permitted caravan trips and the free draws; the
// expected 20, 5, 1, 1 in the tests below depends on this order.
std::array<int, 4> allowances() {
    return {household().互动点, household().培养点, MaoYiManager::Instance->贸易获批出行次数,
            ShopManager::Instance->免费抽奖次数};
}

void setAllowances(int count) {
    household().互动点 = household().培养点 = count;
    MaoYiManager::Instance->贸易获批出行次数 = ShopManager::Instance->免费抽奖次数 = count;
}

TEST_F(Livelihood, EachScreenPlaysItsMusicUntilItIsLeft) {
    startGame();
    for (const auto& [entry, piece] :
         {std::pair("家族", "family"), {"百业", "trades"}, {"贸易", "trade"}, {"集市", "action"}}) {
        tap(entry);
        EXPECT_EQ(phone().audio.music, piece);
        draws.next(0, 1, {0});
        back();
        EXPECT_EQ(phone().audio.music, "main") << entry;
    }
}

TEST_F(Livelihood, AllowancesAreRenewedEachMonthAndNeverAddUp) {
    startGame();
    setAllowances(0);
    // The last day of September begins no month, so counters used up to zero have to stay there.
    dawn(9, 30);
    EXPECT_THAT(allowances(), ElementsAre(0, 0, 0, 0));
    // Nothing is spent between the two months, so counters that added up would read 40, 10, 2, 2
    // on the first of November.
    for (const int month : {10, 11}) {
        dawn(month, 1);
        EXPECT_THAT(allowances(), ElementsAre(20, 5, 1, 1));
    }
}

TEST_F(Livelihood, ANewGameKeepsNothingOfTheLast) {
    startGame();
    JiaZuManager& home = household();
    BaiYeManager& trades = *BaiYeManager::Instance;
    MaoYiManager& trade = *MaoYiManager::Instance;
    // The pointers are grouped by type as well as by expected value, because an array deduced from
    // its elements can hold only one pointer type. These are Amount, the next two groups are int.
    const std::array emptied{&home.我的家族_铁, &home.我的家族_农田, &trades.借款抵押农田数,
                             &trades.借款剩余还款钱数};
    const std::array zeroed{
        &home.我的家族_管家,      &home.我的家族_仆役,  &home.我的家族_护卫,  &home.我的家族_农田托管,
        &trades.借款剩余还款天数, &trades.擂台比武次数, &trade.贸易影响_西域, &trade.贸易影响_塞北,
        &trade.贸易影响_南洋,     &trade.贸易影响_东洋, &trade.宝珠};
    const std::array restarted{&home.我的家族_房屋, &trades.存款序号基数, &trade.商队序号基数};
    // Three is neither of the expected starting values, 0 and 1, so a field the reset passes over
    // shows up in the Pointee checks.
    for (Amount* value : emptied)
        *value = 3;
    for (int* value : zeroed)
        *value = 3;
    for (int* value : restarted)
        *value = 3;
    // Zero would also hide a counter that is left alone, since a new game has to begin with a full
    // month's allowance.
    setAllowances(0);
    home.我的家族_农田状态 = FarmlandUse::Leased;
    trades.系统钱庄存款列表.resize(1);
    trades.商业钱庄存款列表.resize(1);
    trade.我的商队列表.resize(1);
    ChengJiuManager::record() = {.贸易成功次数 = 3, .财过万铢 = true};

    run(&PlayerData::初始化全部数据);

    EXPECT_THAT(emptied, testing::Each(testing::Pointee(0)));
    EXPECT_THAT(zeroed, testing::Each(testing::Pointee(0)));
    EXPECT_THAT(restarted, testing::Each(testing::Pointee(1)));
    EXPECT_THAT(allowances(), ElementsAre(20, 5, 1, 1));
    EXPECT_EQ(home.我的家族_农田状态, FarmlandUse::Undecided);
    EXPECT_THAT(trades.系统钱庄存款列表, IsEmpty());
    EXPECT_THAT(trades.商业钱庄存款列表, IsEmpty());
    EXPECT_THAT(trade.我的商队列表, IsEmpty());
    EXPECT_EQ(ChengJiuManager::record().贸易成功次数, 0);
    EXPECT_FALSE(ChengJiuManager::record().财过万铢);
}

} // namespace
