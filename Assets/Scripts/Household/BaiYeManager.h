#pragma once

#include "Core/Arithmetic.h"
#include "Core/ListItem.h"
#include "Core/TimeManager.h"
#include "Household/BaiYeManager/Arena.h"
#include "Household/BaiYeManager/Loans.h"
#include "platform/Checked.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

enum class Bank { System = 1, Commercial = 2 };
enum class Treatment { Needles = 1, Herbs = 2, Physician = 3 };
enum class MarketSide { Buy = 1, Sell = 2 };
enum class SmithyWare { Sabre = 1, Armour = 2, Bow = 3, Ram = 4, Catapult = 5 };

constexpr Amount kLeastDeposit = 1000;

/// Deposit numbers are handed out from 1.
constexpr auto isDepositNumber = platform::from<1>;
constexpr auto isLoanDays = platform::within<0, kLoanDays>;
constexpr auto isArenaEntries = platform::within<0, kArenaEntries>;

/// A deposit in one of the two banks.
struct 钱庄属性 {
    int 序号 = 0;
    Amount 存款额 = 0;
    int 存入年份 = 0;
    int 存入月份 = 0;
    int 存入日份 = 0;
    int 到期年份 = 0;
    bool 是否可取 = false;

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        // The commercial bank's losses never take a deposit below its least.
        archive(checked(序号, isDepositNumber), checked(存款额, platform::from<kLeastDeposit>),
                checked(存入年份, isYear), checked(存入月份, isMonth), checked(存入日份, isDayOfAMonth),
                到期年份, 是否可取);
    }
};

/// A row of a bank's list of deposits.
class QianZhuangItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override { 调用打开存款详情界面(); }
    static void 调用打开存款详情界面();
};

/// The hundred trades: hospital, banks, loans, arena and markets. Their prices are in the headers of
/// the folder BaiYeManager/.
class BaiYeManager : public platform::Component<BaiYeManager> {
public:
    ui::Panel 百业界面;

    void 初始化数据();
    void 控制百业界面显示();

    // Hospital.cpp

    ui::Panel 百业_医馆界面;

    void 控制医馆界面显示() { 百业_医馆界面.toggle(); }
    static void 百业_医馆_增加健康(Treatment treatment);
    static void 广告医疗();
    /// What the video of `广告医疗` pays.
    static void giveFreeTreatment();

    // Banks.cpp

    std::vector<钱庄属性> 系统钱庄存款列表;
    std::vector<钱庄属性> 商业钱庄存款列表;
    int 存款序号基数 = 0;
    int 预操作存款号 = 0;

    ui::Panel 百业_钱庄界面;
    ui::Panel 钱庄_系统钱庄界面;
    ui::Panel 钱庄_商业钱庄界面;
    ui::Panel 系统钱庄_存入界面;
    ui::Panel 商业钱庄_存入界面;
    ui::Input 系统钱庄_存入输入框;
    ui::Input 商业钱庄_存入输入框;
    ui::List 系统钱庄_列表父物体;
    ui::List 商业钱庄_列表父物体;
    ui::Template<QianZhuangItem> 钱庄_存款信息条;
    ui::Panel 钱庄_存款详情界面;
    ui::Label 钱庄_存款详情_存款额;
    ui::Label 钱庄_存款详情_存款状态;

    void 控制钱庄界面显示() { 百业_钱庄界面.toggle(); }
    void 控制系统钱庄界面显示();
    void 控制商业钱庄界面显示();
    void 控制系统钱庄_存入界面显示() { 系统钱庄_存入界面.toggle(); }
    void 控制商业钱庄_存入界面显示() { 商业钱庄_存入界面.toggle(); }
    void 系统钱庄_存入() { askToDeposit(Bank::System, &BaiYeManager::系统钱庄_存入逻辑); }
    void 商业钱庄_存入() { askToDeposit(Bank::Commercial, &BaiYeManager::商业钱庄_存入逻辑); }
    /// The bank whose list the player is looking at.
    Bank shownBank() const { return 钱庄_系统钱庄界面.isShown() ? Bank::System : Bank::Commercial; }
    /// Null when that bank does not hold it.
    const 钱庄属性* selectedDeposit(Bank bank) const;
    void 打开存款详情界面(Bank bank);
    void 关闭存款详情界面() { 钱庄_存款详情界面.hide(); }
    void 钱庄_取出存款();
    /// Daily.
    void 判断存款到期();
    /// Monthly.
    void 商业钱庄亏损判断();

