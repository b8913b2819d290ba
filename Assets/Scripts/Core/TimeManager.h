#pragma once

#include "platform/Checked.h"
#include "platform/Component.h"
#include "platform/Timers.h"
#include "platform/Widgets.h"

/// The year of a new game.
constexpr int kFirstYear = 201;
/// The years go on for as long as the game is played.
constexpr auto isYear = platform::from<kFirstYear>;
constexpr int kMonthsInYear = 12;
constexpr auto isMonth = platform::within<1, kMonthsInYear>;
constexpr auto isDayOfAMonth = platform::within<1, 31>;
/// A month, or 0 for none.
constexpr auto isMonthOrNone = platform::within<0, kMonthsInYear>;

/// The calendar. Everything that happens by the day, the month or the year is a step of its cascade.
class TimeManager : public platform::Component<TimeManager> {
public:
    enum class Speed { Normal = 1, Double = 2 };

    ui::Label 游戏主界面_时间显示;
    bool 是否拥有倍速 = false;
    Speed 游戏流逝速度等级 = Speed::Normal;
    int 年 = 0;
    int 月 = 0;
    int 日 = 0;
    /// Whether the date may move: false while paused, and while something open holds it.
    bool 是否流逝 = false;

    static bool isToday(int month, int day) { return Instance->月 == month && Instance->日 == day; }
    static bool isNewYear() { return isToday(1, 1); }
    static int daysInMonth(int month);
    /// "公元201年9月1日".
    std::string dateText() const;

    void 初始化数据();
    void 更新UI();

    // The timer
    /// Starts it afresh; one that was running is cancelled.
    void 开启时间流逝();
    void 关闭时间流逝();
    void 调控时间();
    /// The time between two ticks.
    platform::Milliseconds 流逝速度() const;
    void 倍速控制();
    void 获取倍速权限() const;
    void unlockDoubleSpeed();
    /// One tick.
    void 时间流逝逻辑();

    // Taxation.cpp
    static void 势力征收钱粮计算();

private:
    /// Says so when this save already has it.
    bool mayUnlockDoubleSpeed() const;
    static void 获取倍速权限逻辑();
    void 界面显示判断();
    void advanceDate();
    std::string_view 季节判断() const;
    std::string_view 时间流逝状态判断() const;

    // Cascade.cpp
    void 每日执行逻辑() const;
    static void runMonthlyBlock();

    platform::Timers::Id timer_ = 0;
};
