/*
 * Lends the player money against household farmland and takes it back in one or more payments. 借款
 * and 还款 only ask for confirmation; the methods they pass to `TiShiManager` read the input and run
 * the tests again, since both may have changed in the meantime. Pledged land leaves the
 * household's stock and comes back only once the debt is gone. 借款判断计算 counts the days down and
 * ends an overdue loan.
 */
#include "Household/BaiYeManager/Loans.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"

namespace {

constexpr std::string_view kStillInDebt = "您还有欠款未还清！无法继续借款";
constexpr std::string_view kNotInDebt = "您没有欠款,无需还款！";
constexpr std::string_view kNoAmount = "请输入有效数值！";

} // namespace

std::optional<LoanOffer> loanAgainst(std::string_view typedFarmland) {
    const auto farmland = parsePositive(typedFarmland);
    // An entry that is no amount yields no principal either, so the one test below also covers
    // `farmland`.
    const auto principal = checkedProduct(farmland, kLoanPerMu);
    if (!principal)
        return std::nullopt;
    const auto lent = static_cast<float>(*principal);
    // For 10 mu the principal is 15000 and the interest 3000, so the debt is 18000.
    const Amount debt = truncated(lent + lent * kLoanInterest);
    // `truncated` stops at the end of the range, so this is a debt that did not fit.
    if (debt == std::numeric_limits<Amount>::max())
        return std::nullopt;
    return LoanOffer{*farmland, *principal, debt};
}

void BaiYeManager::控制借款界面显示() {
    借款界面.toggle();
    if (借款界面.isShown())
        更新借款界面UI();
}

void BaiYeManager::更新借款界面UI() {
    借款_还款日期显示.setText(join("剩余还款天数:", 借款剩余还款天数, "天"));
    借款_借款额显示.setText(join("待还欠款:", 借款剩余还款钱数, "铢"));
    借款_抵押农田数.setText(join("已抵押农田:", 借款抵押农田数, "亩"));
}

void BaiYeManager::借款() const {
    if (hasLoan())
        return GameUIManager::弹出提示(kStillInDebt);
    const auto loan = loanAgainst(借款_输入框.text());
    if (!loan)
        return GameUIManager::弹出提示(kNoAmount);
    TiShiManager::打开提示(join("您确定要借款吗？这将抵押", loan->farmland, "亩农田，可借", loan->principal,
                                "铢！还款天数为", kLoanDays, "天，本息共应还", loan->debt, "铢！"),
                           &BaiYeManager::借款逻辑);
}

void BaiYeManager::借款逻辑() {
    if (hasLoan())
        return GameUIManager::弹出提示(kStillInDebt);
    const auto loan = loanAgainst(借款_输入框.text());
    if (!loan)
        return GameUIManager::弹出提示(kNoAmount);
    if (household().我的家族_农田 < loan->farmland)
        return GameUIManager::弹出提示("您的农田不足！");
    if (household().我的家族_农田状态 != FarmlandUse::Undecided)
        return GameUIManager::弹出提示("农田需处于闲置状态！");

    借款剩余还款天数 = kLoanDays;
    借款剩余还款钱数 = loan->debt;
    // The land is moved out of the stock, not just marked, so it can't be pledged a second time.
    lose(household().我的家族_农田, loan->farmland);
    gain(借款抵押农田数, loan->farmland);
    gain(player().钱, loan->principal);
    更新借款界面UI();
    GameUIManager::弹出提示("借款成功！");
}

void BaiYeManager::还款() const {
    if (!hasLoan())
        return GameUIManager::弹出提示(kNotInDebt);
    TiShiManager::打开提示("您确定要还款吗？", &BaiYeManager::还款逻辑);
}

void BaiYeManager::还款逻辑() {
    if (!hasLoan())
        return GameUIManager::弹出提示(kNotInDebt);
    const auto amount = parsePositive(还款_输入框.text());
    if (!amount)
        return GameUIManager::弹出提示(kNoAmount);
    // Refusing an overpayment keeps the debt from falling below zero.
    if (*amount > 借款剩余还款钱数)
        return GameUIManager::弹出提示("您没有这么多的欠款！");
    if (player().钱 < *amount)
        return GameUIManager::弹出提示("您的钱不足！");

    lose(player().钱, *amount);
    lose(借款剩余还款钱数, *amount);
    if (!hasLoan()) {
        // Must come before `closeLoan`, which sets the pledged area to zero.
        gain(household().我的家族_农田, 借款抵押农田数);
        closeLoan();
        GameUIManager::新增日志("由于您还清了所有欠款，抵押的农田已经归还！");
    }
    更新借款界面UI();
    GameUIManager::弹出提示("还款成功！");
}

void BaiYeManager::借款判断计算() {
    if (!hasLoan())
        return;
    // Tested before the countdown, so the warning comes while the full `kLoanWarningDays` are
    // still left.
    if (借款剩余还款天数 == kLoanWarningDays)
        GameUIManager::系统提示(join("您有一笔欠款待还清，还剩下最后", kLoanWarningDays, "天！"));
    // A new loan starts at 365: that many calls bring it to 0, and the next one forfeits the land.
    if (借款剩余还款天数 > 0) {
        --借款剩余还款天数;
        return;
    }
    // Closing without returning the land is the forfeit; the rest of the debt is dropped with it.
    closeLoan();
    GameUIManager::系统提示("由于您到期未还清欠款，您的抵押农田已被没收！");
}

void BaiYeManager::closeLoan() {
    借款抵押农田数 = 借款剩余还款钱数 = 0;
    借款剩余还款天数 = 0;
}
