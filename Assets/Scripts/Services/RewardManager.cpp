/*
 * Pays out what a completed video was asked for. SetID notes the request in 奖励ID and plays a
 * video; SendReward later takes the request out and hands it to the service concerned, or to one
 * of the supply methods here. Those also draw on a count for the whole game, which 判断广告弹出 consults
 * before it offers a card and which falls only when a supply is paid.
 */
#include "Services/RewardManager.h"

#include "AdsScrpit/RewardedAdsScript.h"
#include "AdsScrpit/vidoeScenes.h"
#include "Career/JueSeManager.h"
#include "Career/ShiShiManager.h"
#include "Career/SuiJiShiJianManager.h"
#include "City/BattleCityManager.h"
#include "City/CityManager.h"
#include "City/XingDongManager.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"
#include "Faction/ShiLiManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/QianDaoManager.h"
#include "platform/Random.h"

#include <utility>

using platform::Random;

void RewardManager::初始化数据() {
    // Money, grain and New Year supplies share this one count.
    剩余主动弹出广告次数 = kSuppliesPerGame;
}

void RewardManager::SetID(Reward reward) {
    // Stored before the video plays, so that even a confirmation within the call finds it. A newer
    // request replaces one that has not been delivered.
    Instance->奖励ID = reward;
    播放广告();
}

void RewardManager::播放广告() {
    // The second service is asked only when the first has no video ready. Whether it has one
    // itself is not tested here.
    if (vidoeScenes::Instance->isReady())
        vidoeScenes::Instance->showVideo();
    else
        RewardedAdsScript::Instance->ShowAd();
}

void RewardManager::SendReward() {
    // A service may confirm one video twice, or long after it closed and another game was loaded: a request
    // pays once at most, and only what may still be paid.
    switch (std::exchange(奖励ID, Reward::None)) {
    // A second confirmation ends here, as it finds the None that the exchange left behind.
    case Reward::None: return;
    case Reward::Revival: return ShiShiManager::Instance->revive();
    case Reward::Healing: return BaiYeManager::giveFreeTreatment();
    case Reward::LuckyBox: return ShopManager::Instance->drawFreeBox();
    case Reward::Ransom: return MaoYiManager::Instance->商队被劫_免费赎金逻辑();
    case Reward::DoubleRollCall: return QianDaoManager::Instance->answerDoubled();
    // The three supplies are paid by this class and must pass takeSupply first. The other cases
    // are handed on without it.
    case Reward::MoneySupply: return supplyMoney();
    case Reward::GrainSupply: return supplyGrain();
    case Reward::NewYearSupply: return supplyMoneyAndGrain();
    case Reward::CaravanTrip: return MaoYiManager::Instance->grantExtraTrip();
    case Reward::SkipJourney: return XingDongManager::Instance->skipJourney();
    case Reward::Muster: return BattleCityManager::Instance->musterForFree();
    case Reward::Scouting: return BattleCityManager::刺探军情逻辑();
    case Reward::Authority: return SuiJiShiJianManager::restoreAuthority();
    case Reward::DoubleSpeed: return TimeManager::Instance->unlockDoubleSpeed();
    case Reward::CityName: return CityManager::Instance->renameForFree();
    case Reward::Defection: return JueSeManager::Instance->defect();
    case Reward::StateName: return ShiLiManager::Instance->adoptStateName();
    }
}

bool RewardManager::hasSupplies() const {
    return 剩余主动弹出广告次数 > 0;
}

// Tests and counts in one step, which keeps the count from falling below 0. From 1 it returns true
// and leaves 0; the next call returns false and changes nothing.
bool RewardManager::takeSupply() {
    if (!hasSupplies())
        return false;
    --剩余主动弹出广告次数;
    return true;
}

void RewardManager::判断广告弹出() const {
    // Without this a card could offer a supply that takeSupply would then refuse. The offer itself
    // uses nothing up, so a card that is ignored costs no supply.
    if (!hasSupplies())
        return;
    // Month and day of the game's calendar. The test is for the day itself, so an offer that was
    // not made on its day is not made up later.
    if (TimeManager::isToday(5, 15))
        SuiJiShiJianManager::事件7_助战物资_钱();
    else if (TimeManager::isToday(9, 15))
        SuiJiShiJianManager::事件8_助战物资_粮();
    else if (TimeManager::isNewYear())
        SuiJiShiJianManager::事件9_助战物资_钱粮();
}

void RewardManager::supplyMoney() {
    // The count is tested again at payment because it may have changed since the card was shown. A
    // refusal gives no notice.
    if (!takeSupply())
        return;
    // Drawn once and kept, so that the sum paid and the sum in the notice agree.
    const int money = Random::between(1300, 1700);
    gain(player().钱, money);
    GameUIManager::弹出提示(join("观看完毕，钱+", money, "铢！"));
}

void RewardManager::supplyGrain() {
    if (!takeSupply())
        return;
    const int grain = Random::between(550, 700);
    gain(household().我的家族_粮食, grain);
    GameUIManager::弹出提示(join("观看完毕，家族粮食+", grain, "斤！"));
}

void RewardManager::supplyMoneyAndGrain() {
    if (!takeSupply())
        return;
    // Both goods together take one supply. They are two separate draws, and swapping them would
    // change the outcome of a seeded run.
    const int grain = Random::between(600, 850);
    const int money = Random::between(430, 650);
    gain(household().我的家族_粮食, grain);
    gain(player().钱, money);
    GameUIManager::弹出提示(join("观看完毕，钱+", money, "铢，家族粮食+", grain, "斤！"));
}
