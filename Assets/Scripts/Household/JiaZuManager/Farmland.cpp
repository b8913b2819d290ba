/*
 * Carries the household's farmland through its year: trading land, choosing to cultivate or lease
 * it, leaving that choice to the steward, and bringing in the harvest. Player actions run in two
 * steps, where a const method checks the request and opens a prompt, and the method handed to that
 * prompt makes the change. Trades read the input box again in the second step, because the prompt
 * is given no amount. The field 我的家族_农田状态 links the parts: a use can be chosen only while it is
 * Undecided, and the harvest sets it back.
 */
#include "Household/JiaZuManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Household/JiaZuManager/Terms.h"
#include "platform/Random.h"

using platform::Random;

namespace {

constexpr std::string_view kNoAreaTyped = "请输入农田亩数！";
constexpr std::string_view kNoFarmland = "家族资产没有农田！";

constexpr float kLandlordsShare = 0.6F;
constexpr double kHarvestTax = 0.05;

// The crop is counted before tax, so whoever stores it has to subtract the tax first.
struct Harvest {
    std::string_view news;
    Amount crop;
    Amount tax;
};

/// In 斤 for each 亩.
int drawYield() {
    return Random::between(196, 250);
}

// For 10 亩 with a drawn yield of 220 and a swing of 20, a good year brings 2400 斤 and a bad one
// 2000, of which about 120 or 100 is tax.
Harvest reap(Amount area) {
    const bool goodYear = Random::between(0, 1) == 0;
    const int swing = Random::between(18, 35);
    // The swing changes the yield of each 亩, not the total. Even the lowest yield less the largest
    // swing, 196 - 35 = 161, stays positive, so a bad year still brings a crop.
    const Amount crop = saturatingProduct(area, drawYield() + (goodYear ? swing : -swing));
    return {goodYear ? "今年收成较好，共收获粮食" : "今年收成较差，共收获粮食", crop,
            scaled(crop, kHarvestTax)};
}

// Leased land has no good or bad years. For 10 亩 at a drawn yield of 220 the harvest is 2200 斤,
// the household's share 1320 and the tax 66.
Harvest collectRent(Amount area) {
    // The tax is taken from the share as it is before it is rounded down.
    const float share = static_cast<float>(saturatingProduct(area, drawYield())) * kLandlordsShare;
    return {"由于农田是出租状态，您分到了六成粮食，共", truncated(share),
            truncated(static_cast<double>(share) * kHarvestTax)};
}

} // namespace

void JiaZuManager::农田买入() const {
    const auto area = parsePositive(家族管理_农田输入框.text());
    if (!area)
        return GameUIManager::弹出提示(kNoAreaTyped);
    // An empty cost means that the product is too large for an Amount. No household can hold that
    // much money, so the player is told that the money is short.
    const auto cost = checkedProduct(area, kFarmlandPrice);
    if (!cost)
        return GameUIManager::弹出提示(kHouseholdTooPoor);
    TiShiManager::打开提示(join("您确定要购买", *area, "亩农田吗？\r\n这将从家族资产支出钱", *cost, "铢！"),
                           &JiaZuManager::农田买入逻辑);
}

// Charges for the area that the box holds at the moment of confirmation. The prompt before it does
// not compare the cost with the treasury, so this is where a lack of money stops the purchase.
void JiaZuManager::农田买入逻辑() {
    const auto area = parsePositive(家族管理_农田输入框.text());
    if (!area)
        return GameUIManager::弹出提示(kNoAreaTyped);
    const auto cost = checkedProduct(area, kFarmlandPrice);
    // This has to come before the land is added, and it must refuse an empty cost, because the
    // message below reads the value of cost.
    if (!spend(cost))
        return;
    gain(我的家族_农田, *area);
    家族管理_农田输入框.clear();
    GameUIManager::弹出提示(join("您购买了农田", *area, "亩\r\n家族资产支出钱", *cost, "铢！"));
    刷新家族UI();
}

// Gives the typed area only if the treasury can also hold the proceeds. An area of 10 亩 brings
// 18000 铢, so it yields nothing when the treasury is closer than that to the largest Amount.
std::optional<Amount> JiaZuManager::areaToSell() const {
    const auto area = parsePositive(家族管理_农田输入框.text());
    const bool proceedsFit =
        checkedSum(我的家族_钱财, checkedProduct(area, kFarmlandResalePrice)).has_value();
    return proceedsFit ? area : std::nullopt;
}

void JiaZuManager::农田卖出() const {
    const auto area = areaToSell();
    if (!area)
        return GameUIManager::弹出提示(kNoAreaTyped);
    TiShiManager::打开提示(
        join("您确定要卖出", *area, "亩农田吗？\r\n您将收入钱", *area * kFarmlandResalePrice, "铢！"),
        &JiaZuManager::农田卖出逻辑);
}

void JiaZuManager::农田卖出逻辑() {
    const auto area = areaToSell();
    if (!area)
        return GameUIManager::弹出提示(kNoAreaTyped);
    // The prompt does not look at how much land is owned, so this check is what keeps the area
    // from being sold beyond it.
    if (我的家族_农田 < *area)
        return GameUIManager::弹出提示("家族资产农田不足！");
    // Plain multiplication cannot overflow here, because areaToSell has already found the same
    // product to fit.
    const Amount proceeds = *area * kFarmlandResalePrice;
    lose(我的家族_农田, *area);
    gain(我的家族_钱财, proceeds);
    家族管理_农田输入框.clear();
    GameUIManager::弹出提示(join("您卖出了农田", *area, "亩\r\n家族资产入账钱", proceeds, "铢！"));
    刷新家族UI();
}

