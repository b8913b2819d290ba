#pragma once

#include "Core/Arithmetic.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

enum class Relation { None, Father, Mother, Wife, Concubine, Son, DaughterInLaw };
enum class MemberStatus { Free, Imprisoned, Dead };
enum class FarmlandUse { Undecided, Cultivated, Leased };

/// The `生命值` of a member who has died.
constexpr int kLifeOfTheDead = -100;

/// A member of the family. One who has died stays in the list.
struct 家族属性 {
    int 序号 = 0;
    std::string 姓名;
    int 年龄 = 0;
    int 健康 = 0;
    Relation 关系序号{};
    int 生命值 = 0; ///< Years left to live.
    MemberStatus 状态{};
    int 父亲序号 = 0;
    int 母亲序号 = 0;
    int 武力 = 0;
    int 智谋 = 0;

    bool isDead() const { return 状态 == MemberStatus::Dead; }
    bool isSpouse() const { return 关系序号 == Relation::Wife || 关系序号 == Relation::Concubine; }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(序号, 姓名, 年龄, 健康, 关系序号, 生命值, 状态, 父亲序号, 母亲序号, 武力, 智谋);
    }
};

/// A pregnancy.
struct 怀孕属性 {
    int 怀孕成员ID = 0;
    int 剩余天数 = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(怀孕成员ID, 剩余天数);
    }
};

/// The household: its members, its purse, its land and its staff.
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

    ui::Panel 家族界面;

    void 初始化数据();

    // Members.cpp

    /// The member with that `序号`, or null.
    家族属性* findMember(int number);
    /// The living members and the player.
    int 家族存活人数返回() const;

    // The calendar's hooks
    void 家族成员健康减少逻辑();
    void 家族成员年龄增长逻辑();
    void 家族仆役自动恢复健康();
    void 家族成员死亡判断();
    void 孕期检查();

private:
    // Members.cpp
    家族属性& 新增家族成员(Relation relation);
    int 家族序号计算() { return 家族序号基数++; }
    static std::string 家族姓名计算(Relation relation);
    static int 家族年龄计算(Relation relation);
    static int 家族生命计算(Relation relation);
    static std::string_view 家族关系计算(Relation relation);
    void giveBirth(int motherNumber);
};

inline JiaZuManager& household() {
    return *JiaZuManager::Instance;
}
