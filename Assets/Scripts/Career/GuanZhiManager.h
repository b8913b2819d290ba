#pragma once

#include "Core/PlayerData.h"
#include "platform/Checked.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

/// Where the money of the salary goes. Its grain always goes to the household.
enum class SalaryChannel { Household, OwnPurse };
constexpr auto isSalaryChannel = platform::within<SalaryChannel::Household, SalaryChannel::OwnPurse>;

/// The player's office: its grades, its salary, its affairs, and the break from his lord.
class GuanZhiManager : public platform::Component<GuanZhiManager> {
public:
    void 初始化数据();

    // Office.cpp

    static constexpr int kFameForOffice = 20;
    static constexpr Amount kPriceOfOffice = 100;

    SalaryChannel 俸禄收取渠道 = SalaryChannel::Household;
    ui::Panel 官职界面;
    ui::Panel 无官职界面;
    ui::Panel 有官职界面;
    ui::Label 有官职_官职名称;
    ui::Label 有官职_政绩值, 有官职_学识值, 有官职_聪慧值;
    ui::Label 有官职_战功值, 有官职_武力值, 有官职_体力值;
    ui::Label 有官职_官职俸禄渠道;
    ui::Panel 官职升迁界面;
    ui::Panel 文官升职路线;
    ui::Panel 武官升职路线;

    static std::string_view 官职显示返回值();
    void 打开官职界面();
    void 关闭官职界面() { 官职界面.hide(); }
    void 控制升迁界面显示();
    void 切换俸禄收取渠道();
    void 无官职选择(Track track);
    static void 有官职_升迁();
    static void 有官职_辞官();
    void 发放官职俸禄() const;
    static void 每月官职数值自动增长();

    // Affairs.cpp

    /// A pile of this many affairs is punished every month.
    static constexpr int kNeglectedPile = 20;
    /// A pile of this many ends an official's career, and a ruler's life.
    static constexpr int kRuinousPile = 50;
    /// An official's pile never stays at the ruinous size: it ends his office, and is cleared with it.
    static constexpr auto isOfficialsPile = platform::within<0, kRuinousPile - 1>;

    int 官员待办事务 = 0;
    int 领导待办事务 = 0;
    ui::Panel 官员事务界面;
    ui::Label 官员事务_待办数量显示;
    ui::Panel 领导事务界面;
    ui::Label 领导事务_待办数量显示;

    void 控制官员事务界面显示();
    void 控制领导事务界面显示();
    void 处理官员事务();
    void 处理领导事务();
    void 发放官职待办事务();
    void 发放领导待办事务();

    // Independence.cpp

    static constexpr Amount kPriceOfIndependence = 50'000;

    static void 自立();

private:
    void 更新UI();
    void 有官职_辞官逻辑();
    void leaveOffice();
    static void 扣除势力俸禄(int money, int grain);
    static void 官员事务分发中心();
    static void 领导事务分发中心();
    void 自立逻辑();
};
