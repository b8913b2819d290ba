// What the player does with one member of the family.

#include "Household/JiaZuManager.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Household/JiaZuManager/Terms.h"
#include "platform/Markup.h"
#include "platform/Random.h"

using platform::Random;

namespace {

constexpr std::string_view kNoPointsLeft = "互动点数不足！";
constexpr int kLeastHealthForAnHeir = 60;

// Health stops at kFullHealth. A member 5 points short of it gains only 5 from a doctor, though
// the message still names the full 20.
void heal(家族属性& member, int health) {
    member.健康 = std::min(member.健康 + health, kFullHealth);
}

} // namespace

// The talk lifts the player's own mood; the member is looked up only to name the relation.
void JiaZuManager::家族互动_交流() {
    const 家族属性* member = selectedMember();
    if (!member)
        return;
    if (互动点 <= 0)
        return GameUIManager::弹出提示(kNoPointsLeft);
    --互动点;
    gain(player().心情值, kMoodFromTalk);
    GameUIManager::弹出提示(
        join("你与", 家族关系计算(member->关系序号), "交流了一番，心情值+", kMoodFromTalk, " 互动点-1！"));
    刷新详情UI();
}

void JiaZuManager::家族互动_陪伴() {
    家族属性* member = selectedMember();
    if (!member)
        return;
    if (互动点 <= 0)
        return GameUIManager::弹出提示(kNoPointsLeft);
    --互动点;
    heal(*member, kHealthFromCompany);
    const std::string_view kin = 家族关系计算(member->关系序号);
    GameUIManager::弹出提示(join("你陪伴在", kin, "身旁，", kin, "很是高兴，身体也好多了！", kin, "健康值+",
                                 kHealthFromCompany, " 互动点-1！"));
    刷新详情UI();
}

// Only the points are tested before the prompt. The member and the money are checked on
// confirmation, where the points are tested once more.
void JiaZuManager::家族互动_寻医() const {
    if (互动点 <= 0)
        return GameUIManager::弹出提示(kNoPointsLeft);
    TiShiManager::打开提示(join("您确定要为该亲人补充健康*", kHealthFromDoctor, "吗？\r\n【消耗钱*",
                                kDoctorsFee, "铢 互动点-1】"),
                           &JiaZuManager::家族互动_寻医逻辑);
}

void JiaZuManager::家族互动_寻医逻辑() {
    家族属性* member = selectedMember();
    if (!member)
        return;
    if (互动点 <= 0)
        return GameUIManager::弹出提示(kNoPointsLeft);
    if (我的家族_钱财 < kDoctorsFee)
        return GameUIManager::弹出提示("您的家族资产钱财不足！");
    // Every refusal lies above this line, so a visit that does not take place costs neither a
    // point nor money.
    --互动点;
    lose(我的家族_钱财, kDoctorsFee);
    heal(*member, kHealthFromDoctor);
    GameUIManager::弹出提示(join("你请来了名医为其诊治！家族资产支出", kDoctorsFee, "铢 互动点-1 其健康值+",
                                 kHealthFromDoctor, "！"));
    刷新详情UI();
}

void JiaZuManager::家族互动_传承() {
    TiShiManager::打开提示(
        join("您将消耗健康值*", kHealthSpentOnAnHeir, " 互动点*1...\r\n【有概率使其怀孕】"),
        &JiaZuManager::家族互动_传承逻辑);
}

void JiaZuManager::家族互动_传承逻辑() {
    // A member can have one entry in 怀孕列表 at a time, and 孕期检查 removes it when the term ends.
    if (findBy(怀孕列表, &怀孕属性::怀孕成员ID, 预操作家族成员号))
        return GameUIManager::弹出提示("其已有孕在身！");
    if (互动点 <= 0)
        return GameUIManager::弹出提示("您的互动点数不足！");
    if (player().健康值 < kLeastHealthForAnHeir)
        return GameUIManager::弹出提示(join("您的健康值低于", kLeastHealthForAnHeir, "，无法传承！"));
    // The point and the health are spent before the draw, so they are gone whatever it brings.
    // With at least 60 health required and 2 taken, the player keeps 58 or more.
    --互动点;
    lose(player().健康值, kHealthSpentOnAnHeir);
    // One number out of the range means a pregnancy. The message below is the same either way, so
    // the player learns of a success only at the birth.
    const bool conceives = Random::between(0, 5) == 2;
    if (conceives)
        怀孕列表.push_back({.怀孕成员ID = 预操作家族成员号,
                            .剩余天数 = Random::between(kShortestPregnancy, kLongestPregnancy)});
    GameUIManager::弹出提示(join("传承完成，请您静候喜讯！健康值-", kHealthSpentOnAnHeir, " 互动点-1！"));
    刷新详情UI();
}

void JiaZuManager::家族互动_随机培养() {
    家族属性* son = selectedMember();
    if (!son)
        return;
    if (培养点 <= 0)
        return GameUIManager::弹出提示("您的培养点不足！");
    --培养点;
    const bool wits = Random::between(0, 1) == 1;
    // The conditional yields the chosen field itself, not a copy, so the point lands on the son.
    gain(wits ? son->智谋 : son->武力, 1);
    GameUIManager::弹出提示(wits ? "培养成功，其智谋+1，培养点-1！" : "培养成功，其武力+1，培养点-1！");
    刷新详情UI();
}

void JiaZuManager::控制子嗣改名界面显示() {
    子嗣改名界面.toggle();
    // Clearing on opening keeps a name typed for one son from being offered for the next.
    if (子嗣改名界面.isShown())
        子嗣改名_名称输入框.clear();
}

void JiaZuManager::子嗣改名() {
    TiShiManager::打开提示(join("您确定从家族资产钱财中支出", kRenamingFee, "铢为其改名吗？"),
                           &JiaZuManager::子嗣改名逻辑);
}

void JiaZuManager::子嗣改名逻辑() {
    const std::string& givenName = 子嗣改名_名称输入框.text();
    if (givenName.empty())
        return GameUIManager::弹出提示("输入框不可为空！");
    家族属性* son = selectedMember();
    // The fee is the last condition, so an empty name or a missing son is turned away before any
    // money is spent.
    if (!son || !spend(kRenamingFee))
        return;
    son->姓名 = player().姓氏 + ui::literally(givenName);
    // This is a toggle and closes the panel only because it is open during renaming. The new name
    // has to be stored first, since givenName refers to the text of the input box.
    控制子嗣改名界面显示();
    GameUIManager::弹出提示(join("改名成功，家族资产钱财支出", kRenamingFee, "铢！"));
    刷新家族UI();
    刷新详情UI();
}
