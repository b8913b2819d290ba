#pragma once

#include "City/SiegeItems.h"
#include "Core/CityData.h"
#include "Core/ShiLiData.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

enum class Duty { InBattle = 1, Standby = 2 };
enum class ChestMove { TakeMoney = 1, TakeGrain = 2, ReturnMoney = 3, ReturnGrain = 4 };
enum class EngineMove { TakeCatapult = 1, TakeRam = 2, ReturnCatapult = 3, ReturnRam = 4 };
enum class Stratagem { LureOut = 1, InciteDefection = 2, PersuadeToSurrender = 3 };

/// A general of the player's faction, and his part in the siege.
struct 随军武将属性 {
    int 武将序号 = 0;
    Duty 武将参战状态 = Duty::Standby;
};

/// The siege of the selected city: request, muster, commanders, breach and assault. Nothing of it is
/// saved, so from the muster on it may end only by cancel, retreat or victory, which settle what it holds.
class BattleCityManager : public platform::Component<BattleCityManager> {
public:
    static constexpr Amount kMusterFee = 800'000;
    static constexpr Amount kLeastTroops = 100;
    static constexpr int kMostGenerals = 4;
    /// Of each kind.
    static constexpr Amount kMostEngines = 3;

    // The besiegers
    Amount 预参加步兵 = 0;
    Amount 预参加弓兵 = 0;
    Amount 预参加骑兵 = 0;
    Amount 预参加水军 = 0;
    Amount 预军费 = 0;
    Amount 预军粮 = 0;
    Amount 我军攻城车 = 0;
    Amount 我军抛石机 = 0;
    Amount 我方士气 = 0;
    std::vector<随军武将属性> 预随军武将列表;
    int 步兵将军序号 = 0;
    int 弓兵将军序号 = 0;
    int 骑兵将军序号 = 0;
    int 水军将军序号 = 0;

    // The defenders. The city's own record is written only when the battle ends.
    Amount 敌军步兵 = 0;
    Amount 敌军弓兵 = 0;
    Amount 敌军骑兵 = 0;
    Amount 敌军水军 = 0;
    Amount 敌方士气 = 0;
    int 敌方城防值 = 0;
    int 敌方箭塔 = 0;

    Amount ownTroops() const;
    Amount enemyTroops() const;

    // Request.cpp

    ui::Panel 攻城界面;
    ui::Panel 请求攻城界面;

    void 控制攻城界面();
    static void 刺探军情();
    /// What the video of `刺探军情` pays, while the request still stands.
    static void 刺探军情逻辑();
    static void 广告免费调集();
    /// What the video of `广告免费调集` pays, while the request still stands.
    void musterForFree();
    static void 势力支出调集兵将();

    // Muster.cpp

    ui::Panel 调集兵将界面;
    ui::Label 调集兵将界面_备战详情;
    ui::Panel 调集兵将_城池列表界面;
    ui::List 调集兵将_城池列表父物体;
    ui::Template<DiaojiccItem> 调集兵将_城池信息条;
    int 预调集城池号 = 0;
    ui::Panel 调集兵将_城池详情界面;
    ui::Label 调集兵将_城池兵力显示;
    ui::Input 城池兵力界面_数额输入框;
    ui::Panel 调集兵将_钱粮界面;
    ui::Input 调集兵将界面_数额输入框;

    void 控制调集兵将界面();
    void 控制调集城池列表界面() { 调集兵将_城池列表界面.toggle(); }
    void 打开调用城池详情界面();
    void 关闭调用城池详情界面() { 调集兵将_城池详情界面.hide(); }
    void 城池详情_调集兵力(int troopType);
    void 控制调集钱粮界面() { 调集兵将_钱粮界面.toggle(); }
    void 调集兵将_调集钱粮(ChestMove move);
    void 增减攻城器械(EngineMove move);
    bool lacksRam() const { return 敌方城防值 > 0 && 我军攻城车 <= 0; }
    bool lacksTroops() const { return ownTroops() < kLeastTroops; }
    void 准备完成();

    // Generals.cpp

    ui::Panel 调集兵将_武将列表界面;
    ui::List 调集兵将_武将列表父物体;
    ui::Template<DiaojiwjItem> 调集兵将_武将信息条;
    int 预调集武将号 = 0;
    ui::Panel 调集兵将_武将详情界面;
    ui::Label 调集兵将_武将名称显示;
    ui::Label 调集兵将_武将状态显示;

    ui::Panel 点将界面;
    ui::Label 步兵将军名称显示;
    ui::Label 弓兵将军名称显示;
    ui::Label 骑兵将军名称显示;
    ui::Label 水军将军名称显示;
    ui::Panel 任命兵种将军界面;
    ui::List 任命兵种列表父物体;
    ui::Template<BtrmwjItem> 任命兵种信息条;
    int 预兵种类别任命号 = 0;
    int 预兵种将军任命号 = 0;

