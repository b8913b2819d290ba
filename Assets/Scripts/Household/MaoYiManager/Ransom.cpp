/*
 * Ends a caravan's captivity by payment, by watching a video, or by refusal, which removes the
 * caravan and its cargo. Payment and video both finish in `release`, which brings the caravan home
 * and redraws the detail panel.
 */
#include "Household/MaoYiManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Services/RewardManager.h"

namespace {

constexpr float kRansomShare = 0.6F;
constexpr int kRansomPerHead = 5;

} // namespace

// A cargo of 10,000 with 20 people costs 6,000 + 100 = 6,100.
Amount MaoYiManager::ransomOf(const 贸易商队属性& caravan) {
    return truncated(static_cast<float>(caravan.携带总值) * kRansomShare +
                     static_cast<float>(caravan.headcount() * kRansomPerHead));
}

void MaoYiManager::商队被劫_缴纳赎金() {
    贸易商队属性* caravan = selectedCaravan();
    if (!caravan)
        return;
    const Amount ransom = ransomOf(*caravan);
    if (player().钱 < ransom)
        return GameUIManager::弹出提示("您的钱不足！");
    lose(player().钱, ransom);
    release(*caravan, "您缴纳了赎金，成功救出商队！");
}

void MaoYiManager::免费赎金() {
    TiShiManager::打开提示("您需观看广告，系统会为您救出商队！", &MaoYiManager::触发赎金广告);
}

void MaoYiManager::触发赎金广告() {
    // Asked before the video, and again by the reward, since the selection or the caravan's status
    // may have changed in between.
    if (Instance->heldCaravan())
        RewardManager::SetID(Reward::Ransom);
}

void MaoYiManager::商队被劫_免费赎金逻辑() {
    if (贸易商队属性* caravan = heldCaravan())
        release(*caravan, "观看广告完毕，成功救出商队！");
}

贸易商队属性* MaoYiManager::heldCaravan() {
    贸易商队属性* caravan = selectedCaravan();
    return caravan && caravan->状态 == CaravanStatus::Held ? caravan : nullptr;
}

void MaoYiManager::release(贸易商队属性& caravan, std::string_view news) {
    bringHome(caravan);
    // Closing rewrites the list behind the panel, and reopening shows the standby view.
    控制商队详情界面();
    控制商队详情界面();
    GameUIManager::弹出提示(news);
}

void MaoYiManager::商队被劫_拒缴赎金() {
    if (!selectedCaravan())
        return;
    removeSelectedCaravan();
    控制商队详情界面();
    GameUIManager::弹出提示("您拒绝缴纳赎金，商队全员遇害...");
}
