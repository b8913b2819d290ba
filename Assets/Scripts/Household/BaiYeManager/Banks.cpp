/*
 * Keeps the player's deposits in two banks, from paying in to payout. One path serves both: a
 * `BankTerms` row supplies the list, the input, the fee and the messages, mostly through member
 * pointers. A deposit matures a year after it was made and can be withdrawn by hand before or
 * after that; the daily check also pays out matured ones on the first of a month. Only the
 * commercial bank rolls for losses.
 */
#include "Household/BaiYeManager/Banks.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "platform/Random.h"

namespace {

constexpr std::string_view kNoAmount = "请输入存款金额！";

std::string_view maturityOf(const 钱庄属性& deposit) {
    return deposit.是否可取 ? "已到期" : "未到期";
}

/// The day of the deposit, in a year of choice.
std::string anniversary(const 钱庄属性& deposit, int year) {
    return join("公元", year, "年\r\n", deposit.存入月份, "月", deposit.存入日份, "日");
}

std::string nameOf(const BankTerms& bank, const 钱庄属性& deposit) {
    return join("您在", bank.name, "中序号为", deposit.序号);
}

/// Hands the money over and logs it. Returns the line of the log.
std::string payOut(const BankTerms& bank, const 钱庄属性& deposit) {
    // The deposit stays in its list here. Both callers erase it afterwards, or it could be paid
    // again.
    const Amount payout = bank.payoutOf(deposit);
    gain(player().钱, payout);
    std::string news = join(deposit.是否可取 ? "您成功取出存款，本钱及利息一共获得钱*"
                                             : "您成功取出存款，由于未到期所以无法获得利息，只取出本钱*",
                            payout, "铢！");
    GameUIManager::新增日志(news);
    return news;
}

void markMatured(const BankTerms& bank, std::vector<钱庄属性>& deposits) {
    for (钱庄属性& deposit : deposits) {
        // Only the exact day matches, so the check has to run on every day: a deposit of 5 March
        // 200 matures on 5 March 201.
        if (deposit.到期年份 != TimeManager::Instance->年 ||
            !TimeManager::isToday(deposit.存入月份, deposit.存入日份))
            continue;
        deposit.是否可取 = true;
        GameUIManager::新增日志(join(nameOf(bank, deposit), "的存款已到期，现在可以取出了！"));
    }
}

void payOutMatured(const BankTerms& bank, std::vector<钱庄属性>& deposits) {
    for (const 钱庄属性& deposit : deposits) {
        if (!deposit.是否可取)
            continue;
        GameUIManager::新增日志(join(nameOf(bank, deposit), "到期存款已被自动取出！"));
        payOut(bank, deposit);
    }
    // Erased in one pass after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(deposits, [](const 钱庄属性& deposit) { return deposit.是否可取; });
}

} // namespace

void QianZhuangItem::预操作() const {
    // The number outlasts the click: the details and the withdrawal both find the deposit by it.
    BaiYeManager::Instance->预操作存款号 = 序号;
}

void QianZhuangItem::调用打开存款详情界面() {
    BaiYeManager::Instance->打开存款详情界面(BaiYeManager::Instance->shownBank());
}

void BaiYeManager::控制系统钱庄界面显示() {
    钱庄_系统钱庄界面.toggle();
    if (钱庄_系统钱庄界面.isShown())
        刷新存款列表(Bank::System);
}

void BaiYeManager::控制商业钱庄界面显示() {
    // Never both at once, or `shownBank` would name the wrong one.
    钱庄_商业钱庄界面.setShown(!钱庄_商业钱庄界面.isShown() && !钱庄_系统钱庄界面.isShown());
    if (钱庄_商业钱庄界面.isShown())
        刷新存款列表(Bank::Commercial);
}

void BaiYeManager::刷新存款列表(Bank bank) {
    const BankTerms& terms = termsOf(bank);
    ui::List& rows = this->*terms.rows;
    // Rows are rebuilt from the deposits as they stand, so a later change shows only after another
    // call.
    rows.destroyChildren();
    for (const 钱庄属性& deposit : this->*terms.deposits)
        钱庄_存款信息条
            .copyInto(rows, deposit.序号,
                      cells(deposit.序号, deposit.存款额, anniversary(deposit, deposit.存入年份),
                            anniversary(deposit, deposit.到期年份), maturityOf(deposit)))
            .setTone(deposit.是否可取 ? ui::Tone::Jade : ui::Tone::Ink);
}

