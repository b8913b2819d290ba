#pragma once

#include "Core/World.h"
#include "platform/Checked.h"

#include <limits>
#include <string>

enum class Relation { None, Father, Mother, Wife, Concubine, Son, DaughterInLaw };
enum class MemberStatus { Free, Imprisoned, Dead };

constexpr int kFullHealth = 100;
/// The `生命值` of a member who has died.
constexpr int kLifeOfTheDead = -100;
/// The most years that a member is born or married with; nothing lengthens a life.
constexpr int kLongestLife = 100;
/// Years left to a living member, or the mark of the dead: a member whose years run out dies that day.
constexpr platform::Range isMembersLife{1, kLongestLife, kLifeOfTheDead};

// In days.
constexpr int kShortestPregnancy = 300;
constexpr int kLongestPregnancy = 310;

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
        using platform::from;
        using platform::orNone;
        using platform::within;
        archive(checked(序号, from<1>), 姓名, checked(年龄, from<0>), checked(健康, within<0, kFullHealth>),
                checked(关系序号, within<Relation::None, Relation::DaughterInLaw>),
                checked(生命值, isMembersLife), checked(状态, within<MemberStatus::Free, MemberStatus::Dead>),
                checked(父亲序号, orNone(within<kPlayerId, kPlayerId>)), checked(母亲序号, orNone(from<1>)),
                checked(武力, from<0>), checked(智谋, from<0>));
    }
};

/// A pregnancy.
struct 怀孕属性 {
    int 怀孕成员ID = 0;
    /// Falls by one a day. One whose mother has left the family is never born, and keeps falling.
    int 剩余天数 = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        archive(checked(怀孕成员ID, platform::from<1>),
                checked(剩余天数, platform::Range{std::numeric_limits<int>::min(), kLongestPregnancy}));
    }
};
