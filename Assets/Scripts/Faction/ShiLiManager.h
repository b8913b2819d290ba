#pragma once

#include "Core/Arithmetic.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

enum class StockChange { Add = 1, Subtract = 2 };
enum class Weapon { Sabre = 1, Bow = 2, Horse = 3, Armour = 4 };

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

    // Diplomacy.cpp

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
};
