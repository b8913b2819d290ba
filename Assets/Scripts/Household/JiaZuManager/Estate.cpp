// The household's purse, its house and its daily grain.

#include "Household/JiaZuManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Household/JiaZuManager/Terms.h"

namespace {

constexpr std::string_view kNoBetterHouse = "您的房屋已达到最高等级！";

// What the steward buys for each person when the grain runs out.
constexpr int kEmergencyGrain = 45;
// Pays for the whole portion of `kEmergencyGrain`, not for one unit: 90 for 45 is 2 each.
constexpr int kEmergencyGrainPrice = 90;

} // namespace

// A cost without a value has to fail in `covers`, because its value is read right after the test.
bool JiaZuManager::spend(std::optional<Amount> cost) {
    if (!covers(我的家族_钱财, cost)) {
        GameUIManager::弹出提示(kHouseholdTooPoor);
        return false;
    }
    lose(我的家族_钱财, *cost);
    return true;
}

void JiaZuManager::家族管理_存钱() {
    transfer(player().钱, 我的家族_钱财, "您的钱不足！", "存入成功！");
}

void JiaZuManager::家族管理_取钱() {
    transfer(我的家族_钱财, player().钱, "家族资产不足！", "取出成功！");
}

// Works in both directions, as the caller decides which purse is `from`. The entry is cleared only
// on success, so a refused amount stays there to be corrected.
void JiaZuManager::transfer(Amount& from, Amount& to, std::string_view shortfall, std::string_view success) {
    const auto amount = parsePositive(家族管理_金额输入框.text());
    if (!amount)
        return GameUIManager::弹出提示("请输入金额！");
    if (from < *amount)
        return GameUIManager::弹出提示(shortfall);
    lose(from, *amount);
    gain(to, *amount);
    家族管理_金额输入框.clear();
    GameUIManager::弹出提示(success);
    刷新家族UI();
}

std::string_view JiaZuManager::判断房屋等级() const {
    const House* house = houseOfLevel(我的家族_房屋);
    return house ? house->name : "";
}

void JiaZuManager::升级房屋() const {
    const House* next = houseOfLevel(我的家族_房屋 + 1);
    if (!next)
        return GameUIManager::弹出提示(kNoBetterHouse);
    TiShiManager::打开提示(join("您将房屋从", 判断房屋等级(), "升级为", next->name, "需花费", next->price,
                                next->onlyForEmperors ? "钱且身份为皇帝！" : "钱！"),
                           &JiaZuManager::升级房屋逻辑);
}

// Looks the next level up again, since the house may have changed after the question was put.
void JiaZuManager::升级房屋逻辑() {
    const House* next = houseOfLevel(我的家族_房屋 + 1);
    if (!next)
        return GameUIManager::弹出提示(kNoBetterHouse);
    if (next->onlyForEmperors && !player().isEmperor())
        return GameUIManager::弹出提示("您的身份不是皇帝！");
    // Has to be the last test: `spend` takes the money at once, so a refusal after it would still
    // cost the player.
    if (!spend(next->price))
        return;
    ++我的家族_房屋;
    GameUIManager::弹出提示(join("您的房屋成功升级为", next->name, "，家族资产钱财-", next->price, "铢！"));
    刷新家族UI();
}

Amount JiaZuManager::headCount() const {
    // Starting from `Amount` makes the whole sum run in that type, not in `int`.
    return Amount{家族存活人数返回()} + 我的家族_管家 + 我的家族_仆役 + 我的家族_护卫;
}

// Feeds everyone from the store, or has a steward buy grain, or else punishes the shortage. With
// 10 heads the steward pays 900 and adds 450 grain; if the money falls short of that, nothing is
// bought at all.
void JiaZuManager::日耗逻辑() {
    const Amount heads = headCount();
    if (我的家族_粮食 >= heads * kDailyRation)
        return lose(我的家族_粮食, heads * kDailyRation);
    if (我的家族_管家 <= 0)
        return 粮食不足惩罚逻辑();

    const Amount cost = heads * kEmergencyGrainPrice;
    if (我的家族_钱财 < cost) {
        GameUIManager::新增日志("管家欲购买存粮但由于家族资产钱财不足导致购买失败！");
        return 粮食不足惩罚逻辑();
    }
    lose(我的家族_钱财, cost);
    gain(我的家族_粮食, heads * kEmergencyGrain);
    GameUIManager::新增日志(join("家族粮食不足食用，管家从家族资产钱财中支出", cost, "铢用于购买存粮！"));
}

void JiaZuManager::粮食不足惩罚逻辑() {
    // A member whose health is already 0 loses a year of life instead, for each day of hunger. The
    // dead stay in the list, but `weaken` skips them.
    for (家族属性& member : 家族成员列表)
        member.weaken(1);
    lose(player().健康值, 1, isHealth);
    GameUIManager::新增日志("家族资产粮食不足，家族成员及你的健康持续受到影响，请尽快补充粮食！");
}
