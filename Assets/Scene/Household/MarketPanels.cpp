/*
 * Builds the popups for the farm, mine, horse farm, smithy and shipyard. A Stall describes one
 * trade: who the customer is, which ware is sold, what it is paid in and the terms for either
 * side. Generic builders turn stalls into counters with two buttons or racks with one, and
 * captions work out totals from the quantity typed in the popup. The trades themselves are carried
 * out by BaiYeManager methods bound to the buttons.
 */
#include "Scene/Household/Trades.h"

#include "Core/PlayerData.h"
#include "Household/BaiYeManager/Markets.h"
#include "Scene/Common.h"

namespace scene {
namespace {

using namespace market;

std::string stockLine(Customer customer, const Ware& ware) {
    // A null pointer means there is no stock to read for this customer; it is shown as 0.
    const Amount* stock = stockOf(customer, ware);
    return join(ware.name, ":", stock ? *stock : 0, ware.unit);
}

std::string costIn(const Ware& currency, Amount amount) {
    // Wares are told apart by their treasury member pointer. A price in money shows number and
    // unit only, while one in another ware adds its name, so that iron is not mistaken for coins.
    return join(amount, currency.unit, currency.inTreasury == kMoney.inTreasury ? "" : currency.name);
}

/// A button's caption: the unit price and, once a quantity is typed, the total.
Words priced(std::string_view verb, const Stall& stall, MarketSide side, const Input& quantity) {
    // The caption outlives this call, so verb must view lasting text, as the literals passed here
    // do, and stall and quantity must outlive the button.
    return [verb, &stall, side, &quantity] {
        // Empty as long as the input holds no usable quantity; the line with the total is then
        // left out.
        const auto total = stall.totalFor(side, quantity.text());
        return join(verb, "\r\n每", stall.ware.unit, costIn(stall.currency, stall.terms(side).price),
                    total ? join("\r\n共", costIn(stall.currency, *total)) : "");
    };
}

Element rulersOnly() {
    return note("唯诸侯与皇帝可动用府库。").tone(Tone::Cinnabar).shownWhen([] { return !player().isRuler(); });
}

/// What a customer has of a ware and of what pays for it.
Element holdings(Customer customer, const Ware& first, const Ware& second) {
    // The customer is copied, but the wares are held by reference, so they must be lasting objects
    // such as kMoney or a member of a constant stall.
    return ledger([customer, &first, &second] {
        return join(customer == Customer::Household ? "家族资产" : "势力府库", "\r\n", stockLine(customer, first),
                    "\r\n", stockLine(customer, second));
    });
}

// One manager method handles both directions, with the MarketSide bound to each button telling it
// which. Both captions read the same quantity, so they show the cost of buying and the proceeds of
// selling side by side.
Element counter(const Stall& stall, const Input& quantity, void (BaiYeManager::*trade)(MarketSide) const) {
    Elements parts{
        holdings(stall.customer, stall.currency, stall.ware),
        row({
            button(priced("买入", stall, MarketSide::Buy, quantity), call(trade, MarketSide::Buy)),
            button(priced("卖出", stall, MarketSide::Sell, quantity), call(trade, MarketSide::Sell)),
        }),
    };
    // The household may be traded for by any player, so its counters go without the notice on
    // rulers.
    if (stall.customer == Customer::Faction)
        parts.push_back(rulersOnly());
    return card(parts).gap(Space::Tight);
}

Element rack(std::string_view emblemName, const Stall& stall, const Input& quantity, Action buy) {
    const auto stock = [&stall] {
        const Amount* owned = stockOf(stall.customer, stall.ware);
        return join("现有", owned ? *owned : 0, stall.ware.unit);
    };
    // What is paid for in iron is made, and what is paid for in anything else is bought; the verb
    // follows from the currency, not from the ware.
    const bool forged = stall.currency.inTreasury == kIron.inTreasury;
    return row({
        emblem(emblemName),
        column({heading(stall.ware.name), note(stock)}).gap(Space::None).place(Align::Center),
        button(priced(forged ? "打造" : "购买", stall, MarketSide::Buy, quantity), std::move(buy)).weight(1.1F),
    });
}

Element smithyRack(std::string_view emblemName, SmithyWare ware) {
    // All smithy racks read the same input, so one typed number updates the total on each of them.
    return rack(emblemName, stallOf(ware), BaiYeManager::Instance->铁匠铺_数量输入框,
                call(&BaiYeManager::势力买卖武备, ware));
}

} // namespace

// Both counters share the input above them: one quantity can be traded for the household or for
// the faction.
Element farmPanel() {
    BaiYeManager& trades = *BaiYeManager::Instance;
    return popup(trades.百业_农庄界面, "农庄", onClose(&BaiYeManager::控制农庄界面显示), {
        signboard("farm", "民以食为天。\r\n家人与士卒，每日都要吃粮。"),
        amountInput(trades.农庄_粮食输入框, "粮食斤数"),
        counter(kHouseholdGrain, trades.农庄_粮食输入框, &BaiYeManager::家族买卖粮食),
        counter(kFactionGrain, trades.农庄_粮食输入框, &BaiYeManager::势力买卖粮食),
    });
}

Element minePanel() {
    BaiYeManager& trades = *BaiYeManager::Instance;
    return popup(trades.百业_矿场界面, "矿场", onClose(&BaiYeManager::控制矿场界面显示), {
        signboard("mine", "凿山得铁。\r\n府库之铁，可打造战刀与盔甲。"),
        amountInput(trades.矿场_铁输入框, "铁的斤数"),
        counter(kHouseholdIron, trades.矿场_铁输入框, &BaiYeManager::家族买卖铁),
        counter(kFactionIron, trades.矿场_铁输入框, &BaiYeManager::势力买卖铁),
    });
}

Element horseFarmPanel() {
    BaiYeManager& trades = *BaiYeManager::Instance;
    return popup(trades.百业_马场界面, "马场", onClose(&BaiYeManager::控制马场界面显示), {
        signboard("horse", "马者，甲兵之本。\r\n有了战马，方能征募骑兵。"),
        amountInput(trades.马场_马匹输入框, "战马匹数"),
        counter(kHorses, trades.马场_马匹输入框, &BaiYeManager::势力买卖马匹),
    });
}

Element smithyPanel() {
    BaiYeManager& trades = *BaiYeManager::Instance;
    // Money and iron are shown once at the top because the racks draw on either; each rack adds
    // just the stock of its own ware.
    return popup(trades.百业_铁匠铺界面, "铁匠铺", onClose(&BaiYeManager::控制铁匠铺界面显示), {
        signboard("smithy", "刀甲以铁打造，弓械以钱购置。"),
        well({holdings(Customer::Faction, kMoney, kIron), rulersOnly()}).gap(Space::Tight),
        amountInput(trades.铁匠铺_数量输入框, "数量"),
        card({
            smithyRack("sabre", SmithyWare::Sabre),
            smithyRack("armour", SmithyWare::Armour),
            smithyRack("bow", SmithyWare::Bow),
            smithyRack("ram", SmithyWare::Ram),
            smithyRack("catapult", SmithyWare::Catapult),
        }),
    });
}

// Ships can be bought but not sold here, so the popup uses a single button with the Buy side
// instead of a counter.
Element shipyardPanel() {
    BaiYeManager& trades = *BaiYeManager::Instance;
    return popup(trades.百业_船屯界面, "船屯", onClose(&BaiYeManager::控制船屯界面显示), {
        image("river"),
        signboard("shipyard", "艨艟斗舰。\r\n欲争长江水域，先备战船。"),
        well({holdings(Customer::Faction, kMoney, kWarships.ware), rulersOnly()}).gap(Space::Tight),
        amountInput(trades.船屯_战船输入框, "战船艘数"),
        actions({primary(priced("购买", kWarships, MarketSide::Buy, trades.船屯_战船输入框), &BaiYeManager::势力买卖战船)}),
    });
}

} // namespace scene
