/*
 * Builds the bank popup: an offer for each of two banks, the sheet each offer leads to, and one
 * detail popup shared by their deposits. The same builders serve both banks, because a BankTerms
 * carries the name, fee and interest along with pointers to the BaiYeManager members that hold
 * that bank's rows, input and popup. Texts that depend on typed or selected values are lambdas
 * that read the manager when called.
 */
#include "Scene/Household/Trades.h"

#include "Household/BaiYeManager/Banks.h"
#include "Scene/Common.h"

#include <sstream>

namespace scene {
namespace {

// A stream prints six significant digits by default, which hides binary rounding: 0.07 * 100 is
// slightly above 7 as a double, yet this gives "7%", while 0.125 gives "12.5%".
std::string percent(double share) {
    std::ostringstream digits;
    digits << share * 100 << '%';
    return digits.str();
}

// Any bank other than System gets the loss text, so a further Bank value would fall under it too.
std::string riskOf(const BankTerms& bank) {
    if (bank.bank == Bank::System)
        return "本钱万无一失。";
    return join(kLeastDepositAtRisk, "铢及以上的存款，到期前每月可能亏损", percent(kBankLossShare), "。");
}

Element bankOffer(std::string_view emblemName, const BankTerms& bank, Action open) {
    const std::string fee = bank.fee > 0 ? join("每笔管理费", bank.fee, "铢。") : "不收管理费。";
    return offer(emblemName, bank.name, join("年息", percent(bank.interest), "，", fee, "\r\n", riskOf(bank)), std::move(open));
}

Element depositPopup(const BankTerms& bank, const Action& toggle, Action deposit) {
    Input& amount = BaiYeManager::Instance->*bank.amountInput;
    const auto quote = [&bank, &amount] {
        // Without a valid charge the fee stands in for it, so the interest below is taken on 0.
        // With a fee of 10 and a charge of 1010, interest is worked out on 1000: the fee earns
        // none.
        const Amount charge = bank.chargeFor(amount.text()).value_or(bank.fee);
        return join("共需支出:", charge, "铢\r\n到期利息:", bank.interestOn(charge - bank.fee), "铢");
    };
    return popup(BaiYeManager::Instance->*bank.depositPanel, join("存入", bank.name), onClose(toggle), {
        purse(Purse::Own),
        amountInput(amount, join("存款金额，至少", kLeastDeposit, "铢")),
        ledger(quote),
        actions({primary("存入", std::move(deposit))}),
    });
}

// toggleDeposit serves both the button and the popup's close, so it is passed on uncopied; close
// and deposit are used once and moved.
Element bankSheet(Panel& panel, const BankTerms& bank, Action close, const Action& toggleDeposit, Action deposit) {
    return sheet(panel, bank.name, onClose(std::move(close)), {
        card({
            row({
                tile(join("年息:", percent(bank.interest))).tone(Tone::Jade),
                tile(join("管理费:", bank.fee, "铢")),
                tile("存期:一年"),
            }),
            note(riskOf(bank)).centered(),
        }).gap(Space::Tight),
        purse(Purse::Own),
        list(BaiYeManager::Instance->*bank.rows,
             {{"序号", 0.55F}, {"存款额", 1.2F}, {"存入", 1.2F}, {"到期", 1.2F}, {"状态", 0.8F}}, "暂无存款"),
        actions({primary("存款", toggleDeposit)}),
        depositPopup(bank, toggleDeposit, std::move(deposit)),
    });
}

Element depositDetail(BaiYeManager& trades) {
    const auto withdrawal = [&trades] {
        const Bank bank = trades.shownBank();
        // May be null while no deposit is selected; the caption then shows 0.
        const 钱庄属性* deposit = trades.selectedDeposit(bank);
        return join("取出\r\n可得", deposit ? termsOf(bank).payoutOf(*deposit) : 0, "铢");
    };
    return popup(trades.钱庄_存款详情界面, [&trades] { return join(trades.预操作存款号, "号存款"); },
                 onClose(&BaiYeManager::关闭存款详情界面), {
        well({tile(trades.钱庄_存款详情_存款额).tone(Tone::Bronze)}),
        ledger(trades.钱庄_存款详情_存款状态),
        note("到期前取出，只得本钱，不得利息。"),
        actions({primary(withdrawal, &BaiYeManager::钱庄_取出存款)}),
    });
}

} // namespace

Element banksPanel() {
    BaiYeManager& trades = *BaiYeManager::Instance;
    const BankTerms& system = termsOf(Bank::System);
    const BankTerms& commercial = termsOf(Bank::Commercial);
    return popup(trades.百业_钱庄界面, "钱庄", onClose(&BaiYeManager::控制钱庄界面显示), {
        signboard("bank", "存期一年。\r\n到期后每逢初一，本息自动送还。"),
        bankOffer("chest", system, &BaiYeManager::控制系统钱庄界面显示),
        bankOffer("coin", commercial, &BaiYeManager::控制商业钱庄界面显示),
        bankSheet(trades.钱庄_系统钱庄界面, system, &BaiYeManager::控制系统钱庄界面显示,
                  &BaiYeManager::控制系统钱庄_存入界面显示, &BaiYeManager::系统钱庄_存入),
        bankSheet(trades.钱庄_商业钱庄界面, commercial, &BaiYeManager::控制商业钱庄界面显示,
                  &BaiYeManager::控制商业钱庄_存入界面显示, &BaiYeManager::商业钱庄_存入),
        depositDetail(trades),
    });
}

} // namespace scene
