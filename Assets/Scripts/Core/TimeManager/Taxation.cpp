/*
 * Collects the monthly tax of each existing faction whose tax level is in the table. A city's base
 * yield comes from its people and its agriculture; the tax factor is applied to it for the city's
 * own stores, and to the sum of all bases for the treasury. The level also moves people in or out
 * and sways the faction's standing. The player is told only as ruler of the faction being taxed.
 */
#include "Core/TimeManager.h"

#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/Taxes.h"
#include "Core/Text.h"
#include "Faction/ShiLiManager.h"
#include "platform/Random.h"

namespace {

constexpr int kHeavyTaxPenalty = 10;

struct Yield {
    Amount money = 0;
    Amount grain = 0;
};

Yield taxed(const Yield& base, const TaxLevel& tax) {
    return {scaled(base.money, tax.factor), scaled(base.grain, tax.factor)};
}

int drawMigration(const TaxLevel& tax) {
    if (tax.burden == TaxBurden::Bearable)
        return 0;
    const int migrants = platform::Random::between(tax.fewestMigrants, tax.mostMigrants);
    // The sign carries the direction: a draw of 200 under heavy tax returns -200, which shrinks
    // the city.
    return tax.burden == TaxBurden::Heavy ? -migrants : migrants;
}

/// Credits each city with its own tax, and returns the same tax once more for the treasury.
Yield taxCities(int factionId, const TaxLevel& tax) {
    Yield total;
    for (城池属性& city : citiesOf(factionId)) {
        // Taken before migration, so this month's arrivals are not taxed yet. 10,000 people and an
        // agriculture of 50 give 50,000 money and 240,000 grain.
        const Yield base{saturatingProduct(city.人口, kMoneyPerHead),
                         Amount{city.农业值} * kGrainPerAgriculture};
        const Yield own = taxed(base, tax);
        // Heavy tax drives out people only as long as there are any.
        gain(city.人口, drawMigration(tax), isStock);
        gain(city.钱财, own.money);
        gain(city.粮草, own.grain);
        // The untaxed base is summed, since the factor is applied to the total on return. Adding
        // the city's own tax here would apply it twice.
        gain(total.money, base.money);
        gain(total.grain, base.grain);
    }
    return taxed(total, tax);
}

void tellRuler(const Yield& yield, const TaxLevel& tax) {
    if (tax.factor > 0)
        GameUIManager::新增日志(
            join("我方势力上月所征钱粮已入库\r\n钱:", yield.money, "铢\r\n粮:", yield.grain, "斤"));
    if (tax.burden == TaxBurden::Heavy)
        GameUIManager::弹出提示("由于赋税过高，百姓们深感不满...势力民心-10 势力稳定-10 势力繁荣-10");
}

void swayPeople(势力属性& faction, TaxBurden burden) {
    if (burden == TaxBurden::Heavy) {
        lose(faction.势力民心, kHeavyTaxPenalty);
        lose(faction.势力繁荣, kHeavyTaxPenalty);
        lose(faction.势力稳定, kHeavyTaxPenalty);
    } else if (burden == TaxBurden::Light && faction.势力民心 < 100) {
        // Light tax wins back one point a month and stops at 100, while a heavy month costs ten.
        ++faction.势力民心;
    }
}

} // namespace

void TimeManager::势力征收钱粮计算() {
    for (势力属性& faction : factions()) {
        const TaxLevel* tax = rowOf(kTaxLevels, ShiLiManager::获取税收等级(faction.势力ID));
        if (!faction.势力存在 || !tax)
            continue;
        const Yield yield = taxCities(faction.势力ID, *tax);
        if (faction.势力ID == player().势力序号 && player().isRuler())
            tellRuler(yield, *tax);
        gain(faction.钱, yield.money);
        gain(faction.粮, yield.grain);
        swayPeople(faction, tax->burden);
    }
}
