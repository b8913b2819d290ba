// How the members of the family are born, grow old and die.

#include "Household/JiaZuManager.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "Household/JiaZuManager/NamePools.h"
#include "platform/Random.h"

using platform::Random;

namespace {

// The numeric value of a Relation is the position here, so the names must keep the order of the
// enum, with a blank at 0.
constexpr std::array<std::string_view, 7> kRelationNames{"", "父亲", "母亲", "夫人", "妾室", "儿子", "儿媳"};
constexpr std::array<std::string_view, 3> kStatusNames{"自由", "监禁", "逝世"};

constexpr int kMonthlyHealthLoss = 2;
/// A `生命值` below this is a mark, like `kLifeOfTheDead`, and no longer a count of years.
constexpr int kLeastCountedLife = -49;

// A name equal to the player's 名称 is drawn again once. The second draw is kept as it is, so a
// match becomes rarer but stays possible.
std::string drawMansName() {
    std::string_view givenName = Random::pick(男名库);
    if (givenName == player().名称)
        givenName = Random::pick(男名库);
    return join(player().姓氏, givenName);
}

} // namespace

家族属性* JiaZuManager::findMember(int number) {
    return findBy(家族成员列表, &家族属性::序号, number);
}

// Starts from 1 for the player, who is not in the list. Members whose years have run out are left
// out even before 家族成员死亡判断 marks them as dead.
int JiaZuManager::家族存活人数返回() const {
    const auto lives = [](const 家族属性& member) { return member.生命值 > 0 && !member.isDead(); };
    return 1 + static_cast<int>(std::ranges::count_if(家族成员列表, lives));
}

// Suited to parents and sons. Other relations would get an empty name and no years to live, which
// is why a marriage fills in its new member itself.
家族属性& JiaZuManager::新增家族成员(Relation relation) {
    家族成员列表.push_back({
        .序号 = 家族序号计算(),
        .姓名 = 家族姓名计算(relation),
        .年龄 = 家族年龄计算(relation),
        .健康 = kFullHealth,
        .关系序号 = relation,
        .生命值 = 家族生命计算(relation),
    });
    return 家族成员列表.back();
}

std::string JiaZuManager::家族姓名计算(Relation relation) {
    switch (relation) {
    case Relation::Father:
    case Relation::Son: return drawMansName();
    case Relation::Mother: return drawWomansName();
    default: return {};
    }
}

std::string JiaZuManager::drawWomansName() {
    const std::string_view surname = Random::pick(姓氏库);
    return join(surname, Random::pick(女名库));
}

// For a player aged 20, the father is 37 to 42 and the mother 36 to 42. A son starts at 0 through
// the default.
int JiaZuManager::家族年龄计算(Relation relation) {
    const int age = player().年龄;
    switch (relation) {
    case Relation::Father: return Random::between(age + 17, age + 22);
    case Relation::Mother: return Random::between(age + 16, age + 22);
    default: return 0;
    }
}

int JiaZuManager::家族生命计算(Relation relation) {
    switch (relation) {
    case Relation::Father:
    case Relation::Mother: return Random::between(35, 70);
    case Relation::Son: return Random::between(65, kLongestLife);
    default: return 0;
    }
}

std::string_view JiaZuManager::家族关系计算(Relation relation) {
    return nameAt(kRelationNames, static_cast<int>(relation));
}

std::string_view JiaZuManager::家族成员状态计算(MemberStatus status) {
    return nameAt(kStatusNames, static_cast<int>(status));
}

void JiaZuManager::家族成员健康减少逻辑() {
    for (家族属性& member : 家族成员列表)
        member.weaken(kMonthlyHealthLoss);
}

void JiaZuManager::家族成员年龄增长逻辑() {
    if (!TimeManager::isNewYear())
        return;
    gain(player().年龄, 1);
    lose(player().生命值, 1, isYearsLeft);
    for (家族属性& member : 家族成员列表) {
        // The dead hold a mark in 生命值 instead of a count of years, and counting it down would
        // destroy that mark.
        if (member.isDead())
            continue;
        gain(member.年龄, 1);
        --member.生命值;
    }
}

// Needs one servant for each living member besides the player: with 4 alive in all, 3 servants
// restore everyone and 2 restore no one.
void JiaZuManager::家族仆役自动恢复健康() {
    if (我的家族_仆役 < 家族存活人数返回() - 1)
        return;
    for (家族属性& member : 家族成员列表)
        if (!member.isDead())
            member.健康 = kFullHealth;
}

void JiaZuManager::家族成员死亡判断() {
    for (家族属性& member : 家族成员列表) {
        // A count from 0 down to -49 means death; at -50 and below the value is a mark and the
        // member is passed over.
        if (member.isDead() || member.生命值 > 0 || member.生命值 < kLeastCountedLife)
            continue;
        member.生命值 = kLifeOfTheDead;
        member.健康 = 0;
        member.状态 = MemberStatus::Dead;
        GameUIManager::系统提示(
            join("哀讯...您的", 家族关系计算(member.关系序号), member.姓名, "逝世了！..."));
    }
}

void JiaZuManager::孕期检查() {
    // The loop header does not advance, because erase already returns the entry that follows. Only
    // the branch that keeps an entry steps forward.
    for (auto pregnancy = 怀孕列表.begin(); pregnancy != 怀孕列表.end();) {
        lose(pregnancy->剩余天数, 1);
        // A succession takes the wives off the list. Their pregnancies stay, but no birth comes of them.
        const 家族属性* mother = findMember(pregnancy->怀孕成员ID);
        if (pregnancy->剩余天数 > 0 || !mother) {
            ++pregnancy;
            continue;
        }
        // Once the numbers run out, no member can join the family any more.
        if (!mother->isDead() && mother->isSpouse() && hasRoomForAMember())
            giveBirth(mother->序号);
        // Also reached without a birth, so a pregnancy that is due ends quietly if the mother has
        // died, is no longer a spouse, or the family has no room.
        pregnancy = 怀孕列表.erase(pregnancy);
    }
}

// Takes the mother's number, not a pointer, so it does not depend on where she is stored once the
// list has grown.
void JiaZuManager::giveBirth(int motherNumber) {
    家族属性& son = 新增家族成员(Relation::Son);
    son.父亲序号 = kPlayerId;
    son.母亲序号 = motherNumber;
    GameUIManager::系统提示("您的儿子出生啦！");
}
