#pragma once

#include "Core/Arithmetic.h"
#include "Faction/Army.h"
#include "Faction/CaibingItem.h"
#include "Faction/DiplomacyTerms.h"
#include "Faction/WaiJiaoItem.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

enum class StockChange { Add = 1, Subtract = 2 };

/// The rules of factions. Each topic has its own source file, named at the head of its group.
class ShiLiManager : public platform::Component<ShiLiManager> {
public:
    /// The generation of the reigning emperor of the player's line; 0 before the first.
    int 当前皇帝代数 = 0;

    void 初始化数据() { 当前皇帝代数 = 0; }

    // Treasury.cpp. These never refuse and never tell. For an ID without a record, a reader gives
    // 0, false or the empty text and a writer does nothing.

    static Amount 返回府库钱财(int factionId);
    static Amount 返回府库粮食(int factionId);
    /// May leave the treasury in debt.
    static void 扣除势力钱财(int factionId, Amount amount);
    static void 扣除势力粮食(int factionId, Amount amount);
    /// Subtracts only when there is enough.
    static void 势力钱财操作(StockChange change, int factionId, Amount amount);
    static void 势力粮食操作(StockChange change, int factionId, Amount amount);
    static void 势力军心操作(StockChange change, int factionId, int amount);
    static void 势力武器操作(int factionId, Weapon weapon, Amount amount);
    static void 玩家势力战船操作(StockChange change, Amount amount);
    static Amount 获取玩家势力战船();
    static int 返回势力首府城池(int factionId);
    static int 返回玩家首府城池();
    static int 获取税收等级(int factionId);
    static bool 势力是否存在(int factionId);
    /// Of the player's faction.
    static std::string 返回势力名称();

    static Amount 计算总兵力(int factionId);
    static Amount 计算骑兵人数(int factionId);
    static Amount 返回总人口(int factionId);
    static Amount 返回农业值(int factionId);
    static int 返回占领城池数量(int factionId);
    static int 返回NPC势力数();

    // Overview.cpp

    ui::Panel 势力界面;
    ui::Label 势力界面_势力名;
    ui::Label 势力界面_总人口;
    ui::Label 势力界面_军心;
    ui::Label 势力界面_民心;
    ui::Label 势力界面_繁荣;
    ui::Label 势力界面_稳定;
    ui::Label 势力界面_赋税;
    ui::Label 势力界面_首府;
    ui::Label 势力界面_府库;
    ui::Label 势力界面_总兵力;
    ui::Label 势力界面_各兵种兵力;
    ui::Label 势力界面_武库武备;
    ui::Panel 势力内政皇帝代数文本;
    ui::Label 势力内政皇帝代数显示;
    ui::Panel 势力玩法介绍界面;

    void 控制势力界面显示();
    void 控制介绍界面显示() { 势力玩法介绍界面.toggle(); }
    void 更新UI();

    // Simulation.cpp. The calendar's hooks, which act on every faction alike.

    static void 每月兵俸发放();
    static void 势力数值增减();
    static void 每日粮食减少();
    static void 势力灭亡判断();
    static void 势力人口变化();

    // InternalAffairs.cpp

    // Governors.cpp

    // Capital.cpp

    /// Daily: a faction whose capital is no longer its own takes its first city instead.
    static void 检测势力首府有效性();

    // Masteries.cpp

    // Military.cpp

    ui::Panel 势力_军事界面;
    ui::Label 势力军队预估耗费;
    ui::Label 势力地方自主募兵状态显示;
    ui::Panel 势力_军事_募兵界面;
    ui::Input 募兵_步兵输入框;
    ui::Input 募兵_弓兵输入框;
    ui::Input 募兵_骑兵输入框;
    ui::Input 募兵_水军输入框;
    ui::Label 可募兵次数显示;
    ui::Panel 势力军事裁兵界面;
    ui::List 裁兵列表父物体;
    ui::Template<CaibingItem> 裁兵信息条;
    ui::Panel 裁兵详情界面;
    ui::Input 裁兵详情_人数输入框;
    /// A city's ID.
    int 预操作裁兵号 = 0;

