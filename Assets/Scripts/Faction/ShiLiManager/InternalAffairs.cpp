/*
 * Covers the ruler's domestic measures: tax level, the three faction-wide boosts and raising
 * agriculture in all cities at once. Each measure asks first, and its 逻辑 function checks the
 * conditions again from current data before it spends or changes anything.
 */
#include "Faction/ShiLiManager.h"

#include "City/Improvements.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/Taxes.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Faction/Government.h"
#include "Faction/Totals.h"

using namespace government;
using improvement::kAgriculture;

namespace {

void offer(const Boost& boost, ui::Action purchase) {
    TiShiManager::打开提示(
        join("您确定提升势力", boost.name, "*1吗？这将从府库支出", inTenThousands(boost.price)),
        std::move(purchase));
}

// boost.stat points to a member of the faction, so one routine serves morale, support and
// prosperity. The limit is tested before the money, so a full stat is reported even to a poor
// faction.
void buy(const Boost& boost) {
    势力属性* faction = playerFaction();
    if (!faction)
        return;
    if (faction->*boost.stat >= kFullStat)
        return GameUIManager::弹出提示(join("势力", boost.name, "已满！"));
    if (faction->钱 < boost.price)
        return GameUIManager::弹出提示("府库钱财不足！");
    lose(faction->钱, boost.price);
    gain(faction->*boost.stat, 1);
    GameUIManager::弹出提示(join("势力", boost.name, "+1，府库钱财-", inTenThousands(boost.price), "！"));
}

void 提升军心逻辑() {
    buy(kMoraleBoost);
}

void 提升民心逻辑() {
    buy(kSupportBoost);
}

void 提升繁荣逻辑() {
    buy(kProsperityBoost);
}

bool hasFallowLand(const 城池属性& city) {
    // The limit is dereferenced, so agriculture must have one defined.
    return city.农业值 < *kAgriculture.limit;
}

} // namespace

void ShiLiManager::控制内政界面显示() {
    if (!toggleForRuler(势力_内政界面))
        return 更新UI();
    刷新内政界面数据();
    赋税等级选择框.setValue(获取税收等级(player().势力序号));
}

void ShiLiManager::刷新内政界面数据() {
    const int factionId = player().势力序号;
    const TaxLevel* tax = rowOf(kTaxLevels, 获取税收等级(factionId));
    // An unknown tax level gives a forecast of 0 rather than stopping the display.
    const float factor = tax ? tax->factor : 0.0F;
    // Population times rate is capped at the top of the range if too large, and the tax factor is
    // applied after that.
    const Amount money = scaled(saturatingProduct(返回总人口(factionId), kMoneyPerHead), factor);
    const Amount grain = scaled(saturatingProduct(返回农业值(factionId), kGrainPerAgriculture), factor);
    府库预计税收显示.setText(join("府库预计收入\r\n钱:", money, "铢/月\r\n粮:", grain, "斤/月"));
}

void ShiLiManager::势力赋税等级调整() {
    TiShiManager::打开提示("您确定要调整赋税吗？\r\n【您仅可在每月1-15日调整】",
                           &ShiLiManager::势力赋税等级调整逻辑);
}

void ShiLiManager::势力赋税等级调整逻辑() {
    const int day = TimeManager::Instance->日;
    // The day is tested when the change is made, so a question opened in time can still be
    // refused. The chosen level is read from the selector at this point too.
    if (day < 1 || day > kLastDayToSetTax)
        return GameUIManager::弹出提示("您仅可在每月1-15日调整！");
    势力属性* faction = playerFaction();
    if (!faction)
        return;
    faction->赋税等级 = 赋税等级选择框.value();
    GameUIManager::弹出提示("调整成功！");
    刷新内政界面数据();
}

void ShiLiManager::提升军心() {
    offer(kMoraleBoost, 提升军心逻辑);
}

void ShiLiManager::提升民心() {
    offer(kSupportBoost, 提升民心逻辑);
}

void ShiLiManager::提升繁荣() {
    offer(kProsperityBoost, 提升繁荣逻辑);
}

Amount ShiLiManager::agriculturePrice() {
    // Counts the cities still below the limit. With 8 cities, 3 of them at the limit, the price is
    // 5 times the cost.
    return kAgriculture.cost * sumOverCities(player().势力序号, hasFallowLand);
}

void ShiLiManager::一键升级城池农业值() {
    TiShiManager::打开提示(join("您确定提升所有城池的农业值*1吗？这将从府库支出", agriculturePrice(), "铢！"),
                           &ShiLiManager::一键升级城池农业值逻辑);
}

void ShiLiManager::一键升级城池农业值逻辑() {
    const int factionId = player().势力序号;
    // Worked out again instead of reusing the quoted figure. It uses the same test as the loop
    // below, so exactly the cities that gain a point are paid for.
    const Amount price = agriculturePrice();
    if (返回府库钱财(factionId) < price)
        return GameUIManager::弹出提示("府库钱财不足！");
    扣除势力钱财(factionId, price);
    for (城池属性& city : citiesOf(factionId))
        if (hasFallowLand(city))
            ++city.农业值;
    GameUIManager::弹出提示("一键升级农业值成功！");
    刷新内政界面数据();
}
