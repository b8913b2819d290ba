/*
 * Builds the loan popup with its two nested popups, one for pledging farmland and one for
 * repaying. Amounts, dates and the state of the loan live in BaiYeManager, the land itself in the
 * household's JiaZuManager. The panels quote and display; borrowing and repaying are done by the
 * manager methods bound to the buttons.
 */
#include "Scene/Household/Trades.h"

#include "Household/BaiYeManager.h"
#include "Household/BaiYeManager/Loans.h"
#include "Household/JiaZuManager.h"
#include "Scene/Common.h"

namespace scene {
namespace {

std::string farmland() {
    // Land counts as free to pledge while its use for the year is undecided; land under
    // cultivation or lease is shown in red as unavailable.
    const bool idle = household().我的家族_农田状态 == FarmlandUse::Undecided;
    return join("家族农田:", household().我的家族_农田, "亩\r\n农田状态:",
                idle ? "闲置，可抵押" : "<color=red>使用中，不可抵押</color>");
}

Element borrowing(BaiYeManager& trades) {
    const auto quote = [&trades] {
        // Text that gives no valid offer falls back to a default LoanOffer, so the quote still has
        // figures to print.
        const LoanOffer loan = loanAgainst(trades.借款_输入框.text()).value_or(LoanOffer{});
        return join("可借:", loan.principal, "铢\r\n本息应还:", loan.debt, "铢");
    };
    return popup(trades.借款_借款界面, "抵押借款", onClose(&BaiYeManager::控制借款详情界面显示), {
        purse(Purse::Own),
        ledger(farmland),
        amountInput(trades.借款_输入框, "抵押农田亩数"),
        ledger(quote),
        actions({primary("借款", &BaiYeManager::借款)}),
    });
}

Element repaying(BaiYeManager& trades) {
    return popup(trades.借款_还款界面, "偿还欠款", onClose(&BaiYeManager::控制还款详情界面显示), {
        purse(Purse::Own),
        ledger(lineOf(trades.借款_借款额显示, 0)),
        amountInput(trades.还款_输入框, "还款金额"),
        note("可分次偿还，还清之日归还农田。"),
        actions({primary("还款", &BaiYeManager::还款)}),
    });
}

} // namespace

Element loansPanel() {
    BaiYeManager& trades = *BaiYeManager::Instance;
    // The meter runs down with the days left: 45 of 90 days would show half. It appears only
    // during a loan, under the same test that turns the loan line red.
    return popup(trades.借款界面, "借款", onClose(&BaiYeManager::控制借款界面显示), {
        signboard("loan", join("抵押闲置农田，每亩可借", kLoanPerMu, "铢，利息", scaled(100, kLoanInterest), "%。",
                               kLoanDays, "天内未还清，农田没收。")),
        card({
            ledger(trades.借款_借款额显示).tonedBy([&trades] { return trades.hasLoan() ? Tone::Cinnabar : Tone::Ink; }),
            ledger(trades.借款_抵押农田数),
            ledger(trades.借款_还款日期显示),
            meter([&trades] { return static_cast<float>(trades.借款剩余还款天数) / kLoanDays; })
                .shownWhen([&trades] { return trades.hasLoan(); }),
        }).gap(Space::Tight),
        purse(Purse::Own),
        actions({
            button("偿还欠款", &BaiYeManager::控制还款详情界面显示),
            primary("抵押借款", &BaiYeManager::控制借款详情界面显示),
        }),
        borrowing(trades),
        repaying(trades),
    });
}

} // namespace scene
