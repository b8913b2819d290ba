/*
 * Runs the arena's contest from entry to payout. Entry is confirmed, checked and charged, then
 * each win sets the pool and draws the next opponent. After every win but the last the player may
 * leave with the pool or risk it; the last win pays at once, and defeat or giving up pays nothing.
 */
#include "Household/BaiYeManager/Arena.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Household/BaiYeManager.h"
#include "platform/Random.h"

namespace {

// An opponent's martial value, against the player's.
constexpr Amount kWeakestOpponent = -5;
constexpr Amount kStrongestOpponent = 2;

} // namespace

void BaiYeManager::恢复比武次数() {
    if (TimeManager::isToday(kArenaMonth, 1))
        擂台比武次数 = kArenaEntries;
}

void BaiYeManager::擂台_参赛() {
    TiShiManager::打开提示(
        join("您需武力值达到", kArenaLeastMartial, "点，并花费钱", kArenaFee, "铢方可参与比武！"),
        &BaiYeManager::擂台_参赛逻辑);
}

// The checks run after the player has confirmed, and nothing is taken until all of them have
// passed.
void BaiYeManager::擂台_参赛逻辑() {
    if (TimeManager::Instance->月 != kArenaMonth)
        return GameUIManager::弹出提示(join("擂台只有", kArenaMonth, "月开放！"));
    if (擂台比武次数 <= 0)
        return GameUIManager::弹出提示(join("每年", kArenaMonth, "月仅可参与一次！"));
    if (player().武力值 < kArenaLeastMartial)
        return GameUIManager::弹出提示(join("武力值需达到", kArenaLeastMartial, "点方可参与比武！"));
    if (player().钱 < kArenaFee)
        return GameUIManager::弹出提示("您的钱不足！");

    --擂台比武次数;
    // Leaving a contest resets nothing, so the pool and bout of the last one are cleared here.
    擂台比武初始化();
    擂台对手计算();
    lose(player().钱, kArenaFee);
    控制擂台_比赛界面显示();
    GameUIManager::弹出提示("参与成功，现在开始与第一位对手比拼！");
    更新擂台UI();
}

void BaiYeManager::擂台比武初始化() {
    擂台奖励数额 = 0;
    擂台比武回合数 = 1;
}

// The player's current value is read for every bout: at 30, the opponent is drawn from 25 to 32.
void BaiYeManager::擂台对手计算() {
    擂台比武对手武力 = platform::Random::between(saturated<int>(player().武力值 + kWeakestOpponent),
                                                 saturated<int>(player().武力值 + kStrongestOpponent));
}

void BaiYeManager::更新擂台UI() {
    擂台_回合数显示.setText(join("第", 擂台比武回合数, "场比武"));
    擂台_奖池显示.setText(join("奖池:", 擂台奖励数额, "铢"));
    擂台_武力值显示.setText(join("对方武力值:", 擂台比武对手武力));
}

void BaiYeManager::擂台界面_比武() {
    // A tie goes to the player.
    if (player().武力值 < 擂台比武对手武力) {
        // The toggle closes the screen only because it is open during a bout.
        控制擂台_比赛界面显示();
        return GameUIManager::系统提示("您最终被对手击败了！");
    }
    // Bouts count from 1 and the table from 0, so winning bout 3 reads entry 2, which is 320. The
    // pool is replaced, not added to.
    擂台奖励数额 = kArenaPools[擂台比武回合数 - 1];
    if (擂台比武回合数 == kArenaBouts)
        winTournament();
    else
        advanceToNextBout();
}

void BaiYeManager::winTournament() {
    gain(player().钱, 擂台奖励数额);
    gain(player().名望值, kArenaFame);
    控制擂台_比赛界面显示();
    GameUIManager::系统提示(join("恭喜您获得了本场比武的最终胜利！您获得了奖池中的所有钱财", 擂台奖励数额,
                                 "铢且名望值+", kArenaFame, "点！"));
}

void BaiYeManager::advanceToNextBout() {
    // The next opponent is ready before the question is answered, so cancelling it needs no
    // further step.
    擂台对手计算();
    ++擂台比武回合数;
    询问是否中断比武();
    更新擂台UI();
    // Opened last, so it lies on top of the question and is read first.
    GameUIManager::系统提示("您最终击败了对手，即将进入下一场！");
}

void BaiYeManager::询问是否中断比武() const {
    TiShiManager::打开提示(join("您如果现在退出比武可获得奖励", 擂台奖励数额,
                                "铢，但如果您选择继续比武且被击败，将损失所有奖励，您确定退出比武吗？\r\n"
                                "<color=red>点击取消则继续比武，点击确定则退出比武</color>"),
                           &BaiYeManager::询问是否中断比武逻辑);
}

void BaiYeManager::询问是否中断比武逻辑() {
    GameUIManager::弹出提示("您选择了退出比武并领取了奖池奖励！");
    gain(player().钱, 擂台奖励数额);
    控制擂台_比赛界面显示();
}

void BaiYeManager::放弃比赛() {
    TiShiManager::打开提示("您确定放弃比武吗？这将放弃所有奖励！", &BaiYeManager::放弃比赛逻辑);
}

void BaiYeManager::放弃比赛逻辑() {
    GameUIManager::弹出提示("您放弃了所有奖励并退出了比武！");
    控制擂台_比赛界面显示();
}
