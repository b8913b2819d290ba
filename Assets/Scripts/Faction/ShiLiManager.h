#pragma once

#include "Core/Arithmetic.h"
#include "Core/Text.h"
#include "Faction/Army.h"
#include "Faction/DiplomacyTerms.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

class CaibingItem;
class CeFengCityItem;
class CeFengLordItem;
class FPqlItem;
class GjgzrmItem;
class JingtongItem;
class RenkouQianYiItem;
class ShoufuQianyiItem;
class WaiJiaoItem;
class ZhengfuItem;
struct 扩张属性;

enum class Donation { Money = 1, Grain = 2 };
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
    /// Calls the player to his faction's capital. Where it has none he stays where he is.
    static void returnToCapital();
    /// Null when the faction has no capital or has lost it. A lost one stays on record until the next
    /// dawn, but its people and troops are the enemy's.
    static 城池属性* heldCapital(int factionId);
    static 城池属性* playerCapital();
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

    // InternalAffairs.cpp. Only a ruler opens this panel; the panels behind it rely on that.

    ui::Panel 势力_内政界面;
    ui::Dropdown 赋税等级选择框;
    ui::Label 府库预计税收显示;

    void 控制内政界面显示();
    static void 势力赋税等级调整();
    static void 提升军心();
    static void 提升民心();
    static void 提升繁荣();
    /// What one more point of agriculture costs in all the cities that can still take it.
    static Amount agriculturePrice();
    static void 一键升级城池农业值();

    // Donation.cpp

    ui::Panel 钱粮捐献界面;
    ui::Input 钱粮捐献_钱粮捐献输入框;

    void 控制钱粮捐献界面显示() { 钱粮捐献界面.toggle(); }
    /// The player's own money, or his family's grain.
    void 捐献钱粮(Donation kind);

    // Allocation.cpp

    ui::Panel 分配钱粮列表界面;
    ui::List 分配钱粮列表父物体;
    ui::Template<FPqlItem> 分配钱粮信息条;
    ui::Panel 分配钱粮详情界面;
    ui::Input 钱粮分配详情_数额输入框;
    int 预操作分配钱粮号 = 0;

    void 控制势力内政_分配钱粮界面显示();
    void 刷新分配钱粮列表();
    void 打开分配钱粮详情界面() { 分配钱粮详情界面.show(); }
    void 关闭分配钱粮详情界面() { 分配钱粮详情界面.hide(); }
    static void 内政钱粮_分配钱财();
    static void 内政钱粮_分配粮食();
    static void 内政钱粮_收缴钱财();
    static void 内政钱粮_收缴粮食();

    // Governors.cpp

    ui::Panel 册封城池列表界面;
    ui::List 册封城池列表父物体;
    ui::Template<CeFengCityItem> 册封城池信息条;
    ui::Panel 册封武将列表界面;
    ui::List 册封武将列表父物体;
    ui::Template<CeFengLordItem> 册封武将信息条;
    int 预操作册封城池号 = 0;
    int 预操作册封武将号 = 0;

    void 打开册封城池界面();
    void 关闭册封城池界面();
    void 打开册封武将界面();
    void 关闭册封武将界面();
    void 册封太守() const;
    void 亲自管理() const;

    // Capital.cpp

    ui::Panel 首府迁移列表界面;
    ui::List 首府迁移列表父物体;
    ui::Template<ShoufuQianyiItem> 首府迁移信息条;
    int 预操作首府迁移号 = 0;

    void 控制势力内政_首府迁移界面显示();
    static void 首府迁移();
    /// Daily: a faction whose capital is no longer its own takes its first city instead.
    static void 检测势力首府有效性();

    // Migration.cpp

    ui::Panel 人口迁移列表界面;
    ui::List 人口迁移列表父物体;
    ui::Template<RenkouQianYiItem> 人口迁移信息条;
    ui::Panel 人口迁移详情界面;
    ui::Input 人口迁移输入框;
    int 预操作人口迁移号 = 0;

    void 打开人口迁移列表界面();
    void 关闭人口迁移列表界面();
    void 刷新人口迁移列表();
    void 打开人口迁移详情界面() { 人口迁移详情界面.show(); }
    void 关闭人口迁移详情界面();
    /// From the chosen city to the capital.
    static void 人口迁出();
    /// From the capital to the chosen city.
    static void 人口迁入();

    // Masteries.cpp

    ui::Panel 精通界面;
    ui::List 精通列表父物体;
    ui::Template<JingtongItem> 精通列表信息条;
    int 预操作精通号 = 0;

    void 控制精通界面显示();
    static void 精通进度();
    /// Monthly: the masteries supply whichever faction the player belongs to.
    static void 精通加成();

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
    void 裁兵_裁撤步兵() const { askToDisband(Arm::Infantry, &ShiLiManager::裁兵_裁撤步兵逻辑); }
    void 裁兵_裁撤弓兵() const { askToDisband(Arm::Archers, &ShiLiManager::裁兵_裁撤弓兵逻辑); }
    void 裁兵_裁撤骑兵() const { askToDisband(Arm::Cavalry, &ShiLiManager::裁兵_裁撤骑兵逻辑); }
    void 裁兵_裁撤水军() const { askToDisband(Arm::Marines, &ShiLiManager::裁兵_裁撤水军逻辑); }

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
    static void 外交交易_玩家进口();
    static void 外交交易_玩家出口();
    void 关闭交易界面() { 外交_交易界面.hide(); }
    void 外交_给予() const;
    static void 外交给予_确定索取();
    void 关闭给予界面() { 外交_给予界面.hide(); }
    void 外交_索取() const;
    static void 外交索取_确定索取();
    void 关闭索取界面() { 外交_索取界面.hide(); }

    // Court.cpp

    ui::Panel 官职任命界面;
    ui::Label 官职显示_丞相;
    ui::Label 官职显示_司马;
    ui::Label 官职显示_司徒;
    ui::Label 官职显示_司空;
    ui::Label 官职显示_大将军;
    ui::Label 官职显示_骠骑将军;
    ui::Label 官职显示_车骑将军;
    ui::Label 官职显示_卫将军;
    ui::Panel 官职任命界面_列表;
    ui::List 官职任命界面_列表父物体;
    ui::Template<GjgzrmItem> 官职任命信息条;
    int 预操作官职任命号 = 0;
    int 预操作官职任命武将号 = 0;

    void 控制官职任命界面显示();
    /// Offers the candidates for office 1 to 8.
    void 任命官职(int office);
    void 关闭官职任命列表界面();
    void 确定任命();
    void 撤除官职();
    /// Monthly.
    static void 判断官职加成();

    // Dynasty.cpp

    ui::Panel 国号界面;
    ui::Input 国号输入框;
    ui::Panel 皇帝世系界面;
    ui::List 皇帝世系列表父物体;
    ui::Template<ui::Row> 皇帝世系列表信息条;

    void 控制国号界面显示();
    /// Says why not, when not.
    bool mayRenameState() const;
    void 更改国号() const;
    /// What the video pays for, while the player is still the emperor and a name is still typed.
    void adoptStateName() const;
    void 控制皇帝世系界面显示();

    // Expansion.cpp

    ui::Panel 扩张界面;
    ui::List 扩张列表父物体;
    ui::Template<ZhengfuItem> 扩张列表信息条;
    ui::Panel 征服详情界面;
    ui::Label 副本_兵力详情;
    int 预操作扩张号 = 0;

    void 控制扩张界面显示();
    void 打开征服详情界面();
    void 关闭征服详情界面() { 征服详情界面.hide(); }
    /// Null before the first choice.
    扩张属性* chosenForeignState() const;
    static Amount 返回首府兵力();
    void 进攻副本();

    // Empire.cpp

    static void 内政_称帝();

    // Stipends.cpp. Monthly, from the treasury to the ruler's household.

    static void 玩家诸侯月供();
    static void 玩家皇帝月供();