// Follows the land owned at the time of the call: 20 亩 cost 600 铢. The prompt, the player's
// payment and the steward's decision share this figure, so they agree as long as the area stays
// the same.
Amount JiaZuManager::cultivationCost() const {
    return saturatingProduct(我的家族_农田, kCultivationPrice);
}

void JiaZuManager::农田耕种及出租(FarmlandUse use) const {
    if (我的家族_农田 <= 0)
        return GameUIManager::弹出提示(kNoFarmland);
    // A choice stands until the harvest, so neither a second charge nor a switch from one use to
    // the other is possible in between.
    if (我的家族_农田状态 != FarmlandUse::Undecided)
        return GameUIManager::弹出提示("农田非待确定状态！");
    if (use == FarmlandUse::Leased)
        TiShiManager::打开提示("您今年确定要将农田出租吗？\r\n确定后不可更改！", &JiaZuManager::农田出租逻辑);
    else if (use == FarmlandUse::Cultivated)
        TiShiManager::打开提示(join("您今年确定要耕种农田吗？\r\n您需支出耕种费用:", cultivationCost(),
                                    "铢！\r\n确定后不可更改！"),
                               &JiaZuManager::农田耕种逻辑);
}

void JiaZuManager::农田耕种逻辑() {
    // Payment comes first. If it fails, the land stays Undecided and the player can still lease
    // it.
    if (!spend(cultivationCost()))
        return;
    我的家族_农田状态 = FarmlandUse::Cultivated;
    GameUIManager::弹出提示(join("您决定今年耕种农田，并投入耕种费用", cultivationCost(), "铢！"));
    刷新家族UI();
}

void JiaZuManager::农田出租逻辑() {
    我的家族_农田状态 = FarmlandUse::Leased;
    GameUIManager::弹出提示("您决定今年将农田出租！");
    刷新家族UI();
}

// One prompt serves both directions, with its wording taken from the current flag. A steward is
// needed even to cancel.
void JiaZuManager::农田托管及取消托管() const {
    if (我的家族_农田 <= 0)
        return GameUIManager::弹出提示(kNoFarmland);
    if (我的家族_管家 <= 0)
        return GameUIManager::弹出提示("您没有雇佣管家！");
    TiShiManager::打开提示(我的家族_农田托管 ? "您确定将农田取消托管吗？" : "您确定将农田托管给管家吗？",
                           &JiaZuManager::农田托管逻辑);
}

void JiaZuManager::农田托管逻辑() {
    我的家族_农田托管 = 我的家族_农田托管 ? 0 : 1;
    // Read after the flip, so the message names the new state.
    GameUIManager::弹出提示(我的家族_农田托管 ? "农田托管成功！" : "农田取消托管成功！");
    刷新家族UI();
}

// Makes the yearly choice in the player's place, without a prompt. A draw of 1 leases the land;
// otherwise it is cultivated if the treasury covers the cost, and leased if not.
void JiaZuManager::农田托管系统执行逻辑() {
    // Stewards can also leave over unpaid wages, which does not touch this flag, so it is cleared
    // here before it is used.
    if (我的家族_管家 <= 0)
        我的家族_农田托管 = 0;
    if (!我的家族_农田托管 || 我的家族_农田 <= 0 || 我的家族_农田状态 != FarmlandUse::Undecided)
        return;

    const Amount cost = cultivationCost();
    if (Random::between(0, 1) == 1) {
        我的家族_农田状态 = FarmlandUse::Leased;
        GameUIManager::新增日志("您的管家决定今年将农田出租！");
    } else if (我的家族_钱财 < cost) {
        我的家族_农田状态 = FarmlandUse::Leased;
        GameUIManager::新增日志(
            "您的管家今年欲耕种农田，但由于家族资产钱财不足支出耕种成本，只能将农田出租！");
    } else {
        // The branch above has ruled out a treasury smaller than the cost.
        lose(我的家族_钱财, cost);
        我的家族_农田状态 = FarmlandUse::Cultivated;
        GameUIManager::新增日志(join("您的管家今年决定耕种农田，从家族资产中支出了耕种成本", cost, "铢！"));
    }
}

// Land that is still Undecided on the harvest day brings nothing, and its state is left as it is.
void JiaZuManager::农作物秋收() {
    if (!TimeManager::isToday(kHarvestMonth, kHarvestDay) || 我的家族_农田 < 1 ||
        我的家族_农田状态 == FarmlandUse::Undecided)
        return;
    const auto [news, crop, tax] =
        我的家族_农田状态 == FarmlandUse::Cultivated ? reap(我的家族_农田) : collectRent(我的家族_农田);
    // The tax leaves the crop whether or not the player has a faction to receive it. Of a crop of
    // 2400 with 120 in tax, the household stores 2280.
    gain(我的家族_粮食, crop - tax);
    if (势力属性* faction = playerFaction())
        gain(faction->粮, tax);
    // Opens the choice for the next year. It must follow the reading of the state above, which
    // decides between a full crop and rent.
    我的家族_农田状态 = FarmlandUse::Undecided;
    GameUIManager::系统提示(
        join(news, crop, "斤，上缴粮食", tax, "斤，剩余粮食", crop - tax, "斤，已存入家族资产！"));
}