    // Loans.cpp

    Amount 借款抵押农田数 = 0;
    Amount 借款剩余还款钱数 = 0;
    int 借款剩余还款天数 = 0;

    ui::Panel 借款界面;
    ui::Panel 借款_借款界面;
    ui::Panel 借款_还款界面;
    ui::Input 借款_输入框;
    ui::Input 还款_输入框;
    ui::Label 借款_借款额显示;
    ui::Label 借款_还款日期显示;
    ui::Label 借款_抵押农田数;

    bool hasLoan() const { return 借款剩余还款钱数 > 0; }
    void 控制借款界面显示();
    void 控制借款详情界面显示() { 借款_借款界面.toggle(); }
    void 控制还款详情界面显示() { 借款_还款界面.toggle(); }
    void 借款() const;
    void 还款() const;
    /// Daily.
    void 借款判断计算();

    // Arena.cpp

    int 擂台比武次数 = 0;
    int 擂台比武回合数 = 1;
    int 擂台奖励数额 = 0;
    int 擂台比武对手武力 = 0;

    ui::Panel 擂台界面;
    ui::Panel 擂台_比赛界面;
    ui::Label 擂台_回合数显示;
    ui::Label 擂台_奖池显示;
    ui::Label 擂台_武力值显示;

    void 控制擂台界面显示() { 擂台界面.toggle(); }
    static void 擂台_参赛();
    void 擂台界面_比武();
    static void 放弃比赛();
    /// Monthly.
    void 恢复比武次数();

    // Markets.cpp

    ui::Panel 百业_农庄界面;
    ui::Panel 百业_矿场界面;
    ui::Panel 百业_马场界面;
    ui::Panel 百业_铁匠铺界面;
    ui::Panel 百业_船屯界面;
    ui::Input 农庄_粮食输入框;
    ui::Input 矿场_铁输入框;
    ui::Input 马场_马匹输入框;
    ui::Input 铁匠铺_数量输入框;
    ui::Input 船屯_战船输入框;

    void 控制农庄界面显示() { 百业_农庄界面.toggle(); }
    void 控制矿场界面显示() { 百业_矿场界面.toggle(); }
    void 控制马场界面显示() { 百业_马场界面.toggle(); }
    void 控制铁匠铺界面显示() { 百业_铁匠铺界面.toggle(); }
    void 控制船屯界面显示() { 百业_船屯界面.toggle(); }
    void 家族买卖粮食(MarketSide side) const;
    void 势力买卖粮食(MarketSide side) const;
    void 家族买卖铁(MarketSide side) const;
    void 势力买卖铁(MarketSide side) const;
    void 势力买卖马匹(MarketSide side) const;
    void 势力买卖武备(SmithyWare ware) const;
    void 势力买卖战船() const;

private:
    // Hospital.cpp
    /// Says why not, when not.
    static bool mayTreatForFree();

    // Banks.cpp
    void askToDeposit(Bank bank, ui::Action confirmed) const;
    void 系统钱庄_存入逻辑() { makeDeposit(Bank::System); }
    void 商业钱庄_存入逻辑() { makeDeposit(Bank::Commercial); }
    void makeDeposit(Bank bank);
    /// Numbers are never given twice, so the last one that the counter holds is never given.
    bool hasDepositNumberLeft() const { return 存款序号基数 < std::numeric_limits<int>::max(); }
    int 存款序号计算() { return 存款序号基数++; }
    void 刷新存款列表(Bank bank);

    // Loans.cpp
    void 借款逻辑();
    void 还款逻辑();
    void closeLoan();
    void 更新借款界面UI();

    // Arena.cpp
    void 控制擂台_比赛界面显示() { 擂台_比赛界面.toggle(); }
    void 擂台_参赛逻辑();
    void 擂台比武初始化();
    void 擂台对手计算();
    void winTournament();
    void advanceToNextBout();
    void 询问是否中断比武() const;
    void 询问是否中断比武逻辑();
    void 放弃比赛逻辑();
    void 更新擂台UI();
};