// Only asks. No money moves until the player confirms, which runs `makeDeposit` for the same bank.
void BaiYeManager::askToDeposit(Bank bank, ui::Action confirmed) const {
    const BankTerms& terms = termsOf(bank);
    const auto charge = terms.chargeFor((this->*terms.amountInput).text());
    if (!charge)
        return GameUIManager::弹出提示(kNoAmount);
    TiShiManager::打开提示(join("您需支出钱", *charge, terms.questionEnding), std::move(confirmed));
}

void BaiYeManager::makeDeposit(Bank bank) {
    const BankTerms& terms = termsOf(bank);
    ui::Input& input = this->*terms.amountInput;
    // The input is read again instead of being handed over from the question, so the charge
    // follows what it holds at this moment.
    const auto charge = terms.chargeFor(input.text());
    if (!charge)
        return GameUIManager::弹出提示(kNoAmount);
    // The charge includes the bank's fee, and the minimum applies to what is left. If the fee were
    // 50, a charge of 1050 would just reach the least deposit of 1000.
    const Amount amount = *charge - terms.fee;
    if (amount < kLeastDeposit)
        return GameUIManager::弹出提示(join("每次存款至少存入", kLeastDeposit, "铢！"));
    if (player().钱 < *charge)
        return GameUIManager::弹出提示(join("您的钱不足", *charge, "铢！"));

    lose(player().钱, *charge);
    // The maturity year is widened before 1 is added and then brought back into range, so the
    // largest int year cannot overflow. The deposit starts as not matured by its default.
    const TimeManager& today = *TimeManager::Instance;
    (this->*terms.deposits)
        .push_back({
            .序号 = 存款序号计算(),
            .存款额 = amount,
            .存入年份 = today.年,
            .存入月份 = today.月,
            .存入日份 = today.日,
            .到期年份 = saturated<int>(Amount{today.年} + 1),
        });
    GameUIManager::弹出提示(terms.receipt);
    input.clear();
    刷新存款列表(bank);
    (this->*terms.depositPanel).hide();
}

// The pointer leads into the bank's vector, so it must not be used after a deposit has been added
// or erased.
const 钱庄属性* BaiYeManager::selectedDeposit(Bank bank) const {
    return findBy(this->*termsOf(bank).deposits, &钱庄属性::序号, 预操作存款号);
}

void BaiYeManager::打开存款详情界面(Bank bank) {
    const 钱庄属性* deposit = selectedDeposit(bank);
    if (!deposit)
        return;
    钱庄_存款详情_存款额.setText(join("存款额\r\n钱:", deposit->存款额, "铢"));
    钱庄_存款详情_存款状态.setText(join("存款状态:", maturityOf(*deposit)));
    钱庄_存款详情界面.show();
}

void BaiYeManager::钱庄_取出存款() {
    const BankTerms& terms = termsOf(shownBank());
    const 钱庄属性* deposit = selectedDeposit(terms.bank);
    if (!deposit)
        return;
    // Paid before the erasure below, which ends the life of the deposit that the pointer names.
    GameUIManager::弹出提示(payOut(terms, *deposit));
    std::erase_if(this->*terms.deposits, [this](const 钱庄属性& each) { return each.序号 == 预操作存款号; });
    刷新存款列表(terms.bank);
    关闭存款详情界面();
}

// Marking comes before paying, so a deposit that matures on the first is paid that same day. One
// that matures on the second waits for the first of the next month, unless the player withdraws it
// sooner.
void BaiYeManager::判断存款到期() {
    for (const BankTerms& bank : kBanks)
        markMatured(bank, this->*bank.deposits);
    if (TimeManager::Instance->日 != 1)
        return;
    for (const BankTerms& bank : kBanks)
        payOutMatured(bank, this->*bank.deposits);
}

void BaiYeManager::商业钱庄亏损判断() {
    for (钱庄属性& deposit : 商业钱庄存款列表) {
        // Matured deposits are exempt, as are those below the threshold.
        const bool atRisk = deposit.存款额 >= kLeastDepositAtRisk && !deposit.是否可取;
        // Only a draw of 0 brings a loss, which makes the chance one in `kBankLossOdds` for each
        // deposit at risk.
        if (!atRisk || platform::Random::between(0, kBankLossOdds - 1) != 0)
            continue;
        // Worked out before the deduction and kept, so that the message names the sum actually
        // taken as the share.
        const Amount loss = scaled(deposit.存款额, kBankLossShare);
        lose(deposit.存款额, loss);
        const std::string news = join("您在商业钱庄中的", deposit.序号, "号存款因风险损失了", loss, "铢！");
        GameUIManager::系统提示(news);
        GameUIManager::新增日志(news);
    }
}
