#pragma once

#include "Core/Arithmetic.h"
#include "Core/ListItem.h"
#include "Core/TimeManager.h"
#include "platform/Checked.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

enum class CaravanStatus { Standby, Travelling, Held };
enum class TradeRoute { None, West, North, South, East };
enum class CrewRole { Member = 1, Guard = 2 };
enum class CrewChange { HireMember = 1, HireGuard = 2, DismissMember = 3, DismissGuard = 4 };
enum class CargoChange { Load = 1, Unload = 2 };

namespace caravans {

constexpr int kFullCrew = 50;
constexpr Amount kMostCargo = 500'000;
constexpr int kMostInfluence = 100;
/// The most days that a caravan waits for anything: the longest journey, or its captivity.
constexpr int kLongestWait = 185;

constexpr auto isCrew = platform::within<0, kFullCrew>;
constexpr auto isInfluence = platform::within<0, kMostInfluence>;
/// Numbers are handed out from 1.
constexpr auto isCaravanNumber = platform::from<1>;

} // namespace caravans

/// A caravan.
struct 贸易商队属性 {
    int 序号 = 0;
    Amount 携带总值 = 0;
    int 成员 = 0;
    int 护卫 = 0;
    TradeRoute 目的地{};
    int 到达时间 = 0; ///< Days until it arrives or, while it is held, until it is lost.
    CaravanStatus 状态{};
    int 出发年 = 0;
    int 出发月 = 0;
    int 出发日 = 0;

    int headcount() const { return 成员 + 护卫; }

    template <class Archive>
    void serialize(Archive& archive) {
        using namespace caravans;
        using platform::checked;
        using platform::within;
        archive(checked(序号, isCaravanNumber), checked(携带总值, within<0, kMostCargo>),
                checked(成员, isCrew), checked(护卫, isCrew),
                checked(目的地, within<TradeRoute::None, TradeRoute::East>),
                checked(到达时间, within<0, kLongestWait>),
                checked(状态, within<CaravanStatus::Standby, CaravanStatus::Held>),
                checked(出发年, platform::orNone(isYear)), checked(出发月, isMonthOrNone),
                checked(出发日, platform::orNone(isDayOfAMonth)));
    }
};

/// A row of the list of caravans.
class ShangDuiItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override { 调用打开商队详情界面(); }
    static void 调用打开商队详情界面();
};

/// The trade caravans and the pearl shop, all paid for with the player's own money. No operation tests
/// a caravan's status: the detail panel offers only those that fit it.
class MaoYiManager : public platform::Component<MaoYiManager> {
public:
    std::vector<贸易商队属性> 我的商队列表;
    int 贸易获批出行次数 = 0;
    int 贸易影响_西域 = 0;
    int 贸易影响_塞北 = 0;
    int 贸易影响_南洋 = 0;
    int 贸易影响_东洋 = 0;
    int 宝珠 = 0;
    int 商队序号基数 = 0;
    int 预操作商队序号 = 0;

    void 初始化数据();
    /// Monthly. A trip not taken is not carried on.
    void renewTrips() { 贸易获批出行次数 = 1; }
    /// Null when it is no longer in the list.
    贸易商队属性* selectedCaravan();

    // Panels.cpp

    ui::Panel 贸易界面;
    ui::Label 贸易_我的商队;
    ui::Label 贸易_闲置商队;
    ui::Label 贸易_出行商队;
    ui::Label 贸易_被扣商队;
    ui::Label 贸易_贸易影响;
    ui::Panel 我的商队界面;
    ui::Label 我的商队_获批出行次数;
    ui::List 我的商队列表父物体;
    ui::Template<ShangDuiItem> 商队列表信息条;
    ui::Panel 商队详情界面;
    ui::Label 商队详情_成员;
    ui::Label 商队详情_护卫;
    ui::Label 商队详情_携带总值;
    ui::Label 商队详情_状态;
    ui::Panel 商队详情_待命界面;
    ui::Panel 商队详情_出行选择界面;
    ui::Panel 商队详情_出行界面;
    ui::Label 商队详情_出行_提示内容;
    ui::Label 商队详情_出行时间;
    ui::Panel 商队详情_扣留界面;
    ui::Label 商队详情_被扣_提示内容;

    void 控制贸易界面显示();
    void 控制我的商队界面显示();
    void 控制商队详情界面();
    void 控制商队详情_出行选择界面显示();

    // Forming.cpp

    int 临时缓存_待分配人数 = 0;
    int 临时缓存_商队成员人数 = 0;
    int 临时缓存_商队护卫人数 = 0;

    ui::Panel 组建商队界面;
    ui::Label 组建商队_待分配人数;
    ui::Label 组建商队_成员人数;
    ui::Label 组建商队_护卫人数;
    ui::Input 商队详情_货物输入框;

    void 控制组建商队界面显示();
    void 组建商队_增加(CrewRole role);
    void 组建商队_减少(CrewRole role);
    int formingCost() const;
    void 组建商队_组建() const;
    void 商队详情_人员加减(CrewChange change);
    void 商队详情_货物增减(CargoChange change);
    static void 商队详情_解散商队();

    // Departure.cpp

    static void 商队详情_出行(TradeRoute route);
    void 增加贸易出行次数() const;
    /// What the video of `增加贸易出行次数` pays.
    void grantExtraTrip();
    static void 商队召回();

    // Journey.cpp

    /// Daily.
    void 每日执行逻辑();

    // Ransom.cpp

    static Amount ransomOf(const 贸易商队属性& caravan);
    void 商队被劫_缴纳赎金();
    void 商队被劫_拒缴赎金();
    static void 免费赎金();
    /// What the video of `免费赎金` pays.
    void 商队被劫_免费赎金逻辑();

    // PearlShop.cpp

    ui::Panel 宝珠商铺界面;
    ui::Label 宝珠商铺_宝珠;

    void 控制宝珠商铺界面显示();
    /// The goods are numbered from 1.
    void 宝珠兑换商品(int number);

private:
    static void bringHome(贸易商队属性& caravan);
    void removeSelectedCaravan();

    // Panels.cpp
    void 刷新UI();
    void 计算商队状态();
    void 刷新列表();
    void 刷新详情UI();
    void 显示商队详情分界面();

    // Forming.cpp
    void 组建商队_组建逻辑();
    /// Numbers are never given twice, so the last one that the counter holds is never given.
    bool hasCaravanNumberLeft() const { return 商队序号基数 < std::numeric_limits<int>::max(); }
    int 商队序号计算() { return 商队序号基数++; }
    void 商队详情_解散商队逻辑();

    // Departure.cpp
    void 出行_西域逻辑() { depart(TradeRoute::West); }
    void 出行_塞北逻辑() { depart(TradeRoute::North); }
    void 出行_南洋逻辑() { depart(TradeRoute::South); }
    void 出行_东洋逻辑() { depart(TradeRoute::East); }
    void depart(TradeRoute destination);
    /// Only a household that has no trip left is given one more; says so otherwise.
    bool mayAddTrip() const;
    void 增加贸易出行次数逻辑() const;
    void 商队召回逻辑();

    // Journey.cpp
    static void travel(贸易商队属性& caravan);

    // Ransom.cpp
    static void 触发赎金广告();
    /// The selected caravan, while robbers hold it.
    贸易商队属性* heldCaravan();
    void release(贸易商队属性& caravan, std::string_view news);
};
