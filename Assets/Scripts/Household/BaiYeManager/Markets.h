#pragma once

#include "Core/ShiLiData.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"

#include <array>

namespace market {

enum class Customer { Household, Faction };

/// Something that is kept in store, and where.
struct Ware {
    std::string_view name;
    std::string_view unit;
    Amount 势力属性::*inTreasury;
    Amount JiaZuManager::*atHome = nullptr;
};

/// Null for a faction without a record.
Amount* stockOf(Customer customer, const Ware& ware);

constexpr Ware kMoney{"钱", "铢", &势力属性::钱, &JiaZuManager::我的家族_钱财};
constexpr Ware kGrain{"粮食", "斤", &势力属性::粮, &JiaZuManager::我的家族_粮食};
constexpr Ware kIron{"铁", "斤", &势力属性::铁, &JiaZuManager::我的家族_铁};

/// One side of a stall. When buying, the texts are followed by the cost.
struct Terms {
    int price = 0;
    std::string_view shortfall{};
    std::string_view success{};
};

/// One ware, as it is traded with one customer.
struct Stall {
    Customer customer;
    Ware ware;
    Ware currency = kMoney;
    Terms buy;
    Terms sell{}; ///< Left out where the market buys nothing back.

    constexpr const Terms& terms(MarketSide side) const { return side == MarketSide::Buy ? buy : sell; }

    /// None for an entry that is no quantity, or whose total is out of range.
    std::optional<Amount> totalFor(MarketSide side, std::string_view typed) const {
        return checkedProduct(parsePositive(typed), terms(side).price);
    }
};

inline constexpr Stall kHouseholdGrain{
    .customer = Customer::Household,
    .ware = kGrain,
    .buy = {2, "家族资产钱财不足", "购买粮食成功，家族资产支出钱"},
    .sell = {1, "家族资产粮食斤数不足！", "卖出粮食成功！"},
};
inline constexpr Stall kFactionGrain{
    .customer = Customer::Faction,
    .ware = kGrain,
    .buy = {2, "势力府库钱财不足", "购买粮食成功，势力府库支出钱"},
    .sell = {1, "府库粮食斤数不足！", "卖出粮食成功！"},
};
inline constexpr Stall kHouseholdIron{
    .customer = Customer::Household,
    .ware = kIron,
    .buy = {5, "家族资产钱财不足", "购买铁成功，家族资产支出钱"},
    .sell = {3, "家族资产铁斤数不足！", "卖出铁成功！"},
};
inline constexpr Stall kFactionIron{
    .customer = Customer::Faction,
    .ware = kIron,
    .buy = {5, "势力府库钱财不足", "购买铁成功，势力府库支出钱"},
    .sell = {3, "府库铁斤数不足！", "卖出铁成功！"},
};
inline constexpr Stall kHorses{
    .customer = Customer::Faction,
    .ware = {"战马", "匹", &势力属性::战马},
    .buy = {300, "势力府库钱财不足", "购买马匹成功，势力府库支出钱"},
    .sell = {270, "势力拥有马匹数不足！", "卖出马匹成功！"},
};
inline constexpr Stall kWarships{
    .customer = Customer::Faction,
    .ware = {"战船", "艘", &势力属性::战船},
    .buy = {5000, "势力府库钱财不足", "购买战船成功，势力府库支出钱"},
};

/// In the order of `SmithyWare`.
inline constexpr std::array<Stall, 5> kSmithy{{
    {
        .customer = Customer::Faction,
        .ware = {"战刀", "把", &势力属性::战刀},
        .currency = kIron,
        .buy = {1, "势力府库铁不足", "打造战刀成功，势力府库消耗铁"},
    },
    {
        .customer = Customer::Faction,
        .ware = {"盔甲", "副", &势力属性::盔甲},
        .currency = kIron,
        .buy = {5, "势力府库铁不足", "打造盔甲成功，势力府库消耗铁"},
    },
    {
        .customer = Customer::Faction,
        .ware = {"战弓", "张", &势力属性::战弓},
        .buy = {10, "势力府库钱财不足", "购买战弓成功，势力府库钱财支出"},
    },
    {
        .customer = Customer::Faction,
        .ware = {"攻城车", "辆", &势力属性::攻城车},
        .buy = {2000, "势力府库钱财不足", "购买攻城车成功，势力府库钱财支出"},
    },
    {
        .customer = Customer::Faction,
        .ware = {"抛石机", "架", &势力属性::抛石机},
        .buy = {3000, "势力府库钱财不足", "购买抛石机成功，势力府库钱财支出"},
    },
}};

constexpr const Stall& stallOf(SmithyWare ware) {
    return kSmithy.at(static_cast<std::size_t>(ware) - 1);
}

} // namespace market
