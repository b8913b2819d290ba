#pragma once

#include "Core/CityData.h"
#include "Core/World.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

class CityItem;

/// The cities as the player sees and governs them. Each topic has its own source file, named at the head
/// of its group.
class CityManager : public platform::Component<CityManager> {
public:
    // Lookups.cpp

    /// 0 for a city that is not in the list.
    static int 返回城池势力(int cityId);
    static std::string 获取城池名称(int cityId);
    /// -1 for a city that is not in the list.
    static int 返回城池归属州(int cityId);
    /// The name of a general or of the player; "未设" for nobody.
    static std::string 太守判断(int personId);
    static std::string_view 返回城池状态(int state);
    /// 0 outside levels 1 to 10.
    static int 返回城池城防值上限(int level);
    static void 设置首府城池(int factionId, int cityId);

    // Browsing.cpp

    /// The last option of each filter.
    static constexpr int kAllProvinces = kProvinceCount;
    static constexpr int kAllFactions = kLordCount + 1;

    ui::Panel 城池界面;
    ui::List 城池列表父物体;
    ui::Template<CityItem> 城池列表信息条;
    ui::Dropdown 州郡显示选择框;
    ui::Dropdown 势力显示选择框;
    ui::Panel 城池介绍界面;

    ui::Panel 城池详情界面;
    ui::Label 城池详情_城池序号;
    ui::Label 城池详情_城池名称;
    ui::Label 城池详情_城池等级;
    ui::Label 城池详情_城防值;
    ui::Label 城池详情_人口;
    ui::Label 城池详情_民心;
    ui::Label 城池详情_军心;
    ui::Label 城池详情_步兵;
    ui::Label 城池详情_弓兵;
    ui::Label 城池详情_骑兵;
    ui::Label 城池详情_水军;
    ui::Label 城池详情_钱财;
    ui::Label 城池详情_粮草;
    ui::Label 城池详情_归属势力;
    ui::Label 城池详情_归属州;
    ui::Label 城池详情_繁荣值;
    ui::Label 城池详情_农业值;
    ui::Label 城池详情_稳定值;
    ui::Label 城池详情_箭塔数;
    ui::Label 城池详情_太守序号;
    ui::Label 城池详情_城池状态;
    ui::Label 城池详情_势力值;
    ui::Panel 有城池信息权限界面;
    ui::Panel 无城池信息权限界面;
    /// The only gate to the operations on a city: they check neither rank nor ownership themselves.
    ui::Panel 有治理权限界面;
    ui::Panel 无治理权限界面;

    /// The city on which every city action and the siege act.
    int 预操作城池序号 = 0;
    /// Null before the first choice.
    城池属性* selectedCity() const { return findCity(预操作城池序号); }

    void 控制城池界面显示();
    void 控制城池介绍界面显示() { 城池介绍界面.toggle(); }
    void 刷新城池列表();
    /// Also redraws a detail panel that is already open.
    void 打开城池详情界面();
    void 关闭城池详情界面() { 城池详情界面.hide(); }

    // Renaming.cpp

    // Improvements.cpp

    // Transport.cpp

    // Situation.cpp

    /// Whether the player's faction holds a city in that province or in one that borders it.
    static bool 计算玩家城池归属州相邻逻辑(int province);
    static bool 返回城池相邻结果(int cityId);

    // Travel.cpp

    void 前往此城池() const;
    /// Ends a journey that started from a city's detail.
    void 到达目的地逻辑();

    // River.cpp. What is committed to a battle is in no save, so its panel has no way out but victory,
    // defeat or withdrawal.

    ui::Panel 水域界面;
    ui::Label 水域_占领显示;
    ui::Panel 水域_备战界面;
    ui::Input 水域_参战战船输入框;
    ui::Input 水域_参战水军输入框; ///< Marines on each ship.
    ui::Panel 水域_战斗界面;
    ui::Label 水域_战况显示;
    int 预攻击水域号 = 0;
    Amount 水战_我方战船 = 0;
    Amount 水战_我方水军 = 0;
    Amount 水战_敌方战船 = 0;
    Amount 水战_敌方水军 = 0;

    static Amount 获取首府水军();
    void 控制水域界面显示();
    /// Takes the number of a section.
    void 水域界面_控制水域(int number);
    void 关闭水域备战界面() { 水域_备战界面.hide(); }
    void 水域备战_完成();
    /// One round.
    void 水域交战();
    void 水战_撤军();

private:
    // Browsing.cpp
    void describe(const 城池属性& city);
    void grantPermissions(const 城池属性& city);

    // Renaming.cpp

    // River.cpp
    void 更新水域占领区域UI();
    void 更新水战UI();
    /// Ends the battle: every ship and the surviving marines return.
    void sailHome();
};