    void 控制军事界面显示();
    void 开关地方自主募兵状态();
    void 控制势力军事_募兵界面显示();
    /// The recruits that the form asks for; nothing while an entry is not a 32-bit number.
    std::optional<Troops> typedRecruits() const;
    void 征兵界面_征兵();
    void 控制势力军事_裁兵界面显示();
    void 打开裁兵详情界面() { 裁兵详情界面.show(); }
    void 关闭裁兵详情界面();
    void 裁兵_裁撤步兵() const { askToDisband(Arm::Infantry); }
    void 裁兵_裁撤弓兵() const { askToDisband(Arm::Archers); }
    void 裁兵_裁撤骑兵() const { askToDisband(Arm::Cavalry); }
    void 裁兵_裁撤水军() const { askToDisband(Arm::Marines); }

    // Diplomacy.cpp

    ui::Panel 势力_外交界面;
    ui::List 外交列表父物体;
    ui::Template<WaiJiaoItem> 外交信息条;
    /// The faction at which every act of diplomacy is aimed.
    int 预操作外交号 = 0;
    ui::Panel 外交详情界面;
    ui::Label 外交详情_使臣标题;
    ui::Label 外交详情_我与对方关系;
    ui::Label 外交详情_对方与我关系;
    ui::Label 外交详情界面_日志内容;
    ui::Scroll 外交详情界面_滑动条;
    ui::Panel 外交_交易界面;
    ui::Input 外交交易_粮食输入框;
    ui::Input 外交交易_铁输入框;
    ui::Panel 外交_给予界面;
    ui::Input 外交给予_钱输入框;
    ui::Panel 外交_索取界面;
    ui::Input 外交索取_钱输入框;

    /// Only the player's own side of the relation counts.
    static bool isAtWarWith(int factionId);
    void 控制外交界面显示();
    static void 请求会见外使();
    static void 结束外交会谈();
    void 外交_宣战() const;
    void 外交_议和() const;
    void 外交_交易() const;
    void 外交交易_玩家进口();
    void 外交交易_玩家出口();
    void 关闭交易界面() { 外交_交易界面.hide(); }
    void 外交_给予() const;
    static void 外交给予_确定索取();
    void 关闭给予界面() { 外交_给予界面.hide(); }
    void 外交_索取() const;
    static void 外交索取_确定索取();
    void 关闭索取界面() { 外交_索取界面.hide(); }

    // Court.cpp

    // Expansion.cpp

    // Empire.cpp

private:
    // Overview.cpp
    void 计算势力名称();
    void 计算总人口(int factionId);
    void 计算兵力(int factionId);
    void 计算首府(int factionId);
    void 计算府库及武库(int factionId);
    void 计算基础值及赋税等级(int factionId);

    // Military.cpp
    void 刷新军事界面数据();
    void showRecruitmentsLeft();
    void 征兵界面_募兵逻辑(const Troops& recruits);
    void 刷新裁兵列表();
    void askToDisband(std::size_t troopType) const;
    void disband(std::size_t troopType, Amount count);

    // Diplomacy.cpp
    void 刷新外交列表();
    void 请求会见外使逻辑();
    void 控制会见使臣界面();
    void 结束外交会谈逻辑();
    void 刷新外交关系();
    void 新增外交日志(std::string_view line);
    std::string 对方大使角色显示() const;
    void 加深外交势力双方关系(int amount) const;
    void 扣除外交势力双方关系(int amount) const { 加深外交势力双方关系(-amount); }
    void proposeInPeace(std::string question, ui::Action act) const;
    void conclude(std::string_view outcome, std::string_view envoysReply);
    void 外交_宣战逻辑();
    void 外交_议和逻辑();
    void 外交_交易逻辑() { 外交_交易界面.show(); }
    void 外交交易_玩家进口逻辑(diplomacy::Cargo cargo, Amount price);
    void 外交交易_玩家出口逻辑(diplomacy::Cargo cargo, Amount price);
    void closeDeal(Amount price, std::string_view outcome);
    void 外交_给予逻辑() { 外交_给予界面.show(); }
    void 外交给予_确定给予逻辑();
    void 外交_索取逻辑() { 外交_索取界面.show(); }
    void 外交索取_确定索取逻辑();
};
