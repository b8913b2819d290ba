#pragma once

#include "City/Cargo.h"
#include "City/Improvements.h"
#include "Core/CityData.h"
#include "Core/World.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

class CityItem;
class YunShuJieShouItem;
class ZhujiangItem;
enum class StockChange;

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
    static std::string_view 归属州判断(int province);
    /// The name of a general or of the player; "未设" for nobody.
    static std::string 太守判断(int personId);
    static std::string_view 返回城池状态(int state);
    /// 0 outside levels 1 to 10.
    static int 返回城池城防值上限(int level);
    static void 设置首府城池(int factionId, int cityId);

    // Browsing.cpp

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

    /// From the faction's treasury.
    static constexpr Amount kRenamingCost = 2'000'000;

    ui::Panel 城池更名界面;
    ui::Input 城池更名_名称输入框;

    void 控制城池更名界面显示() { 城池更名界面.toggle(); }
    void 更改城池名称() const;
    void 免费修改城池名称() const;
    /// Renames, once the treasury or a video has paid.
    void 确定修改城池名称逻辑();
    /// What the video of `免费修改城池名称` pays, while the player still governs the city.
    void renameForFree();

    // Improvements.cpp

    ui::Panel 城池内政界面;

    void 控制城池内政界面显示() { 城池内政界面.toggle(); }
    static void 提升军心() { propose(improvement::kMorale, &CityManager::提升军心逻辑); }
    static void 提升民心() { propose(improvement::kSupport, &CityManager::提升民心逻辑); }
    static void 提升繁荣() { propose(improvement::kProsperity, &CityManager::提升繁荣逻辑); }
    static void 提升稳定() { propose(improvement::kStability, &CityManager::提升稳定逻辑); }
    static void 提升农业() { propose(improvement::kAgriculture, &CityManager::提升农业逻辑); }
    static void 修筑城墙() { propose(improvement::kWalls, &CityManager::修筑城墙逻辑); }
    static void 修筑箭塔() { propose(improvement::kTowers, &CityManager::修筑箭塔逻辑); }
    void 城池内政_升级城池() const;
    /// What the selected city needs for its next level; empty at the top.
    std::string 返回城池升级条件介绍() const;

    // The calendar's hooks
    static void 自动修筑城墙逻辑();
    static void 城池数值增减();

    // Transport.cpp

    /// What a city pays for each shipment, to another city or to the treasury.
    static constexpr Amount kCarriageFee = 10'000;

    ui::Input 城池内政_数值输入框;
    ui::Panel 城池运输列表界面;
    ui::List 城池运输列表父物体;
    ui::Template<YunShuJieShouItem> 城池运输信息条;
    ui::Panel 城池运输详情界面;
    ui::Input 城池运输输入框;
    /// The city that receives.
    int 预操作运输号 = 0;

    void 城池内政_上缴钱财() const;
    void 城池内政_上缴粮食() const;
    void 打开运输列表界面();
    void 关闭运输列表界面() { 城池运输列表界面.hide(); }
    void 打开运输详情界面() { 城池运输详情界面.show(); }
    void 关闭运输详情界面() { 城池运输详情界面.hide(); }
    static void 运输钱财() { propose(cargo::kMoney, &CityManager::运输钱财逻辑); }
    static void 运输粮食() { propose(cargo::kGrain, &CityManager::运输粮食逻辑); }
    static void 运输兵种(int troopType);

    // Garrison.cpp

    ui::Panel 城池军营界面;
    ui::Panel 本城武将列表界面;
    ui::List 本城武将父物体;
    ui::Template<ZhujiangItem> 本城武将列表信息条;
    ui::Panel 驻将详情界面;
    int 预操作本城武将号 = 0;

    void 控制城池军营界面显示() { 城池军营界面.toggle(); }
    void 控制本城武将列表界面();
    void 控制驻将详情界面() { 驻将详情界面.toggle(); }
    static void 军事请离();

    // Situation.cpp

    ui::Panel 城池局势界面;
    /// Its value is a faction's ID.
    ui::Dropdown 城池局势_势力列表选择框;
    ui::Label 城池局势_局势详情;
    /// By faction ID.
    std::array<std::string, kLordCount + 1> MapColors;
    /// By province.
    std::array<ui::Image, kProvinceCount> Mapimgs;

    void 控制城池局势界面显示();
    void 计算局势();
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
    static bool governs(const 城池属性& city);

    // Renaming.cpp
    /// The selected city, while the player governs it and a name is typed; says so when none is.
    const 城池属性* renamableCity() const;
    void proposeName(std::string question, ui::Action rename) const;
    void 修改城池名称逻辑();
    static void 免费修改城池名称逻辑();

    // Improvements.cpp
    static void propose(const Improvement& improvement, ui::Action work);
    void improve(const Improvement& improvement);
    void 提升军心逻辑() { improve(improvement::kMorale); }
    void 提升民心逻辑() { improve(improvement::kSupport); }
    void 提升繁荣逻辑() { improve(improvement::kProsperity); }
    void 提升稳定逻辑() { improve(improvement::kStability); }
    void 提升农业逻辑() { improve(improvement::kAgriculture); }
    void 修筑城墙逻辑() { improve(improvement::kWalls); }
    void 修筑箭塔逻辑() { improve(improvement::kTowers); }
    void 城池内政_城池升级逻辑();
    static int 返回城池升级价格(int level);
    /// Tells the player the first condition that the selected city does not meet.
    bool 返回城池升级条件(int level) const;

    // Transport.cpp
    void proposeRemittance(const Cargo& cargo, ui::Action work) const;
    void remit(const Cargo& cargo, void (*credit)(StockChange, int factionId, Amount));
    void 城池内政_上缴钱财逻辑();
    void 城池内政_上缴粮食逻辑();
    void 刷新运输列表();
    static void propose(const Cargo& cargo, ui::Action work);
    void transport(const Cargo& cargo);
    void 运输钱财逻辑() { transport(cargo::kMoney); }
    void 运输粮食逻辑() { transport(cargo::kGrain); }
    void 运输步兵逻辑() { transport(cargo::troops(1)); }
    void 运输弓兵逻辑() { transport(cargo::troops(2)); }
    void 运输骑兵逻辑() { transport(cargo::troops(3)); }
    void 运输水军逻辑() { transport(cargo::troops(4)); }

    // Garrison.cpp
    void 刷新本城驻将列表();
    void 军事请离逻辑();

    // Situation.cpp
    void 判断局势颜色();
    int 计算城池占领数() const;
    int 计算州郡占领城池(int province) const;
    static int 计算州郡总数(int province);

    // River.cpp
    void 更新水域占领区域UI();
    void 更新水战UI();
    /// Ends the battle: every ship and the surviving marines return.
    void sailHome();
};
