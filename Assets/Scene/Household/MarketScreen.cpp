/*
 * Builds the market sheet, which offers a lucky box and a shelf of pills, with a popup for buying
 * the chosen pill. Tapping a jar passes the pill's id to ShopManager, and the popup finds the pill
 * again through the number stored there. Its title, emblem, terms and total all go through
 * chosenPill, so they agree on the same pill.
 */
#include "Scene/Screens.h"

#include "Core/RestRictManager.h"
#include "Core/Text.h"
#include "Household/Pills.h"
#include "Scene/Common.h"

namespace scene {
namespace {

std::string effectOf(const Pill& pill) {
    return join(pill.valueName, "+", pill.least, "~", pill.most);
}

Element shelves() {
    Elements jars;
    for (const Pill& pill : kPills)
        jars.push_back(tappable({
            emblem(pill.emblem),
            text(join(pill.name, "\r\n", effectOf(pill))).look(Look::Caption).centered(),
            note(join(pill.price, "铢")).tone(Tone::Bronze).centered(),
        }, call(&ShopManager::购买商品, pill.id)).padding(Space::Tight).gap(Space::None));
    return grid(3, jars).gap(Space::Tight);
}

Element luckyBox(const ShopManager& shop) {
    // The caption changes as soon as no free draw is left; the button itself stays in place.
    const auto freeDraw = [&shop] { return shop.免费抽奖次数 > 0 ? "免费抽取\r\n观看广告" : "免费抽取\r\n本月已抽"; };
    return card({
        row({
            emblem("chest").tone(Tone::Bronze),
            column({heading("幸运宝箱"), note("内藏钱、粮或一点属性，也可能落空")}).gap(Space::None),
        }),
        row({
            button(freeDraw, &ShopManager::抽取免费宝箱),
            primary(join("购买宝箱\r\n", ShopManager::kLuckyBoxPrice, "铢"), &ShopManager::购买幸运宝箱),
        }),
    }).gap(Space::Tight);
}

const Pill& chosenPill() {
    // The stored number may match no pill, for example before one is chosen. The first pill then
    // stands in, so callers always get a valid reference; kPills must not be empty.
    const Pill* pill = findPill(ShopManager::Instance->预操作购买号);
    return pill ? *pill : kPills.front();
}

Element chosenEmblem() {
    Elements emblems;
    // An emblem is fixed once built, so there is one per pill, stacked, with all but the chosen
    // one hidden. Comparing addresses requires findPill to return a pointer into kPills and not to
    // a copy.
    for (const Pill& pill : kPills)
        emblems.push_back(emblem(pill.emblem).size(72).shownWhen([&pill] { return &pill == &chosenPill(); }));
    return stack(emblems).width(72);
}

std::string chosenTerms() {
    const Pill& pill = chosenPill();
    return join("每枚:", effectOf(pill), "\r\n现有", pill.valueName, ":", player().*pill.value, "\r\n单价:", pill.price, "铢");
}

Element purchasePanel(ShopManager& shop) {
    const auto total = [&shop] {
        // Without a valid quantity the button says just "购买". Three pills at 200 each give
        // "共600铢".
        const auto quantity = shop.typedQuantity(chosenPill().id);
        return quantity ? join("购买\r\n共", *quantity * chosenPill().price, "铢") : "购买";
    };
    return popup(shop.购买详情界面, [] { return std::string(chosenPill().name); }, onClose(&ShopManager::关闭商品购买详情界面), {
        row({chosenEmblem(), ledger(chosenTerms)}),
        note(join("健康值与心情值最高为", RestRictManager::kMostPoints, "，多服无益。")).shownWhen([] {
            // Compares member pointers, that is, which attribute the pill raises and not its
            // present value. The note on the maximum thus appears for pills of health and mood
            // alone.
            return chosenPill().value == &PlayerData::健康值 || chosenPill().value == &PlayerData::心情值;
        }),
        purse(Purse::Own),
        amountInput(shop.购买输入框, "购买数量"),
        actions({primary(total, &ShopManager::购买详情_购买)}),
    });
}

} // namespace

Element marketScreen() {
    ShopManager& shop = *ShopManager::Instance;
    return sheet(shop.集市界面, "集市", onClose(&ShopManager::控制集市界面显示), {
        luckyBox(shop),
        shelves(),
        actions({purse(Purse::Own)}),
        purchasePanel(shop),
    });
}

} // namespace scene