private:
    // Overview.cpp
    /// Toggles a panel that opens only for one who is entitled, and says whether it is open now.
    static bool toggleIf(bool entitled, ui::Panel& panel, std::string_view refusal);
    static bool toggleForRuler(ui::Panel& panel);
    static bool toggleForEmperor(ui::Panel& panel);
    void 计算势力名称();
    void 计算总人口(int factionId);
    void 计算兵力(int factionId);
    void 计算首府(int factionId);
    void 计算府库及武库(int factionId);
    void 计算基础值及赋税等级(int factionId);

    // InternalAffairs.cpp
    void 刷新内政界面数据();
    void 势力赋税等级调整逻辑();
    void 一键升级城池农业值逻辑();

    // Governors.cpp
    void 刷新册封城池列表();
    void 刷新册封武将列表();
    void 册封太守逻辑();
    void 亲自管理逻辑();
    void installGovernor(int personId, std::string_view announcement);

    // Capital.cpp
    void 刷新首府迁移列表();
    void 首府迁移逻辑();

    // Masteries.cpp
    void 刷新精通界面列表();
    void 精通进度逻辑();

    // Court.cpp
    void 更新任职UI();
    void 打开官职任命列表界面();
    void 刷新官职任命列表();
    void fillChosenOffice(int generalId);

    // Dynasty.cpp
    void 刷新皇帝世系界面列表();

    // Expansion.cpp
    void 刷新扩张界面列表();
    void 更新副本UI();

    // Empire.cpp
    void 内政_称帝逻辑();

    // Military.cpp
    void 刷新军事界面数据();
    void showRecruitmentsLeft();
    void 征兵界面_募兵逻辑(const Troops& recruits);
    void 刷新裁兵列表();
    void askToDisband(std::size_t troopType, void (ShiLiManager::*confirmed)(Amount)) const;
    void 裁兵_裁撤步兵逻辑(Amount count) { disband(Arm::Infantry, count); }
    void 裁兵_裁撤弓兵逻辑(Amount count) { disband(Arm::Archers, count); }
    void 裁兵_裁撤骑兵逻辑(Amount count) { disband(Arm::Cavalry, count); }
    void 裁兵_裁撤水军逻辑(Amount count) { disband(Arm::Marines, count); }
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
