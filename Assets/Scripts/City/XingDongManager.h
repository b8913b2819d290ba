#pragma once

#include "Core/ListItem.h"
#include "platform/Checked.h"
#include "platform/Component.h"

/// A row of the list of destinations.
class MubiaoCityItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override;
};

/// The player's action points and journeys.
class XingDongManager : public platform::Component<XingDongManager> {
public:
    // Actions.cpp

    static constexpr int kMonthlyPoints = 3;
    static constexpr auto isActionPoints = platform::within<0, kMonthlyPoints>;

    int 行动次数 = 0;
    ui::Panel 行动界面;
    ui::Label 行动界面_行动次数显示;

    void 初始化数据() { 恢复行动次数(); }
    /// The calendar's hook. Points left over are lost.
    void 恢复行动次数() { 行动次数 = kMonthlyPoints; }
    void 控制行动界面显示();
    /// Takes the number of a pursuit.
    void 做出行动(int number);

    // Journey.cpp. A journey starts from the action panel or from a city's detail. That panel stays
    // open beneath the overlay, and tells where the journey leads.

    static constexpr int kJourneyTicks = 60;

    ui::Panel 行动界面_目标州界面;
    ui::Panel 行动界面_目标城池界面;
    ui::List 目标城池列表父物体;
    ui::Template<MubiaoCityItem> 目标城池信息条;
    int 预操作目标城池号 = 0;
    ui::Panel 行动途中界面;
    ui::Label 途中秒数显示;
    int 到达时间倒计时 = 0; ///< In ticks of the clock.

    void 控制行动目标州界面() { 行动界面_目标州界面.toggle(); }
    void 行动选择目标州(int province) { 打开行动目标城池列表界面(province); }
    void 关闭行动目标城池列表界面();
    void 前往目的地() const;
    static void askToSetOut();
    /// The ID of the city to which the journey under way leads.
    int destination() const;
    void setCountdown(int ticks);
    static void 广告快速到达();
    /// What the video of `广告快速到达` pays, while the journey is still under way.
    void skipJourney();
    static void 原路返回();
    /// Ends a journey that started from the action panel.
    void 到达目的地逻辑();
    /// What every arrival does: the point is spent, and the player is there.
    void arriveAt(int cityId);
    void 检测是否为敌方城池(int cityId);

private:
    // Actions.cpp
    void 做出行动逻辑();
    void showPoints();

    // Journey.cpp
    void 打开行动目标城池列表界面(int province);
    void 前往目的地逻辑();
    /// Says so when the journey is over.
    bool isUnderWay() const;
    void 广告快速到达逻辑() const;
    void 原路返回逻辑();
    /// The guards of a hostile faction catch the player one time in two.
    void 检测敌我关系(int ownerId);

    int 预操作行动号 = 0;
};
