/*
 * Restores the player's health, either for money at the terms in `kTreatments` or for nothing as a
 * reward. The free way has two steps, and both ask `mayTreatForFree`: 广告医疗 before it sets the
 * reward, `giveFreeTreatment` before it adds the health.
 */
#include "Household/BaiYeManager/Hospital.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Services/RewardManager.h"

void BaiYeManager::百业_医馆_增加健康(Treatment treatment) {
    const TreatmentTerms* terms = findBy(kTreatments, &TreatmentTerms::treatment, treatment);
    if (!terms)
        return;
    if (player().健康值 >= kHealedHealth)
        return GameUIManager::弹出提示("您的健康状况良好，无需治疗！");
    if (player().钱 < terms->price)
        return GameUIManager::弹出提示("您的钱不足！");
    lose(player().钱, terms->price);
    // The full price is due even when the cap at `kHealedHealth` cuts the gain short.
    player().健康值 = std::min(player().健康值 + terms->health, kHealedHealth);
    GameUIManager::弹出提示(join("您增加了", terms->health, "点健康，花费钱*", terms->price, "铢！"));
}

bool BaiYeManager::mayTreatForFree() {
    return GameUIManager::allows(player().健康值 <= kFreeTreatmentLimit,
                                 join("您的健康值未低于", kFreeTreatmentLimit, "点！"));
}

void BaiYeManager::广告医疗() {
    if (mayTreatForFree())
        RewardManager::SetID(Reward::Healing);
}

void BaiYeManager::giveFreeTreatment() {
    if (!mayTreatForFree())
        return;
    gain(player().健康值, kFreeTreatmentHealth);
    GameUIManager::弹出提示(join("观看完毕，健康值+", kFreeTreatmentHealth, "！"));
}
