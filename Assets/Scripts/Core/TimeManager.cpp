/*
 * Turns timer ticks into calendar days. Each tick first lets a journey advance and works out
 * whether an open panel or question holds the date; if nothing does, the date moves by one day and
 * the daily steps run on the new date. Pausing cancels the timer, so no tick comes until it is
 * started again. Starting it afresh is also how a change of speed takes effect.
 */
#include "Core/TimeManager.h"

#include "Career/JueSeManager.h"
#include "Career/ShiShiManager.h"
#include "City/CityManager.h"
#include "City/LordManager.h"
#include "City/XingDongManager.h"
#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"
#include "Core/Text.h"
#include "Core/TiShiManager.h"
#include "Faction/ShiLiManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/ChengJiuManager.h"
#include "Services/QianDaoManager.h"
#include "Services/RewardManager.h"

namespace {

constexpr std::array<std::string_view, 4> kSeasons{"春", "夏", "秋", "冬"};

bool isMajorPanelShown() {
    // 行动途中界面 is in this list, so the date stands still during a journey while the journey's own
    // countdown runs on.
    const std::initializer_list<const ui::Panel*> panels{
        &GameUIManager::Instance->加群界面,   &XingDongManager::Instance->行动途中界面,
        &ChengJiuManager::Instance->成就界面, &MaoYiManager::Instance->贸易界面,
        &XingDongManager::Instance->行动界面, &ShiShiManager::Instance->死亡界面,
        &ShopManager::Instance->集市界面,     &GameUIManager::Instance->继续游戏界面,
        &CunDangManager::Instance->存档界面,  &JiaZuManager::Instance->家族界面,
        &QianDaoManager::Instance->点卯界面,  &BaiYeManager::Instance->百业界面,
        &ShiLiManager::Instance->势力界面,    &GameUIManager::Instance->设置界面,
        &JueSeManager::Instance->角色界面,    &CityManager::Instance->城池界面,
        &LordManager::Instance->武将界面,
    };
    return std::any_of(panels.begin(), panels.end(), [](const ui::Panel* panel) { return panel->isShown(); });
}

/// An event card does not hold a journey up.
bool isPromptOrDialogOpen() {
    const ui::Panel& canvas = GameUIManager::Instance->系统画布;
    return canvas.find(XTTSKDST::kName) || canvas.find(TiShiDst::kName);
}

/// A journey arrives on the tick after its countdown has run out.
void advanceJourney() {
    XingDongManager& plans = *XingDongManager::Instance;
    // With a countdown of 2, two ticks bring it to 0 and the third makes the arrival. An open
    // prompt or dialog freezes the count but does not put off an arrival already due.
    if (plans.到达时间倒计时 > 0) {
        if (!isPromptOrDialogOpen())
            plans.setCountdown(plans.到达时间倒计时 - 1);
    } else if (plans.行动界面.isShown()) {
        // The panel that is open decides who handles the arrival. 行动界面 is asked first, so it wins
        // if both are shown.
        plans.到达目的地逻辑();
    } else if (CityManager::Instance->城池界面.isShown()) {
        CityManager::Instance->到达目的地逻辑();
    }
}

} // namespace

int TimeManager::daysInMonth(int month) {
    switch (month) {
    case 2: return 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

std::string TimeManager::dateText() const {
    return join("公元", 年, "年", 月, "月", 日, "日");
}

void TimeManager::初始化数据() {
    年 = kFirstYear;
    月 = 9;
    日 = 1;
    // This sets the flag only. Ticks come from the timer, which 开启时间流逝 starts.
    是否流逝 = true;
    是否拥有倍速 = false;
    游戏流逝速度等级 = Speed::Normal;
}

void TimeManager::更新UI() {
    游戏主界面_时间显示.setText(join(dateText(), "\r\n", 季节判断(), "\r\n", 时间流逝状态判断()));
}

void TimeManager::开启时间流逝() {
    // Cancelling first keeps two timers from running side by side, which would move the date twice
    // as often.
    关闭时间流逝();
    timer_ = platform::Timers::Instance->every(流逝速度(), &TimeManager::时间流逝逻辑);
    是否流逝 = true;
}

void TimeManager::关闭时间流逝() {
    platform::Timers::Instance->cancel(timer_);
    是否流逝 = false;
}

void TimeManager::调控时间() {
    if (是否流逝)
        关闭时间流逝();
    else
        开启时间流逝();
}

platform::Milliseconds TimeManager::流逝速度() const {
    return platform::Milliseconds(游戏流逝速度等级 == Speed::Double ? 500 : 1000);
}

void TimeManager::倍速控制() {
    if (!是否拥有倍速)
        return GameUIManager::弹出提示("您本存档没有获得倍速权限！");
    const bool faster = 游戏流逝速度等级 == Speed::Normal;
    游戏流逝速度等级 = faster ? Speed::Double : Speed::Normal;
    GameUIManager::弹出提示(faster ? "您成功切换至2倍速！" : "您成功切换至正常速度！");
    // The interval is read when the timer is made, so the new speed needs a restart. This also
    // sets a paused clock going again.
    开启时间流逝();
    GameUIManager::Instance->更新设置界面UI();
}

bool TimeManager::mayUnlockDoubleSpeed() const {
    return GameUIManager::allows(!是否拥有倍速, "您本存档已经拥有倍速权限了！");
}

void TimeManager::获取倍速权限() const {
    if (!mayUnlockDoubleSpeed())
        return;
    TiShiManager::打开提示("您确定要通过观看广告获取倍速权限吗？\r\n【倍速权限仅本存档有效】",
                           &TimeManager::获取倍速权限逻辑);
}

void TimeManager::获取倍速权限逻辑() {
    // The player may answer the dialog much later, so the condition is tested again at that
    // moment.
    if (Instance->mayUnlockDoubleSpeed())
        RewardManager::SetID(Reward::DoubleSpeed);
}

void TimeManager::unlockDoubleSpeed() {
    if (!mayUnlockDoubleSpeed())
        return;
    是否拥有倍速 = true;
    GameUIManager::弹出提示("您获得了倍速权限！请注意，倍速权限仅本存档有效。");
}

void TimeManager::时间流逝逻辑() {
    界面显示判断();
    if (!是否流逝)
        return;
    advanceDate();
    每日执行逻辑();
}

void TimeManager::界面显示判断() {
    if (XingDongManager::Instance->行动途中界面.isShown())
        advanceJourney();
    // Worked out afresh on each tick, after the journey, so whatever an arrival opens or closes
    // already counts. The timer keeps ticking while a panel holds the date, which is why the date
    // moves on by itself once the panel is closed.
    是否流逝 = !isMajorPanelShown() && !GameUIManager::awaitsAnswer();
}

void TimeManager::advanceDate() {
    // The day is raised before the test: 28 February becomes 29, which is more than 28, so it
    // turns into 1 March. 31 December rolls over both month and year. There are no leap years.
    if (++日 <= daysInMonth(月))
        return;
    日 = 1;
    if (++月 <= kMonthsInYear)
        return;
    月 = 1;
    gain(年, 1);
}

std::string_view TimeManager::季节判断() const {
    // September gives (9 - 1) / 3 = 2, "秋". Month 0 needs its own test, because -1 / 3 rounds to 0
    // and would pass for spring.
    return 月 < 1 ? "-" : nameAt(kSeasons, (月 - 1) / 3, "-");
}

std::string_view TimeManager::时间流逝状态判断() const {
    return 是否流逝 ? "进行中" : "暂停中";
}
