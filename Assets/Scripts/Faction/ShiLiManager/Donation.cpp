/*
 * Takes a donation of money or grain from the player or household, adds it to the faction's stock,
 * and rewards the donor with fame and occasionally merit.
 */
#include "Faction/ShiLiManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Faction/Government.h"
#include "Household/JiaZuManager.h"
#include "platform/Random.h"

namespace {

void honourDonor(Amount amount) {
    // Integer division drops the remainder, so a donation below kDonationPerFame earns 0 fame and,
    // further down, skips the merit draw.
    const Amount fame = amount / government::kDonationPerFame;
    gain(player().名望值, fame);
    GameUIManager::弹出提示(join("捐献成功，获得", fame, "名望！"));
    if (fame == 0 || platform::Random::between(0, 20) != 1)
        return;
    gain(player().功勋值, 1);
    GameUIManager::新增日志("您在刚刚的捐献中获得了功勋*1");
}

void donate(Donation kind, Amount amount) {
    const bool isMoney = kind == Donation::Money;
    // A reference, so the later deduction changes the stored balance itself.
    Amount& source = isMoney ? player().钱 : household().我的家族_粮食;
    if (source < amount)
        return GameUIManager::弹出提示(isMoney ? "您的钱财不足！" : "家族粮食不足！");
    lose(source, amount);
    if (isMoney)
        ShiLiManager::势力钱财操作(StockChange::Add, player().势力序号, amount);
    else
        ShiLiManager::势力粮食操作(StockChange::Add, player().势力序号, amount);
    honourDonor(amount);
}

} // namespace

void ShiLiManager::捐献钱粮(Donation kind) {
    const auto amount = parsePositive(钱粮捐献_钱粮捐献输入框.text());
    if (!amount)
        return GameUIManager::弹出提示("请输入数值！");
    donate(kind, *amount);
    更新UI();
}
