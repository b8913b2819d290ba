/*
 * Drives the two banks and the farmland loan through their screens, and calls their daily steps
 * directly where only the date or a random draw matters. Deposits made on screen and those put
 * straight into a bank's list are the same records, which the maturity check marks or pays out and
 * the risk step may shrink. The loan tests watch the player's money, the household's farmland and
 * the manager's debt together, because the last repayment changes all three.
 */
#include "support/GameTest.h"

#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"

namespace {

BaiYeManager& trades() {
    return *BaiYeManager::Instance;
}

class Banks : public GameTest {
protected:
    void SetUp() override { startGame(); }

    void enterBank(std::string_view name) {
        backOut();
        tap("百业");
        tap("钱庄");
        tap(name);
    }

    void deposit(std::string amount) {
        // The form stays open after a refusal, so a second deposit may find no button that opens
        // it.
        if (canTap("存款"))
            tap("存款");
        type(std::move(amount));
        tapAndConfirm("存入");
    }

    // A term is one year, so one month and day serve both dates: a deposit due on 17 March 202 was
    // made on 17 March 201.
    static 钱庄属性 maturing(int number, Amount amount, int year, int month, int day) {
        return {number, amount, year - 1, month, day, year, false};
    }

    void checkOn(int year, int month, int day) {
        TimeManager& time = *TimeManager::Instance;
        std::tie(time.年, time.月, time.日) = std::tuple(year, month, day);
        run(&BaiYeManager::判断存款到期);
    }
};

TEST_F(Banks, ChargeTheirFeeAndShareOneRunOfNumbers) {
    // 3100 covers 1000 with the fee of 100 and then 2000 without a fee, which leaves exactly 0.
    player().钱 = 3100;
    enterBank("系统钱庄");
    tap("存款");
    type("1000");
    tap("存入");
    EXPECT_EQ(question(), "您需支出钱1100铢，包含管理费*100在内。");
    tap("确定");
    EXPECT_THAT(toasts(), ElementsAre("恭喜您存入成功！并支付管理费*100铢！"));
    EXPECT_THAT(rows(), ElementsAre("1 | 1000 | 公元201年\r\n9月1日 | 公元202年\r\n9月1日 | 未到期"));
    EXPECT_EQ(trades().系统钱庄_存入输入框.text(), "");

    enterBank("商业钱庄");
    deposit("2000");
    EXPECT_THAT(toasts(), ElementsAre("恭喜您存入成功！！"));
    EXPECT_THAT(rows(), ElementsAre(StartsWith("2 | 2000 | ")));
    EXPECT_EQ(player().钱, 0);
}

TEST_F(Banks, RefuseWhatIsTooSmallTooDearOrOutOfRange) {
    player().钱 = 1099;
    enterBank("系统钱庄");
    deposit("1000");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足1100铢！"));
    player().钱 = 5;
    deposit("999");
    EXPECT_THAT(toasts(), ElementsAre("每次存款至少存入1000铢！"));
    // The third entry fits 64 bits by itself, but with the fee of 100 it passes
    // 9223372036854775807 by one. The fourth does not fit at all.
    for (const char* entry : {"", "0", "9223372036854775708", "99999999999999999999"}) {
        type(entry);
        tap("存入");
        EXPECT_THAT(toasts(), ElementsAre("请输入存款金额！")) << entry;
    }
    EXPECT_EQ(player().钱, 5);
    EXPECT_THAT(trades().系统钱庄存款列表, IsEmpty());
}

TEST_F(Banks, PayInterestOnlyOnAMaturedDepositAndAtTheirOwnRate) {
    player().钱 = 0;
    // Interest is cut to whole coins: 10,399 × 0.005 = 51.995 pays 51, and 10,049 × 0.02 = 200.98
    // at the other bank pays 200. The second deposit is a day short and earns nothing.
    trades().系统钱庄存款列表 = {maturing(1, 10'399, 202, 3, 17), maturing(2, 5000, 202, 3, 18)};
    trades().商业钱庄存款列表 = {maturing(3, 10'049, 202, 3, 17)};
    checkOn(202, 3, 17);
    EXPECT_THAT(log(), HasSubstr("您在商业钱庄中序号为3的存款已到期，现在可以取出了！"));

    enterBank("系统钱庄");
    tap("已到期");
    EXPECT_TRUE(sees("存款额\r\n钱:10399铢\n存款状态:已到期"));
    tap("取出");
    EXPECT_THAT(toasts(), ElementsAre("您成功取出存款，本钱及利息一共获得钱*10450铢！"));
    tap("未到期");
    tap("取出");
    EXPECT_THAT(log(), HasSubstr("您成功取出存款，由于未到期所以无法获得利息，只取出本钱*5000铢！"));
    EXPECT_THAT(rows(), IsEmpty());

    enterBank("商业钱庄");
    tap("已到期");
    tap("取出");
    EXPECT_EQ(player().钱, 10'450 + 5000 + 10'249);
}

TEST_F(Banks, PayOutEveryMaturedDepositOnTheFirstOfAMonth) {
    player().钱 = 0;
    trades().系统钱庄存款列表 = {maturing(1, 1000, 202, 2, 17), maturing(2, 2000, 202, 3, 1),
                                 maturing(3, 4000, 203, 3, 1)};
    trades().商业钱庄存款列表 = {maturing(4, 10'000, 202, 3, 1)};
    // Number 1 falls due on this day but is not paid yet. It waits for 1 March, when number 2
    // falls due and is paid at once.
    checkOn(202, 2, 17);
    checkOn(202, 2, 28);
    EXPECT_EQ(player().钱, 0);
    checkOn(202, 3, 1);
    EXPECT_EQ(player().钱, 1005 + 2010 + 10'200);
    EXPECT_THAT(log(), HasSubstr("您在系统钱庄中序号为2到期存款已被自动取出！\r\n"
                                 "您成功取出存款，本钱及利息一共获得钱*2010铢！"));
    EXPECT_THAT(trades().系统钱庄存款列表, ElementsAre(testing::Field(&钱庄属性::序号, 3)));
    EXPECT_THAT(trades().商业钱庄存款列表, IsEmpty());
}

TEST_F(Banks, ReckonInterestInDoublePrecision) {
    player().钱 = 0;
    // 16,777,399 × 0.005 = 83,886.995 and 16,777,299 × 0.02 = 335,545.98. Past 2^24 single precision keeps
    // only even amounts, 16,777,400 and 16,777,300, and would pay 83,887 and 335,546.
    trades().系统钱庄存款列表 = {maturing(1, 16'777'399, 202, 3, 1)};
    trades().商业钱庄存款列表 = {maturing(2, 16'777'299, 202, 3, 1)};
    checkOn(202, 3, 1);
    EXPECT_THAT(log(), AllOf(HasSubstr("一共获得钱*16861285铢！"), HasSubstr("一共获得钱*17112844铢！")));
    EXPECT_EQ(player().钱, 16'861'285 + 17'112'844);
}

TEST_F(Banks, OnlyLargeUnmaturedCommercialDepositsAreAtRisk) {
    auto& deposits = trades().商业钱庄存款列表;
    deposits = {maturing(1, 79'999, 202, 9, 1), maturing(2, 90'000, 202, 9, 1),
                maturing(3, 90'000, 202, 9, 1), maturing(4, 80'000, 202, 9, 1)};
    deposits[1].是否可取 = true;
    // Only numbers 3 and 4 draw, in list order: 12 spares the first and 0 costs the second 2%,
    // 1600 of 80,000. A draw spent on number 1 would shift the loss to number 3.
    draws.next(0, 12, {12, 0});
    run(&BaiYeManager::商业钱庄亏损判断);
    EXPECT_THAT(prompts(), ElementsAre("您在商业钱庄中的4号存款因风险损失了1600铢！"));
    EXPECT_THAT(log(), HasSubstr(prompts().at(0)));
    EXPECT_EQ(deposits[3].存款额, 78'400);
}

TEST_F(Banks, ADepositIsStillAtRiskOnTheMorningItMatures) {
    // The loss comes first and the interest is reckoned on what is left: 100,000 - 2000 = 98,000,
    // and 2% of that, 1960, makes 99,960.
    trades().商业钱庄存款列表 = {maturing(1, 100'000, 201, 10, 1)};
    draws.always(0, 12, 0);
    dawn(10, 1);
    EXPECT_THAT(log(), HasSubstr("本钱及利息一共获得钱*99960铢！"));
}

class Loans : public GameTest {
protected:
    void SetUp() override {
        startGame();
        player().钱 = 0;
        household().我的家族_农田 = 12;
        tap("百业");
        tap("借款");
        tap("抵押借款");
    }

    void submit(std::string_view button, std::string entry) {
        type(std::move(entry));
        tapAndConfirm(button);
    }
};

TEST_F(Loans, HoldTheFarmlandUntilTheLastPartIsRepaid) {
    type("10");
    tap("借款");
    EXPECT_EQ(question(),
              "您确定要借款吗？这将抵押10亩农田，可借15000铢！还款天数为365天，本息共应还18000铢！");
    tap("确定");
    EXPECT_EQ(player().钱, 15'000);
    tap("借款");
    EXPECT_THAT(toasts(), ElementsAre("您还有欠款未还清！无法继续借款"));
    back();
    EXPECT_TRUE(sees("待还欠款:18000铢\n已抵押农田:10亩\n剩余还款天数:365天"));

    tap("偿还欠款");
    // The debt is compared before the purse: 18001 exceeds both, yet the answer names the debt.
    // Paying 15,000 leaves 3000 owed and all ten mu still pledged.
    for (const auto& [entry, answer] : {std::pair("", "请输入有效数值！"),
                                        {"18001", "您没有这么多的欠款！"},
                                        {"15001", "您的钱不足！"},
                                        {"15000", "还款成功！"}}) {
        submit("还款", entry);
        EXPECT_THAT(toasts(), ElementsAre(answer));
    }
    EXPECT_EQ(household().我的家族_农田, 2);

    player().钱 += 3000;
    submit("还款", "3000");
    EXPECT_EQ(player().钱, 0);
    EXPECT_EQ(household().我的家族_农田, 12);
    EXPECT_THAT(log(), HasSubstr("由于您还清了所有欠款，抵押的农田已经归还！"));
    tap("还款");
    EXPECT_THAT(toasts(), ElementsAre("您没有欠款,无需还款！"));
    back();
    EXPECT_TRUE(sees("待还欠款:0铢\n已抵押农田:0亩\n剩余还款天数:0天"));
}

TEST_F(Loans, ReckonTheDebtInSinglePrecision) {
    household().我的家族_农田 = 44'741;
    // 44,741 mu lend 67,111,500, held in single precision as 67,111,504 (steps of 8 past 2^26). A fifth of it
    // is 13,422,301, and the sum, 80,533,805, rounds to 80,533,808. Whole numbers or double: 80,533,800.
    type("44741");
    tap("借款");
    EXPECT_THAT(question(), HasSubstr("可借67111500铢！还款天数为365天，本息共应还80533808铢！"));
    tap("确定");
    EXPECT_EQ(trades().借款剩余还款钱数, 80'533'808);
    // Single precision touches only the debt. The principal reaches the player in whole coins,
    // 44,741 × 1500.
    EXPECT_EQ(player().钱, 67'111'500);
}

TEST_F(Loans, NeedEnoughIdleFarmlandAndSumsInRange) {
    household().我的家族_农田状态 = FarmlandUse::Leased;
    // 13 is more than the 12 owned, and the leased state is reported only once the area suffices.
    submit("借款", "13");
    EXPECT_THAT(toasts(), ElementsAre("您的农田不足！"));
    submit("借款", "12");
    EXPECT_THAT(toasts(), ElementsAre("农田需处于闲置状态！"));

    household().我的家族_农田状态 = FarmlandUse::Undecided;
    // With more land than either large entry asks for, the area check passes and only the range of
    // the sums can refuse.
    household().我的家族_农田 = 9'000'000'000'000'000;
    // The first overflows the principal, the second only the debt.
    for (const char* entry : {"7000000000000000", "6000000000000000", "0"}) {
        type(entry);
        tap("借款");
        EXPECT_THAT(toasts(), ElementsAre("请输入有效数值！")) << entry;
    }
    EXPECT_EQ(player().钱, 0);
    EXPECT_FALSE(trades().hasLoan());
}

TEST_F(Loans, WarnOnceAndForfeitTheFarmlandTheDayAfterTheTerm) {
    submit("借款", "10");
    backOut();
    // The first day goes through the whole daily round and the others call the loan step alone. If
    // the round left that step out, both messages would come a day late.
    passDays(1);
    std::map<int, std::string> news;
    // Day 356 begins with 365 - 355 = 10 days left and day 366 with none. The loop runs on to 370
    // to show that neither message repeats.
    for (int day = 2; day <= 370; ++day) {
        run(&BaiYeManager::借款判断计算);
        for (const std::string& prompt : prompts())
            news[day] += prompt;
    }
    EXPECT_THAT(news, ElementsAre(testing::Pair(356, "您有一笔欠款待还清，还剩下最后10天！"),
                                  testing::Pair(366, "由于您到期未还清欠款，您的抵押农田已被没收！")));
    EXPECT_EQ(household().我的家族_农田, 2);
    EXPECT_EQ(trades().借款抵押农田数, 0);
    EXPECT_EQ(player().钱, 15'000);
}

} // namespace
