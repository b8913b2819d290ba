/*
 * Fills the character sheet and takes a change of faction through its stages. 投奔 asks for
 * confirmation, 投奔逻辑 requests the video reward, and defect makes the change. All three call
 * mayDefect, because the dropdown and the player's state are read afresh each time and may differ
 * between stages.
 */
#include "Career/JueSeManager.h"

#include "Career/GuanZhiManager.h"
#include "Career/JueWeiData.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Faction/ShiLiManager.h"
#include "Services/RewardManager.h"

void JueSeManager::控制角色界面显示() {
    角色界面.toggle();
    // The labels are filled only on opening; nothing here refreshes a sheet that stays open.
    if (角色界面.isShown())
        更新UI();
}

void JueSeManager::更新UI() {
    const PlayerData& me = player();
    日期显示.setText(TimeManager::Instance->dateText());
    姓名显示.setText(me.姓名);
    字显示.setText(join("字:", me.字号));
    年龄显示.setText(join("年龄:", me.年龄, "岁"));
    祖籍显示.setText(join("祖籍:", me.祖籍判断()));
    身世显示.setText(join("身世:", me.身世判断()));

    健康值显示.setText(join("健康:", me.健康值));
    心情值显示.setText(join("心情:", me.心情值));
    状态显示.setText(join("状态:", me.状态判断()));
    钱显示.setText(join("钱:", me.钱, "铢"));

    势力显示.setText(me.allegiance());
    身份显示.setText(join("身份:", me.身份判断()));
    官职显示.setText(join("官职:", GuanZhiManager::官职显示返回值()));
    爵位显示.setText(JueWeiData::rankText());
    食邑显示.setText(JueWeiData::Instance->fiefText());
    殊遇显示.setText(JueWeiData::Instance->honourText());
    统治权显示.setText(join("统治权:", me.统治权));

    名望显示.setText(join("名望:", me.名望值));
    功勋显示.setText(join("功勋:", me.功勋值));
    政绩显示.setText(join("政绩:", me.政绩值));
    战功显示.setText(join("战功:", me.战功值));

    武力显示.setText(join("武力:", me.武力值));
    学识显示.setText(join("学识:", me.学识值));
    体力显示.setText(join("体力:", me.体力值));
    敏捷显示.setText(join("敏捷:", me.敏捷值));
    聪慧显示.setText(join("聪慧:", me.聪慧值));
    魅力显示.setText(join("魅力:", me.魅力值));
}

bool JueSeManager::mayDefect() const {
    // The && chain stops at the first refusal, so the player gets one reason at a time. Grade 3
    // still passes and grade 4 does not; the dropdown's first entry, index 0, stands for faction
    // 1.
    return GameUIManager::allows(!player().isRuler(), "您身为势力统治者，不可投奔其他势力！") &&
           GameUIManager::allows(player().官职序号 <= kHighestDefectingGrade,
                                 "您的官职过高，无法投奔其他势力！") &&
           GameUIManager::allows(chosenFaction() != player().势力序号, "您已经在此势力了！") &&
           GameUIManager::allows(ShiLiManager::势力是否存在(chosenFaction()), "该势力已灭亡，无法投奔！");
}

void JueSeManager::投奔() const {
    if (mayDefect())
        TiShiManager::打开提示("您确定通过观看广告来投奔此势力吗？", &JueSeManager::投奔逻辑);
}

void JueSeManager::投奔逻辑() {
    if (Instance->mayDefect())
        RewardManager::SetID(Reward::Defection);
}

void JueSeManager::defect() {
    if (!mayDefect())
        return;
    // The new faction is stored before returnToCapital, which is not told where to go.
    player().势力序号 = chosenFaction();
    ShiLiManager::returnToCapital();
    GameUIManager::弹出提示("您成功投奔其他势力！");
    角色界面.hide();
}
