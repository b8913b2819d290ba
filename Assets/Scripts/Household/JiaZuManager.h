#pragma once

#include "Core/ListItem.h"
#include "Household/FamilyRecords.h"
#include "platform/Checked.h"
#include "platform/Component.h"

#include <limits>

enum class FarmlandUse { Undecided, Cultivated, Leased };
constexpr auto isFarmlandUse = platform::within<FarmlandUse::Undecided, FarmlandUse::Leased>;
enum class Staff { Steward = 1, Servant, Guard };
enum class Match { Wife = 1, Concubine };

// What each month gives; what is left of them is not carried on.
constexpr int kInteractionPoints = 20;
constexpr int kTrainingPoints = 5;
constexpr auto isInteractionPoints = platform::within<0, kInteractionPoints>;
constexpr auto isTrainingPoints = platform::within<0, kTrainingPoints>;

/// A member's row in the family list.
class JiaZuItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override { 调用打开家族成员详情界面(); }
    static void 调用打开家族成员详情界面();
};

/// The household: its members, its purse, its land and its staff. Each topic has its own source file,
/// named at the head of its group; the prices are in JiaZuManager/Terms.h.
class JiaZuManager : public platform::Component<JiaZuManager> {
public:
    std::vector<家族属性> 家族成员列表;
    std::vector<怀孕属性> 怀孕列表;
    int 家族序号基数 = 0;
    int 互动点 = 0;
    int 培养点 = 0;

    Amount 我的家族_钱财 = 0;
    Amount 我的家族_粮食 = 0;
    Amount 我的家族_铁 = 0;
    Amount 我的家族_农田 = 0;
    int 我的家族_房屋 = 0;
    int 我的家族_管家 = 0;
    int 我的家族_护卫 = 0;
    int 我的家族_仆役 = 0;
    FarmlandUse 我的家族_农田状态 = FarmlandUse::Undecided;
    int 我的家族_农田托管 = 0; ///< 1 while the steward decides on the farmland.

    void 初始化数据();
    /// Monthly. Points left over are not carried on.
    void renewPoints();

    // Members.cpp

    /// The member with that `序号`, or null.
    家族属性* findMember(int number);
    /// The living members and the player.
    int 家族存活人数返回() const;

    void 家族成员健康减少逻辑();
    void 家族成员年龄增长逻辑();
    void 家族仆役自动恢复健康();
    void 家族成员死亡判断();
    void 孕期检查();

    // Panels.cpp

    ui::Panel 家族界面;
    ui::Label 家族姓氏标题;
    ui::List 家族成员列表父物体;
    ui::Template<JiaZuItem> 家族成员信息条;
    ui::Panel 家族玩法介绍界面;

    ui::Panel 家族管理界面;
    ui::Label 家族管理_家族资产;
    ui::Label 家族管理_家族雇佣;
    ui::Label 家族管理_家族成员组成;
    ui::Label 家族管理_预估月耗显示;
    ui::Label 家族管理_农田托管状态;
    ui::Label 家族管理_农田状态;

    int 预操作家族成员号 = 0;
    ui::Panel 家族详情_父母界面;
    ui::Label 家族详情_父母界面_互动点;
    ui::Label 家族详情_父母界面_名称;
    ui::Label 家族详情_父母界面_关系;
    ui::Label 家族详情_父母界面_健康;
    ui::Panel 家族详情_妻妾界面;
    ui::Label 家族详情_妻妾界面_互动点;
    ui::Label 家族详情_妻妾界面_名称;
    ui::Label 家族详情_妻妾界面_关系;
    ui::Label 家族详情_妻妾界面_健康;
    ui::Panel 家族详情_子嗣界面;
    ui::Label 家族详情_子嗣界面_互动点;
    ui::Label 家族详情_子嗣界面_名称;
    ui::Label 家族详情_子嗣界面_关系;
    ui::Label 家族详情_子嗣界面_健康;
    ui::Label 家族详情_子嗣界面_培养点;
    ui::Label 家族详情_子嗣界面_武力;
    ui::Label 家族详情_子嗣界面_智谋;

    /// What the three detail panels have in common.
    struct MemberView {
        ui::Panel& panel;
        ui::Label& points;
        ui::Label& name;
        ui::Label& relation;
        ui::Label& health;
    };

    /// The detail panel for that relation, if it has one.
    std::optional<MemberView> viewOf(Relation relation);
    家族属性* selectedMember() { return findMember(预操作家族成员号); }

    void 控制家族界面显示();
    void 控制介绍界面显示() { 家族玩法介绍界面.toggle(); }
    void 控制家族管理界面显示();
    void 打开家族成员详情界面();
    void 关闭家族成员详情界面();

    // Interactions.cpp. These act on the selected member.

    ui::Panel 子嗣改名界面;
    ui::Input 子嗣改名_名称输入框;

    void 家族互动_交流();
    void 家族互动_陪伴();
    void 家族互动_寻医() const;
    static void 家族互动_传承();
    void 家族互动_随机培养();
    void 控制子嗣改名界面显示();
    static void 子嗣改名();

