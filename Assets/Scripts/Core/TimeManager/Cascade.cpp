// What happens on each day. The order of the steps is part of the rules: grain is eaten before the
// fall of factions is tested, soldiers are paid before morale drifts, and so on.

#include "Core/TimeManager.h"

#include "AdsScrpit/ChapingAd.h"
#include "Career/GuanZhiManager.h"
#include "Career/JueWeiData.h"
#include "Career/ShiShiManager.h"
#include "City/CityManager.h"
#include "City/LordManager.h"
#include "City/XingDongManager.h"
#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Faction/FactionAi.h"
#include "Faction/LishiManager.h"
#include "Faction/ShiLiManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/ChengJiuManager.h"
#include "Services/RewardManager.h"
#include "platform/Random.h"

namespace {

// Days of the month. February has no 30th, so the lords take four turns in it instead of five.
constexpr std::array kLordsTurnDays{1, 8, 15, 23, 30};
constexpr std::array kInterstitialYears{208, 220, 230, 240, 260, 280, 300};

constexpr int kMonthlyHealthLoss = 10;
constexpr int kLowMood = 19;
constexpr int kLastYears = 5;

void loseMonthlyHealth() {
    // A mood of 19 or less costs one point more, 11 instead of 10.
    lose(player().健康值, kMonthlyHealthLoss + (player().心情值 <= kLowMood ? 1 : 0), isHealth);
    if (player().健康值 > PlayerData::kWeakHealth)
        return;
    const std::string warning = "您的身体较为虚弱，健康值较低，请及时医治！";
    GameUIManager::新增日志(warning);
    GameUIManager::弹出提示(warning);
}

void renewMonthlyAllowances() {
    household().renewPoints();
    MaoYiManager::Instance->renewTrips();
    ShopManager::Instance->renewFreeDraw();
}

void warnOfOldAge() {
    if (player().生命值 <= kLastYears)
        GameUIManager::新增日志("你感觉身体一年不如一年了，做事也打不起精神……");
}

void dieIfSpent() {
    const bool spent = player().生命值 <= 0 || player().健康值 <= 0;
    // Tested every day, so a death panel that is already open must not be opened a second time.
    if (spent && !ShiShiManager::Instance->死亡界面.isShown())
        ShiShiManager::Instance->打开死亡界面();
}

} // namespace

void TimeManager::每日执行逻辑() const {
    LishiManager::判断历史事件();
    // Drawn once and kept, so that both kinds of war fall on the same day.
    const bool dayOfWar = platform::Random::between(0, 20) == 1;
    // Comes before the lords' turn, whose steps look up the capital of each faction.
    ShiLiManager::检测势力首府有效性();
    if (contains(kLordsTurnDays, 日))
        FactionAi::势力AI();
    if (dayOfWar) {
        FactionAi::诸侯之间战争();
        FactionAi::Instance->诸侯对玩家战争();
    }

    // Placed before the daily consumption: on the 1st, the tax grain is in store before 每日粮食减少 and
    // 势力灭亡判断 run. Moving it below them would let a faction face that day without its new income.
    if (日 == 1)
        runMonthlyBlock();

    BaiYeManager::Instance->借款判断计算();
    RewardManager::Instance->判断广告弹出();
    BaiYeManager::Instance->判断存款到期();
    MaoYiManager::Instance->每日执行逻辑();
    household().日耗逻辑();
    household().农田托管系统执行逻辑();
    household().农作物秋收();
    household().孕期检查();
    ShiLiManager::每日粮食减少();
    household().家族成员死亡判断();
    ShiLiManager::势力灭亡判断();
    player().统治权过低死亡();
    ShiLiManager::势力人口变化();
    // Saves after the day's other steps, so that their results are in place by then. Only the
    // death test and the yearly advertisement follow.
    if (CunDangManager::Instance->是否开启自动存档)
        CunDangManager::Instance->游戏中自动存档();
    // One test at the end covers the health lost in the monthly block as well as in the daily
    // steps.
    dieIfSpent();
    if (isToday(1, 20) && contains(kInterstitialYears, 年))
        ChapingAd::Instance->showchaping();
}

void TimeManager::runMonthlyBlock() {
    ShiLiData::Instance->每年征兵次数恢复();
    LordManager::武将自动增长数值();
    BaiYeManager::Instance->恢复比武次数();
    // The log is emptied before the steps below write to it. Later in the block, this would wipe
    // out the month's warning of weak health and the tax report.
    GameUIManager::清空日志();
    player().每年功勋增长();
    loseMonthlyHealth();
    // Tax is reckoned before 每月兵俸发放, so the month's takings are in the treasury when pay falls
    // due. It also runs before 势力数值增减 and 城池数值增减, and so uses the figures as they stood before
    // those changes.
    势力征收钱粮计算();
    CityManager::自动修筑城墙逻辑();
    JueWeiData::Instance->食邑产出();
    GuanZhiManager::Instance->发放官职俸禄();
    ShiLiManager::玩家诸侯月供();
    ShiLiManager::玩家皇帝月供();
    XingDongManager::Instance->恢复行动次数();
    renewMonthlyAllowances();
    household().家族成员健康减少逻辑();
    household().月耗逻辑();
    household().家族成员年龄增长逻辑();
    household().家族仆役自动恢复健康();
    ChengJiuManager::刷新成就状态();
    ShiLiManager::每月兵俸发放();
    ShiLiManager::势力数值增减();
    CityManager::城池数值增减();
    GuanZhiManager::Instance->发放官职待办事务();
    GuanZhiManager::Instance->发放领导待办事务();
    GuanZhiManager::每月官职数值自动增长();
    BaiYeManager::Instance->商业钱庄亏损判断();
    // Repeated every month while 生命值 is 5 or less. It has to stay below the clearing of the log.
    warnOfOldAge();
    ShiLiData::Instance->朝贡();
    ShiLiManager::判断官职加成();
    ShiLiManager::精通加成();
}
