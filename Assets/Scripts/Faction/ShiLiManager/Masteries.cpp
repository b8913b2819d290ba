/*
 * Manages masteries, which the treasury raises one level at a time and which yield goods once
 * complete. The panel, the upgrade and the payout all use isMastered to decide completion, and
 * kOutputs ties mastery numbers to the stocks they fill. Neither the upgrade nor the panel hands
 * out goods; that happens in 精通加成.
 */
#include "Faction/ShiLiManager.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Faction/Government.h"
#include "Faction/GovernmentItems.h"

using namespace government;

namespace {

/// What a mastery at its top level delivers each month.
struct Output {
    int masteryId;
    std::string_view goods;
    Amount 势力属性::*stock;
    Amount quantity;
};

// A mastery may own several rows: number 8 delivers both siege vehicles and catapults. Loops over
// this table therefore must not stop at the first match.
constexpr std::array<Output, 9> kOutputs{{
    {1, "铁", &势力属性::铁, 10'000},
    {2, "粮", &势力属性::粮, 30'000},
    {3, "战马", &势力属性::战马, 500},
    {4, "战刀", &势力属性::战刀, 5000},
    {5, "战弓", &势力属性::战弓, 5000},
    {6, "战船", &势力属性::战船, 500},
    {7, "盔甲", &势力属性::盔甲, 5000},
    {8, "攻城车", &势力属性::攻城车, 100},
    {8, "抛石机", &势力属性::抛石机, 100},
}};

bool isMastered(const 精通属性& mastery) {
    return mastery.当前等级 >= mastery.上限等级;
}

std::string describeOutput(int masteryId) {
    // The line break goes between entries, not after the last. Mastery 8 gives 攻城车+100 and 抛石机+100
    // on two lines; a number without rows gives an empty text.
    std::string lines;
    for (const Output& output : kOutputs)
        if (output.masteryId == masteryId)
            lines += join(lines.empty() ? "" : "\r\n", output.goods, "+", output.quantity);
    return lines;
}

} // namespace

void ShiLiManager::控制精通界面显示() {
    if (toggleIf(player().isRuler(), 精通界面, "您不是诸侯或皇帝！"))
        刷新精通界面列表();
    else
        更新UI();
}

void ShiLiManager::刷新精通界面列表() {
    精通列表父物体.destroyChildren();
    for (const 精通属性& mastery : ShiLiData::Instance->精通列表) {
        const std::string progress = join(mastery.当前等级, "/", mastery.上限等级);
        精通列表信息条
            .copyInto(精通列表父物体, mastery.精通id,
                      cells(mastery.精通名称, progress, describeOutput(mastery.精通id)))
            .setTone(isMastered(mastery) ? ui::Tone::Jade : ui::Tone::Ink);
    }
}

void ShiLiManager::精通进度() {
    TiShiManager::打开提示(join("精通可使进度+1，但是需从府库支出", inTenThousands(kMasteryPrice), "！"),
                           &ShiLiManager::精通进度逻辑);
}

void ShiLiManager::精通进度逻辑() {
    if (返回府库钱财(player().势力序号) < kMasteryPrice)
        return GameUIManager::弹出提示("府库钱财不足！");
    精通属性* mastery = findBy(ShiLiData::Instance->精通列表, &精通属性::精通id, 预操作精通号);
    if (!mastery)
        return;
    // Tested before the payment, so a completed mastery costs nothing and its level does not pass
    // the limit.
    if (isMastered(*mastery))
        return GameUIManager::弹出提示("此精通项已经满级！");
    扣除势力钱财(player().势力序号, kMasteryPrice);
    ++mastery->当前等级;
    刷新精通界面列表();
    GameUIManager::弹出提示("精通进度+1！");
}

// Each call pays out one full round. Mastery 1 at 4/5 adds nothing, while at 5/5 it adds 10000
// iron; levels in between have no partial yield.
void ShiLiManager::精通加成() {
    势力属性* faction = playerFaction();
    if (!faction)
        return;
    for (const 精通属性& mastery : ShiLiData::Instance->精通列表)
        for (const Output& output : kOutputs)
            if (output.masteryId == mastery.精通id && isMastered(mastery))
                gain(faction->*output.stock, output.quantity);
}