    // Marriage.cpp

    ui::Panel 挑选正妻界面;
    ui::Panel 挑妻_正妻详情;
    ui::Label 正妻详情_姓名;
    ui::Label 正妻详情_年龄;
    ui::Label 正妻详情_聘礼;
    ui::Panel 挑选小妾界面;
    ui::Panel 挑妾_小妾详情;
    ui::Label 小妾详情_姓名;
    ui::Label 小妾详情_年龄;
    ui::Label 小妾详情_买妾之资;

    /// The panel on which a candidate is sought, and the one that presents her.
    struct MatchView {
        ui::Panel& choosing;
        ui::Panel& detail;
        ui::Label& name;
        ui::Label& age;
        ui::Label& price;
    };

    MatchView viewOf(Match match);
    bool hasCandidate(Match match) const { return candidateFor_ == match; }

    void 控制挑选正妻界面显示();
    void 控制挑选小妾界面显示() { 挑选小妾界面.toggle(); }
    void 控制正妻详情界面显示() { 挑妻_正妻详情.toggle(); }
    void 控制小妾详情界面显示() { 挑妾_小妾详情.toggle(); }
    void 挑选妻妾(Match match);
    void 最终纳娶妻妾(Match match);

    // Estate.cpp: the purse, the house and the grain.

    ui::Panel 家族管理_存取界面;
    ui::Input 家族管理_金额输入框;

    void 控制存取界面显示() { 家族管理_存取界面.toggle(); }
    void 家族管理_存钱();
    void 家族管理_取钱();
    std::string_view 判断房屋等级() const;
    void 升级房屋() const;

    void 日耗逻辑();

    // Staff.cpp

    ui::Panel 家族管理_雇佣界面;

    void 控制雇佣界面显示() { 家族管理_雇佣界面.toggle(); }
    int 房屋雇佣人员上限返回(Staff staff) const;
    static void 雇佣人员(Staff staff);
    void 雇佣管家逻辑() { hire(Staff::Steward); }
    void 雇佣仆役逻辑() { hire(Staff::Servant); }
    void 雇佣护卫逻辑() { hire(Staff::Guard); }
    static void 解雇雇佣者(Staff staff);
    void 解雇管家逻辑() { dismiss(Staff::Steward); }
    void 解雇仆役逻辑() { dismiss(Staff::Servant); }
    void 解雇护卫逻辑() { dismiss(Staff::Guard); }

    void 月耗逻辑();

    // Farmland.cpp

    ui::Panel 家族管理_农田界面;
    ui::Input 家族管理_农田输入框;

    void 控制农田界面显示() { 家族管理_农田界面.toggle(); }
    Amount cultivationCost() const;
    void 农田买入() const;
    void 农田卖出() const;
    void 农田耕种及出租(FarmlandUse use) const;
    void 农田托管及取消托管() const;

    void 农田托管系统执行逻辑();
    void 农作物秋收();

private:
    // Members.cpp
    家族属性& 新增家族成员(Relation relation);
    /// Whether a number is left for one more member: numbers are never given twice.
    bool hasRoomForAMember() const { return 家族序号基数 < std::numeric_limits<int>::max(); }
    int 家族序号计算() { return 家族序号基数++; }
    static std::string 家族姓名计算(Relation relation);
    static std::string drawWomansName();
    static int 家族年龄计算(Relation relation);
    static int 家族生命计算(Relation relation);
    static std::string_view 家族关系计算(Relation relation);
    static std::string_view 家族成员状态计算(MemberStatus status);
    void giveBirth(int motherNumber);

    // Panels.cpp
    void 刷新家族列表();
    void 刷新详情UI();
    void 刷新家族UI();
    void 家族成员组成计算();

    // Interactions.cpp
    void 家族互动_寻医逻辑();
    void 家族互动_传承逻辑();
    void 子嗣改名逻辑();

    // Marriage.cpp
    void 计算挑选(Match match);
    void 设置妻妾详情(Match match);

    /// What the candidate below was drawn as; nothing while none is on offer.
    std::optional<Match> candidateFor_;
    std::string 临时变量_姓名;
    int 临时变量_年龄 = 0;
    int 临时变量_生命 = 0;
    int 临时变量_聘资 = 0;

    // Estate.cpp
    /// Pays from the household's money, or says that there is too little.
    [[nodiscard]] bool spend(std::optional<Amount> cost);
    void transfer(Amount& from, Amount& to, std::string_view shortfall, std::string_view success);
    void 升级房屋逻辑();
    /// Everyone who eats the household's grain.
    Amount headCount() const;
    void 粮食不足惩罚逻辑();

    // Staff.cpp
    void hire(Staff staff);
    void dismiss(Staff staff);

    // Farmland.cpp
    void 农田买入逻辑();
    /// The typed area, unless it is no area or the purse could not count its proceeds.
    std::optional<Amount> areaToSell() const;
    void 农田卖出逻辑();
    void 农田耕种逻辑();
    void 农田出租逻辑();
    void 农田托管逻辑();
};

inline JiaZuManager& household() {
    return *JiaZuManager::Instance;
}
