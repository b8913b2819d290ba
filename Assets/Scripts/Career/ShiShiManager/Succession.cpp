/*
 * Passes the game from the dead player to one of his sons. 刷新继承列表 offers the sons who qualify, a
 * chosen row leaves its number in 预操作继承号, and after a prompt 确认继承逻辑 does the work. Its order
 * matters: the lineage entry and turnFamilyTo read the dead man's name and age from the player's
 * record, which become then overwrites with the heir's.
 */
#include "Career/ShiShiManager.h"

#include "Career/JichengItem.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Faction/ShiLiManager.h"
#include "Household/JiaZuManager.h"
#include "platform/Markup.h"
#include "platform/Random.h"

namespace {

constexpr int kYoungestHeir = 16;
constexpr float kInheritedShare = 0.6F;
constexpr int kImperialDescent = 0;

constexpr std::array<std::string_view, 37> 字号库{
    "恭仁", "汉兴", "文礼", "敬成", "建德", "安廉", "子靖", "兴泰", "景德", "公业", "巨荣", "妙安", "元淸",
    "玄升", "文康", "德安", "德兴", "正兴", "士阳", "宁远", "宁德", "宁业", "安仁", "奉德", "奉仁", "奉义",
    "云德", "云广", "云义", "云平", "云康", "云安", "云兴", "载升", "载康", "载业", "士安",
};

constexpr std::array kInheritedValues{
    &PlayerData::体力值, &PlayerData::敏捷值, &PlayerData::聪慧值, &PlayerData::魅力值,
    &PlayerData::名望值, &PlayerData::政绩值, &PlayerData::战功值, &PlayerData::功勋值,
    &PlayerData::统治权, &PlayerData::武力值, &PlayerData::学识值,
};

/// The parents' records now stand for the heir's parents, and the dead man's wives and sons leave.
void turnFamilyTo(const 家族属性& heir) {
    std::vector<家族属性>& family = household().家族成员列表;
    if (家族属性* father = findBy(family, &家族属性::关系序号, Relation::Father)) {
        father->姓名 = player().姓名;
        father->年龄 = player().年龄;
        father->健康 = 0;
        father->生命值 = kLifeOfTheDead;
        father->状态 = MemberStatus::Dead;
    }
    家族属性* mother = findBy(family, &家族属性::关系序号, Relation::Mother);
    // The heir's own mother, found by his 母亲序号, since there may be several wives. Unless both
    // records exist, the mother's entry stays as it was.
    const 家族属性* widow = findBy(family, &家族属性::序号, heir.母亲序号);
    if (mother && widow) {
        mother->姓名 = widow->姓名;
        mother->年龄 = widow->年龄;
        mother->健康 = widow->健康;
        mother->生命值 = widow->生命值;
        mother->状态 = widow->状态;
    }
    // Runs last because erasing shifts the records that father, mother and widow point to. The
    // heir is a Son too, so his record goes as well.
    std::erase_if(family, [](const 家族属性& member) {
        return contains(std::array{Relation::Wife, Relation::Concubine, Relation::Son}, member.关系序号);
    });
}

void become(const 家族属性& heir) {
    PlayerData& me = player();
    me.字号 = platform::Random::pick(字号库);
    me.姓名 = heir.姓名;
    me.年龄 = heir.年龄;
    me.生命值 = heir.生命值;
    // The cut comes before the heir's own gifts are added, so these count in full: a 武力值 of 50
    // falls to 30 and then gains an heir's 40.
    for (int PlayerData::*value : kInheritedValues)
        me.*value = scaled(me.*value, kInheritedShare);
    gain(me.武力值, heir.武力);
    gain(me.学识值, heir.智谋);
}

} // namespace

void ShiShiManager::控制继承界面显示() {
    if (继承界面.isShown()) {
        继承界面.hide();
        继承列表父物体.destroyChildren();
        return;
    }
    if (!ShiLiManager::势力是否存在(player().势力序号))
        return GameUIManager::弹出提示("您的势力已灭亡！");
    刷新继承列表();
    继承界面.show();
}

void ShiShiManager::刷新继承列表() {
    继承列表父物体.destroyChildren();
    // A son of exactly 16 qualifies; his 序号 goes with the row so that the choice can be looked up
    // again.
    for (const 家族属性& son : household().家族成员列表)
        if (son.关系序号 == Relation::Son && son.年龄 >= kYoungestHeir && son.状态 != MemberStatus::Dead)
            继承信息条.copyInto(继承列表父物体, son.序号, cells(son.姓名, son.年龄, son.武力, son.智谋));
}

void ShiShiManager::控制拟定界面显示() {
    if (!拟定界面.isShown() && !player().isEmperor())
        return GameUIManager::弹出提示("您不是皇帝，无需拟定！");
    拟定界面.toggle();
}

void ShiShiManager::确认继承() {
    TiShiManager::打开提示("您确定使其继承吗？", &ShiShiManager::确认继承逻辑);
}

void ShiShiManager::确认继承逻辑() {
    const 家族属性* son = findBy(household().家族成员列表, &家族属性::序号, 预操作继承号);
    if (!son)
        return;
    const bool imperial = player().isEmperor();
    // Checked before anything changes, so a refusal leaves the family and the player untouched.
    if (imperial && (拟定_庙号输入框.text().empty() || 拟定_谥号输入框.text().empty()))
        return GameUIManager::弹出提示("请您点击左下方选项拟定庙号及谥号！");

    if (imperial)
        enterInLineage();
    const 家族属性 heir = *son; // His record is about to leave the list.
    turnFamilyTo(heir);
    become(heir);
    resumeLife();
    // With the screen showing, this call takes the closing branch and clears its rows.
    控制继承界面显示();
    if (imperial) {
        // Raised only after enterInLineage has filed the dead emperor under the old number.
        gain(ShiLiManager::Instance->当前皇帝代数, 1);
        player().身世序号 = kImperialDescent;
    }
    GameUIManager::系统提示(imperial ? "吾皇万岁，万岁，万万岁！" : "继承家父遗志，奋勇向前！");
}

void ShiShiManager::enterInLineage() const {
    ShiLiData& realm = *ShiLiData::Instance;
    realm.新增皇帝世系(ShiLiManager::Instance->当前皇帝代数, player().姓名,
                       ui::literally(拟定_庙号输入框.text()), ui::literally(拟定_谥号输入框.text()),
                       player().年龄);
    realm.上次登基年份 = TimeManager::Instance->年;
    realm.上次登基月份 = TimeManager::Instance->月;
}
