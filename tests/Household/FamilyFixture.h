#pragma once

#include "Household/JiaZuManager.h"
#include "support/GameTest.h"

/// A commoner of 18 with his parents, 林承 and 赵静, who are both 40 and have 50 years to live.
class FamilyFixture : public GameTest {
protected:
    void SetUp() override {
        startGame();
        father().姓名 = "林承";
        mother().姓名 = "赵静";
        father().年龄 = mother().年龄 = 40;
        father().生命值 = mother().生命值 = 50;
    }

    /// From the main screen to one entry of the household's management.
    void manage(std::string_view entry) {
        tap("家族");
        tap("家族管理");
        tap(entry);
    }

    static std::vector<家族属性>& members() { return household().家族成员列表; }
    static 家族属性& father() { return members().at(0); }
    static 家族属性& mother() { return members().at(1); }

    /// Adds a member of 20 in full health, and gives his or her number.
    static int add(Relation relation, std::string name, MemberStatus status = MemberStatus::Free) {
        const bool dead = status == MemberStatus::Dead;
        members().push_back({.序号 = household().家族序号基数++,
                             .姓名 = std::move(name),
                             .年龄 = 20,
                             .健康 = dead ? 0 : 100,
                             .关系序号 = relation,
                             .生命值 = dead ? kLifeOfTheDead : 50,
                             .状态 = status});
        return members().back().序号;
    }
};
