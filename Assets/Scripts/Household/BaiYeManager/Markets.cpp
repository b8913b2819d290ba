/*
 * Trades wares between the market and the store of either the household or the player's faction.
 * Each public method only picks a stall and an input field; `trade` does the rest. It gets
 * pointers to the two live stocks from `stockOf`, so one piece of code serves every ware and
 * currency.
 */
#include "Household/BaiYeManager/Markets.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"

using namespace market;

namespace {

constexpr std::string_view kNoAmount = "请输入有效数额！";
constexpr std::string_view kNoQuantity = "请输入有效数量！";

void trade(const Stall& stall, MarketSide side, const ui::Input& input, std::string_view badEntry) {
    if (stall.customer == Customer::Faction && !player().isRuler())
        return GameUIManager::弹出提示("您的身份不是诸侯或皇帝！");
    const auto quantity = parsePositive(input.text());
    const auto total = stall.totalFor(side, input.text());
    if (!quantity || !total)
        return GameUIManager::弹出提示(badEntry);
    Amount* wares = stockOf(stall.customer, stall.ware);
    Amount* funds = stockOf(stall.customer, stall.currency);
    if (!wares || !funds)
        return;

    const bool buying = side == MarketSide::Buy;
    const Terms& terms = stall.terms(side);
    // Only the buying texts end in the cost; the selling texts are complete as they stand.
    const std::string cost = buying ? join(*total, stall.currency.unit, "！") : "";
    if (buying ? *funds < *total : *wares < *quantity)
        return GameUIManager::弹出提示(join(terms.shortfall, cost));
    // Buying 10 iron at 5 adds 10 iron and takes 50 money; selling 10 at 3 does the reverse for
    // 30.
    gain(*wares, buying ? *quantity : -*quantity);
    gain(*funds, buying ? -*total : *total);
    GameUIManager::弹出提示(join(terms.success, cost));
}

} // namespace

// A ware asked for with `Customer::Household` must have `atHome` set, as it is null by default.
Amount* market::stockOf(Customer customer, const Ware& ware) {
    if (customer == Customer::Household)
        return &(household().*ware.atHome);
    势力属性* faction = playerFaction();
    return faction ? &(faction->*ware.inTreasury) : nullptr;
}

void BaiYeManager::家族买卖粮食(MarketSide side) const {
    trade(kHouseholdGrain, side, 农庄_粮食输入框, kNoAmount);
}

void BaiYeManager::势力买卖粮食(MarketSide side) const {
    trade(kFactionGrain, side, 农庄_粮食输入框, kNoAmount);
}

void BaiYeManager::家族买卖铁(MarketSide side) const {
    trade(kHouseholdIron, side, 矿场_铁输入框, kNoAmount);
}

void BaiYeManager::势力买卖铁(MarketSide side) const {
    trade(kFactionIron, side, 矿场_铁输入框, kNoAmount);
}

void BaiYeManager::势力买卖马匹(MarketSide side) const {
    trade(kHorses, side, 马场_马匹输入框, kNoAmount);
}

// Buying only: the smithy stalls have no selling terms, so their selling price would be 0.
void BaiYeManager::势力买卖武备(SmithyWare ware) const {
    trade(stallOf(ware), MarketSide::Buy, 铁匠铺_数量输入框, kNoQuantity);
}

void BaiYeManager::势力买卖战船() const {
    trade(kWarships, MarketSide::Buy, 船屯_战船输入框, kNoQuantity);
}
