#pragma once

#include "Core/Arithmetic.h"

#include <string_view>

constexpr Amount kLoanPerMu = 1500;
constexpr float kLoanInterest = 0.2F;
constexpr int kLoanDays = 365;
constexpr int kLoanWarningDays = 10;

struct LoanOffer {
    Amount farmland;
    Amount principal;
    Amount debt;
};

/// The loan against the farmland typed. None for an entry that is no amount, or whose sums are out of range.
std::optional<LoanOffer> loanAgainst(std::string_view typedFarmland);