    void 控制调集武将列表界面() { 调集兵将_武将列表界面.toggle(); }
    void 打开调用武将详情界面();
    void 关闭调用武将详情界面() { 调集兵将_武将详情界面.hide(); }
    void 武将详情_参战();
    void 武将详情_待命();
    int 获取参战武将人数() const;
    /// Back to the muster.
    void 关闭点将界面() { 点将界面.hide(); }
    void 任命兵种将军(int troopType);
    void 任命兵种武将逻辑();
    void 关闭任命兵种将军界面() { 任命兵种将军界面.hide(); }

    // Battle.cpp

    ui::Panel 攻击城墙界面;
    ui::Label 破防_城池名称;
    ui::Label 破防_敌军士气;
    ui::Label 破防_敌军城防值;
    ui::Label 破防_敌军兵力;
    ui::Label 破防_敌军箭塔;
    ui::Label 破防_我军士气;
    ui::Label 破防_我军兵力;
    ui::Label 破防日志内容;
    ui::Scroll 破防日志滑动条;

    ui::Panel 攻城战斗界面;
    ui::Label 攻击_城池名称;
    ui::Label 攻击_敌军士气;
    ui::Label 攻击_敌军兵力;
    ui::Label 攻击_我军士气;
    ui::Label 攻击_我军兵力;
    ui::Label 攻击日志内容;
    ui::Scroll 攻击日志滑动条;

    void 出征();
    void 破防_组织攻城();
    void 攻城_攻击敌军();

    // Stratagems.cpp

    ui::Panel 施计栏目;
    /// Hidden once the one stratagem is spent.
    ui::Button 打开施计按钮;

    void 控制施计栏目界面显示() { 施计栏目.toggle(); }
    void 略施计谋(Stratagem stratagem);
    bool canScheme() const;
    /// Of the wisest commander.
    int 判断最高智谋() const;
    /// It succeeds one time in this many.
    int oddsOf(Stratagem stratagem) const;

    // Endings.cpp

    static void 破防_全军撤退();

    // The fields above by kind, for the rules that treat the kinds alike.

    /// One troop type on both sides of the wall.
    struct Arm {
        const TroopType& type;
        Amount& own;
        Amount& enemy;
        int& commander;
        ui::Label& commanderLabel;
    };

    const std::array<Arm, kTroopTypes.size()> arms{{
        {kTroopTypes[0], 预参加步兵, 敌军步兵, 步兵将军序号, 步兵将军名称显示},
        {kTroopTypes[1], 预参加弓兵, 敌军弓兵, 弓兵将军序号, 弓兵将军名称显示},
        {kTroopTypes[2], 预参加骑兵, 敌军骑兵, 骑兵将军序号, 骑兵将军名称显示},
        {kTroopTypes[3], 预参加水军, 敌军水军, 水军将军序号, 水军将军名称显示},
    }};

    struct Engines {
        std::string_view name;
        std::string_view unit;
        int wallDamage; ///< Of one engine in one turn.
        Amount& held;
        Amount 势力属性::*armoury;
    };

    const Engines rams{"攻城车", "辆", 50, 我军攻城车, &势力属性::攻城车};
    const Engines catapults{"抛石机", "架", 5, 我军抛石机, &势力属性::抛石机};

private:
    // Request.cpp
    void closeSiegeScreen();
    /// Says why not, when the selected city may not be attacked.
    static bool maySiege();
    /// Whether the request screen, over which a siege is prepared, is still in front and still stands.
    bool isRequesting() const;
    void 初始化数据();
    void 新增参战武将(int generalId) { 预随军武将列表.push_back({.武将序号 = generalId}); }
    static void 请求刺探军情逻辑();
    static void 广告免费逻辑();
    void 势力支出调集兵将逻辑();
    /// A line for each troop type: "步兵:…人".
    static std::string describeGarrison(const 城池属性& city);

    // Muster.cpp
    void 刷新调集城池列表();
    void 更新城池详情界面UI();
    void 更新备战界面UI();

    // Generals.cpp
    void 刷新调集武将列表();
    void 更新武将详情界面UI();
    Duty dutyOf(int generalId) const;
    void assignSelectedGeneral(Duty duty);
    static int 获取武将智谋(int generalId);
    const Arm* commandOf(int generalId) const;
    void 更新点将界面UI();
    void 打开任命兵种将军界面();
    void 刷新任命兵种将军列表();

    // Battle.cpp
    void 更新破防界面UI();
    void 更新攻城界面UI();
    std::string describeOwnTroops() const;
    std::string describeEnemyTroops() const;
    void 新增破防日志(std::string_view line);
    void 新增攻城日志(std::string_view line);
    /// Each troop type loses a draw of its own.
    void strikeOwnTroops(int least, int most, int times = 1);
    void strikeEnemyTroops(int least, int most);
    void exchangeArrows();
    void batterWalls(const Engines& engines, std::string_view furtherNews = "");
    void 进入攻城战斗界面();
    void 校正数值();

    // Stratagems.cpp
    void carryOut(Stratagem stratagem);

    // Endings.cpp
    static void 调集兵将返回界面();
    void 调集兵将返回界面逻辑();
    void 破防_全军撤退逻辑();
    void 胜利逻辑();
    void breakCamp();
    void returnEngines();
    void leaveDamageOn(城池属性& city) const;
};
