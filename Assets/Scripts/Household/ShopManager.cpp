/*
 * Runs the market: pills raise the player's values, and lucky boxes give a random prize. Buying a
 * pill goes from `购买商品`, which stores its number, through the typed quantity and a prompt to
 * `buyPills`, which reads the quantity again and takes the money. Paid and free boxes end in the
 * same draw; the free one is first allowed by the monthly count, then drawn when the reward
 * arrives.
 */
#include "Household/ShopManager.h"

#include "Core/GameUIManager.h"
#include "Core/SoundManager.h"
#include "Core/Text.h"
#include "Core/TiShiManager.h"
#include "Household/JiaZuManager.h"
#include "Household/Pills.h"
#include "Services/RewardManager.h"
#include "platform/Random.h"

using platform::Random;

namespace {

constexpr std::string_view kNoQuantityTyped = "请输入有效数值！";

/// A point of one of the player's values, won by the rolls from `firstRoll` up to the next prize's.
struct PointPrize {
    int firstRoll;
    std::string_view name;
    int PlayerData::*value;
};

/// From the highest roll down.
constexpr std::array<PointPrize, 7> kPointPrizes{{
    {95, "武力值", &PlayerData::武力值},
    {90, "学识值", &PlayerData::学识值},
    {75, "魅力值", &PlayerData::魅力值},
    {70, "聪慧值", &PlayerData::聪慧值},
    {65, "敏捷值", &PlayerData::敏捷值},
    {60, "体力值", &PlayerData::体力值},
    {50, "名望值", &PlayerData::名望值},
}};
// Below the points come grain, then nothing, and money from roll 0.
constexpr int kFirstGrainRoll = 30;
// Rolls 20 to 29 win nothing, and 30 to 49 win grain.
constexpr int kFirstBlankRoll = 20;

/// Hands over the prize for a roll, and says what it was.
std::string awardPrize(int roll) {
    // The first row reached wins, which works only from the highest roll down: 80 fails 95 and 90,
    // then takes the row of 75.
    for (const PointPrize& prize : kPointPrizes) {
        if (roll >= prize.firstRoll) {
            gain(player().*prize.value, 1);
            return join("您抽到了", prize.name, "1点！");
        }
    }
    if (roll >= kFirstGrainRoll) {
        const int grain = Random::between(80, 110);
        gain(household().我的家族_粮食, grain);
        return join("您抽到了粮食", grain, "斤！");
    }
    if (roll >= kFirstBlankRoll)
        return "您没有抽到任何奖励！";
    const int money = Random::between(80, 217);
    gain(player().钱, money);
    return join("您抽到了钱", money, "铢！");
}

} // namespace

void ShopManager::初始化数据() {
    renewFreeDraw();
}

void ShopManager::控制集市界面显示() {
    集市界面.toggle();
    if (集市界面.isShown())
        SoundManager::播放行动界面音乐();
    else
        SoundManager::播放主界面音乐();
}

void ShopManager::购买商品(int pillId) {
    预操作购买号 = pillId;
    购买详情界面.show();
}

std::optional<Amount> ShopManager::typedQuantity(int pillId) const {
    const Pill* pill = findPill(pillId);
    if (!pill)
        return std::nullopt;
    // A negative value counts as 0 here, since subtracting it would overflow an int.
    const int room = std::numeric_limits<int>::max() - std::max(player().*pill->value, 0);
    // Assumes the strongest draw for every pill. With a value of 100 and at most 2 points a pill,
    // up to 1,073,741,773 pass.
    return parsePositive(购买输入框.text(), room / pill->most);
}

// Nothing is paid yet; the prompt receives the pill's own function for the confirmation.
void ShopManager::购买详情_购买() const {
    const Pill* pill = findPill(预操作购买号);
    if (!pill)
        return GameUIManager::弹出提示("购买失败！");
    const auto quantity = typedQuantity(pill->id);
    if (!quantity)
        return GameUIManager::弹出提示(kNoQuantityTyped);
    TiShiManager::打开提示(join("您确定购买", pill->name, "*", *quantity, "吗？"), pill->buy);
}

// One draw is multiplied by the quantity: ten pills of strength 1 to 2 give 10 or 20 points,
// nothing in between. The quantity comes from the input box again, because the prompt hands none
// over.
void ShopManager::buyPills(int pillId) const {
    const auto quantity = typedQuantity(pillId);
    if (!quantity)
        return GameUIManager::弹出提示(kNoQuantityTyped);
    // Cannot be null here: `typedQuantity` gives no quantity for an unknown pill.
    const Pill& pill = *findPill(pillId);
    if (!判断货币数量(*quantity * pill.price))
        return;
    // Health and mood may overshoot: the frame's caps take them back, and the toast names the whole gain.
    const Amount points = *quantity * Random::between(pill.least, pill.most);
    gain(player().*pill.value, points);
    GameUIManager::弹出提示(join("您的", pill.valueName, "值增加了", points, "点！"));
}

// More than a test: on success the money is already gone, so callers must not charge again and
// must deliver the goods.
bool ShopManager::判断货币数量(Amount cost) {
    if (player().钱 < cost) {
        GameUIManager::弹出提示(join("您的钱不足", cost, "铢！"));
        return false;
    }
    lose(player().钱, cost);
    return true;
}

void ShopManager::购买幸运宝箱() {
    TiShiManager::打开提示("您确定购买幸运宝箱*1吗？", &ShopManager::购买逻辑_1013);
}

void ShopManager::购买逻辑_1013() {
    if (判断货币数量(kLuckyBoxPrice))
        抽奖逻辑();
}

void ShopManager::抽取免费宝箱() {
    TiShiManager::打开提示("您确定观看广告并抽取免费宝箱吗？\r\n【每月仅能免费抽取1次】",
                           &ShopManager::抽取免费宝箱逻辑);
}

bool ShopManager::hasFreeDraw() const {
    return GameUIManager::allows(免费抽奖次数 > 0, "本月抽取过了，请下个月再来吧！");
}

// Leaves the count alone; it drops in `drawFreeBox`, so a video that brings no reward doesn't use
// up the month's draw.
void ShopManager::抽取免费宝箱逻辑() const {
    if (hasFreeDraw())
        RewardManager::SetID(Reward::LuckyBox);
}

void ShopManager::drawFreeBox() {
    if (!hasFreeDraw())
        return;
    --免费抽奖次数;
    抽奖逻辑();
}

// Both ends can come up, 101 rolls in all, so the top prize has six of them, 95 to 100.
void ShopManager::抽奖逻辑() {
    GameUIManager::弹出提示(awardPrize(Random::between(0, 100)));
}
