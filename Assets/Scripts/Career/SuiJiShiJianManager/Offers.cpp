// The roll-call's card and the three offers of supplies.

#include "Career/SuiJiShiJianManager.h"

#include "Services/QianDaoManager.h"
#include "Services/RewardManager.h"

namespace {

void 事件1_选项1逻辑() {
    QianDaoManager::Instance->answer(1);
}

/// The card stays, so a video that is not finished leaves the plain roll-call on offer.
void 事件1_选项2逻辑() {
    RewardManager::SetID(Reward::DoubleRollCall);
}

/// The card closes at once, so a video that is not finished forfeits the offer.
void acceptSupplies(Reward supplies) {
    RewardManager::SetID(supplies);
    SuiJiShiJianManager::关闭随机事件();
}

void 事件7_选项1逻辑() {
    acceptSupplies(Reward::MoneySupply);
}

void 事件8_选项1逻辑() {
    acceptSupplies(Reward::GrainSupply);
}

void 事件9_选项1逻辑() {
    acceptSupplies(Reward::NewYearSupply);
}

/// Declines any of the three offers.
void 事件7_选项2逻辑() {
    SuiJiShiJianManager::关闭随机事件();
}

void offerSupplies(const char* title, const ui::Action& accept) {
    SuiJiShiJianManager::触发随机事件(
        title,
        "启禀主公，系统为您送来一份超级丰厚的物资，主公需要观看广告后方可领取哦！\r\n"
        "【请主公看个广告放松一下吧~还有超级丰厚的物资可领哦！】",
        {{"观看领取", accept}, {"放弃领取", 事件7_选项2逻辑}});
}

} // namespace

void SuiJiShiJianManager::事件1_签到() {
    触发随机事件(std::string(kRollCallTitle), "您可通过观看广告领取双倍点卯奖励！",
                 {{"普通点卯", 事件1_选项1逻辑}, {"双倍奖励", 事件1_选项2逻辑}});
}

void SuiJiShiJianManager::事件7_助战物资_钱() {
    offerSupplies("四月补给物资", 事件7_选项1逻辑);
}

void SuiJiShiJianManager::事件8_助战物资_粮() {
    offerSupplies("九月补给物资", 事件8_选项1逻辑);
}

void SuiJiShiJianManager::事件9_助战物资_钱粮() {
    offerSupplies("新年补给物资", 事件9_选项1逻辑);
}
