#pragma once

#include "Household/BaiYeManager.h"

#include <array>

// Each month the commercial bank may lose a part of a large deposit that has not matured.
constexpr Amount kLeastDepositAtRisk = 80'000;
constexpr int kBankLossOdds = 13; ///< One chance in this many.
constexpr double kBankLossShare = 0.02;

/// A deposit matures a year after the year it was made in.
constexpr int maturityYearOf(int year) {
    return saturated<int>(Amount{year} + 1);
}

struct BankTerms {
    Bank bank;
    std::string_view name;
    Amount fee;
    double interest;
    std::string_view questionEnding; ///< Follows the charge.
    std::string_view receipt;

    std::vector<钱庄属性> BaiYeManager::*deposits;
    ui::List BaiYeManager::*rows;
    ui::Panel BaiYeManager::*depositPanel;
    ui::Input BaiYeManager::*amountInput;

    /// None for an entry that is no amount, or whose charge is out of range.
    std::optional<Amount> chargeFor(std::string_view typed) const {
        return checkedSum(parsePositive(typed), fee);
    }

    Amount interestOn(Amount principal) const { return scaled(principal, interest); }

    /// What a withdrawal brings today.
    Amount payoutOf(const 钱庄属性& deposit) const {
        return saturatingSum(deposit.存款额, deposit.是否可取 ? interestOn(deposit.存款额) : 0);
    }
};

inline constexpr std::array<BankTerms, 2> kBanks{{
    {
        .bank = Bank::System,
        .name = "系统钱庄",
        .fee = 100,
        .interest = 0.005,
        .questionEnding = "铢，包含管理费*100在内。",
        .receipt = "恭喜您存入成功！并支付管理费*100铢！",
        .deposits = &BaiYeManager::系统钱庄存款列表,
        .rows = &BaiYeManager::系统钱庄_列表父物体,
        .depositPanel = &BaiYeManager::系统钱庄_存入界面,
        .amountInput = &BaiYeManager::系统钱庄_存入输入框,
    },
    {
        .bank = Bank::Commercial,
        .name = "商业钱庄",
        .fee = 0,
        .interest = 0.02,
        .questionEnding = "铢！",
        .receipt = "恭喜您存入成功！！",
        .deposits = &BaiYeManager::商业钱庄存款列表,
        .rows = &BaiYeManager::商业钱庄_列表父物体,
        .depositPanel = &BaiYeManager::商业钱庄_存入界面,
        .amountInput = &BaiYeManager::商业钱庄_存入输入框,
    },
}};

constexpr const BankTerms& termsOf(Bank bank) {
    return bank == Bank::System ? kBanks.front() : kBanks.back();
}
