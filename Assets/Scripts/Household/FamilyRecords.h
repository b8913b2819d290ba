#pragma once

#include "platform/Checked.h"

#include <string>

enum class Relation { None, Father, Mother, Wife, Concubine, Son, DaughterInLaw };
enum class MemberStatus { Free, Imprisoned, Dead };

constexpr int kFullHealth = 100;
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

    /// Takes that much health, or a year of life from one who has too little left.
    void weaken(int health) {
        if (isDead())
            return;
        if (健康 >= health)
            健康 -= health;
        else if (生命值 > 0)
            --生命值;
    }

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        using platform::within;
        archive(序号, 姓名, 年龄, 健康, checked(关系序号, within<Relation::None, Relation::DaughterInLaw>),
                生命值, checked(状态, within<MemberStatus::Free, MemberStatus::Dead>), 父亲序号, 母亲序号,
                武力, 智谋);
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
