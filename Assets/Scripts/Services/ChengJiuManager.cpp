/*
 * Tests the table of achievements, pays for those newly met and shows which are done. 刷新成就状态 sets
 * a row's flag in the one record, and 刷新成就显示 turns the same flags into texts. The labels are
 * written when the panel opens, not when a prize is paid.
 */
#include "Services/ChengJiuManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Services/Achievements.h"

void ChengJiuManager::初始化数据() {
    // Replaces whatever was there with one blank record, which clears the flags and gives record()
    // something to return.
    成就列表.assign(1, {});
}

void ChengJiuManager::控制成就界面显示() {
    成就界面.toggle();
    if (成就界面.isShown())
        刷新成就显示();
}

void ChengJiuManager::刷新成就状态() {
    for (const Achievement& achievement : kAchievements) {
        // The flag is what stops a second payment, since a feat may well still be met at the next
        // test.
        if (achievement.isGranted() || !achievement.isMet())
            continue;
        if (achievement.prize == Achievement::Fame)
            gain(player().名望值, achievement.prizeAmount);
        else
            gain(player().钱, achievement.prizeAmount);
        record().*achievement.granted = true;
        GameUIManager::弹出提示(
            join("恭喜您达成成就·", achievement.name, "！\r\n", achievement.describePrize()));
    }
}

void ChengJiuManager::刷新成就显示() {
    for (const Achievement& achievement : kAchievements)
        (this->*achievement.label)
            .setText(join(achievement.name, achievement.isGranted() ? ":达成" : ":未达成"));
}
