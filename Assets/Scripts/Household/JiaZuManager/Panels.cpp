/*
 * Draws the household's screens: the list of relatives, a detail panel for one of them, and the
 * summary of assets and staff. A row records its member's number before the details open, and the
 * detail methods look the member up afresh on each call. Labels keep the text of their last
 * refresh, so code that changes the household has to refresh them afterwards. One refresh serves
 * all the detail panels, because viewOf supplies the widgets that fit the relation.
 */
#include "Household/JiaZuManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/SoundManager.h"
#include "Household/JiaZuManager/Terms.h"

namespace {

constexpr std::array<std::string_view, 3> kFarmlandUseNames{"待确定", "耕种", "出租"};
constexpr int kDaysInLongestMonth = 31;

} // namespace

// Later actions work on the member whose number is stored here, so this has to run before the
// details open.
void JiaZuItem::预操作() const {
    household().预操作家族成员号 = 序号;
}

void JiaZuItem::调用打开家族成员详情界面() {
    household().打开家族成员详情界面();
}

void JiaZuManager::控制家族界面显示() {
    // The toggle comes first because the rest depends on the new state: closing only changes the
    // music, while opening also rebuilds the list.
    家族界面.toggle();
    if (!家族界面.isShown())
        return SoundManager::播放主界面音乐();
    // A candidate waits for one visit only, and so never follows the player into another game.
    candidateFor_.reset();
    家族姓氏标题.setText(player().姓氏 + "氏");
    刷新家族列表();
    SoundManager::播放家族界面音乐();
}

void JiaZuManager::刷新家族列表() {
    // The rows are built anew each time, so the old ones must go first or every member would
    // appear twice.
    家族成员列表父物体.destroyChildren();
    for (const 家族属性& member : 家族成员列表)
        家族成员信息条
            .copyInto(家族成员列表父物体, member.序号,
                      cells(member.姓名, member.年龄, 家族关系计算(member.关系序号), member.健康,
                            家族成员状态计算(member.状态)))
            .setTone(member.isDead() ? ui::Tone::Muted : ui::Tone::Ink);
}

// Both parents share one panel, as do wives and concubines. A relation without a panel gives
// nothing, and the callers then show and refresh nothing.
std::optional<JiaZuManager::MemberView> JiaZuManager::viewOf(Relation relation) {
    switch (relation) {
    case Relation::Father:
    case Relation::Mother:
        return MemberView{家族详情_父母界面, 家族详情_父母界面_互动点, 家族详情_父母界面_名称,
                          家族详情_父母界面_关系, 家族详情_父母界面_健康};
    case Relation::Wife:
    case Relation::Concubine:
        return MemberView{家族详情_妻妾界面, 家族详情_妻妾界面_互动点, 家族详情_妻妾界面_名称,
                          家族详情_妻妾界面_关系, 家族详情_妻妾界面_健康};
    case Relation::Son:
        return MemberView{家族详情_子嗣界面, 家族详情_子嗣界面_互动点, 家族详情_子嗣界面_名称,
                          家族详情_子嗣界面_关系, 家族详情_子嗣界面_健康};
    default: return std::nullopt;
    }
}

void JiaZuManager::打开家族成员详情界面() {
    const 家族属性* member = selectedMember();
    if (!member)
        return;
    if (member->状态 == MemberStatus::Imprisoned)
        return GameUIManager::弹出提示("此亲人已被监禁！");
    if (member->isDead())
        return GameUIManager::弹出提示("此亲人已逝世！");
    if (const auto view = viewOf(member->关系序号))
        view->panel.show();
    刷新详情UI();
}

void JiaZuManager::刷新详情UI() {
    const 家族属性* member = selectedMember();
    const auto view = member ? viewOf(member->关系序号) : std::nullopt;
    if (!view)
        return;
    view->points.setText(join("互动点:", 互动点));
    view->name.setText(member->姓名);
    view->relation.setText(join("关系:", 家族关系计算(member->关系序号)));
    view->health.setText(join("健康值:", member->健康));
    // Only the panel for sons has the labels below.
    if (member->关系序号 != Relation::Son)
        return;
    家族详情_子嗣界面_武力.setText(join("武力值:", member->武力));
    家族详情_子嗣界面_智谋.setText(join("智谋值:", member->智谋));
    家族详情_子嗣界面_培养点.setText(join("培养点:", 培养点));
}

// Hides all the detail panels, so it need not know which one is open. Both refreshes follow
// because time spent with a member can change the money as well as the health in the list.
void JiaZuManager::关闭家族成员详情界面() {
    for (ui::Panel* panel : {&家族详情_父母界面, &家族详情_妻妾界面, &家族详情_子嗣界面})
        panel->hide();
    刷新家族UI();
    刷新家族列表();
}

void JiaZuManager::控制家族管理界面显示() {
    家族管理界面.toggle();
    if (!家族管理界面.isShown())
        return;
    家族成员组成计算();
    刷新家族UI();
}

void JiaZuManager::家族成员组成计算() {
    const auto count = [this](Relation relation) {
        // Compares only the relation, so members who have died are counted too.
        return std::ranges::count(家族成员列表, relation, &家族属性::关系序号);
    };
    家族管理_家族成员组成.setText(join("正妻:", count(Relation::Wife),
                                       "人\r\n小妾:", count(Relation::Concubine),
                                       "人\r\n子嗣:", count(Relation::Son), "人"));
}

void JiaZuManager::刷新家族UI() {
    家族管理_家族资产.setText(join("家族资产\r\n房屋等级:", 判断房屋等级(), "\r\n农田:", 我的家族_农田,
                                   "亩\r\n钱:", 我的家族_钱财, "铢\r\n粮:", 我的家族_粮食,
                                   "斤\r\n铁:", 我的家族_铁, "斤"));
    家族管理_农田状态.setText(
        join("农田状态\r\n", nameAt(kFarmlandUseNames, static_cast<int>(我的家族_农田状态))));
    家族管理_农田托管状态.setText(join("农田托管状态\r\n", 我的家族_农田托管 ? "已托管" : "未托管"));

    std::string staff = "家族雇佣";
    Amount wages = 0;
    for (const StaffTerms& terms : kStaffTerms) {
        // The count is reached through the pointer in the table, so a kind of staff added to
        // kStaffTerms appears here and in the wages without further code.
        staff += join("\r\n", terms.name, ":", this->*terms.count, "人");
        wages += wagesOf(terms);
    }
    家族管理_家族雇佣.setText(staff);
    // The grain is reckoned for a month of 31 days: 4 heads at 3 斤 a day need 372 斤.
    家族管理_预估月耗显示.setText(
        join("预估月耗\r\n钱:", wages, "铢\r\n粮:", headCount() * kDailyRation * kDaysInLongestMonth, "斤"));
}
