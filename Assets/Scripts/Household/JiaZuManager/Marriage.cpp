/*
 * Lets the player pay to see a random bride and then pay again to marry her. Each paid search
 * draws a candidate into the shared 临时变量 fields, notes in candidateFor_ which kind of match she is
 * for, and fills the matching panel. The marriage copies those fields into a new family member and
 * clears the note, so a candidate must be drawn again before another wedding.
 */
#include "Household/JiaZuManager.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Household/JiaZuManager/Terms.h"
#include "platform/Random.h"

using platform::Random;

namespace {

constexpr int kYoungestBride = 16;
constexpr int kMostYearsOlder = 2; ///< Than the player.

} // namespace

JiaZuManager::MatchView JiaZuManager::viewOf(Match match) {
    if (match == Match::Wife)
        return {挑选正妻界面, 挑妻_正妻详情, 正妻详情_姓名, 正妻详情_年龄, 正妻详情_聘礼};
    return {挑选小妾界面, 挑妾_小妾详情, 小妾详情_姓名, 小妾详情_年龄, 小妾详情_买妾之资};
}

// A wife in the list blocks only the opening, so a panel that is already open can still be closed.
void JiaZuManager::控制挑选正妻界面显示() {
    // A wife who has died keeps her place.
    if (!挑选正妻界面.isShown() && findBy(家族成员列表, &家族属性::关系序号, Relation::Wife))
        return GameUIManager::弹出提示("您已经有一名正室了！");
    挑选正妻界面.toggle();
}

void JiaZuManager::挑选妻妾(Match match) {
    const int fee = termsOf(match).fee;
    if (!spend(fee))
        return;
    GameUIManager::弹出提示(join("家族资产钱财-", fee, "铢！"));
    计算挑选(match);
    刷新家族UI();
}

void JiaZuManager::计算挑选(Match match) {
    const MatchTerms& terms = termsOf(match);
    candidateFor_ = match;
    临时变量_姓名 = drawWomansName();
    // A player aged 20 is offered ages from 16 to 22. The sum is made as an Amount, so it cannot
    // overflow an int before it is narrowed.
    临时变量_年龄 = Random::between(kYoungestBride, saturated<int>(Amount{player().年龄} + kMostYearsOlder));
    临时变量_生命 = Random::between(terms.leastLife, terms.mostLife);
    临时变量_聘资 = Random::between(terms.leastPrice, terms.mostPrice);
    设置妻妾详情(match);
}

void JiaZuManager::设置妻妾详情(Match match) {
    const MatchView view = viewOf(match);
    view.name.setText("姓名:" + 临时变量_姓名);
    view.age.setText(join("年龄:", 临时变量_年龄, "岁"));
    view.price.setText(join(termsOf(match).priceName, ":", 临时变量_聘资, "铢"));
    view.detail.show();
}

void JiaZuManager::最终纳娶妻妾(Match match) {
    // The candidate is tested first, so nothing is paid when there is none.
    if (!hasCandidate(match) || !spend(临时变量_聘资))
        return;
    candidateFor_.reset();
    家族成员列表.push_back({
        .序号 = 家族序号计算(),
        .姓名 = 临时变量_姓名,
        .年龄 = 临时变量_年龄,
        .健康 = kFullHealth,
        .关系序号 = termsOf(match).relation,
        .生命值 = 临时变量_生命,
    });
    const MatchView view = viewOf(match);
    view.choosing.hide();
    view.detail.hide();
    控制家族管理界面显示();
    控制家族界面显示();
    GameUIManager::弹出提示(termsOf(match).wedding);
}
