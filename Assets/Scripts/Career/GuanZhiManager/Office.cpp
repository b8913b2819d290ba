/*
 * Handles the player's office: its screen, taking a post for money, promotion, resignation and
 * pay. A post is the pair 官职体系 and 官职序号 in the player's record, and grade 0 or no track means
 * none. Taking a post writes the pair and reopens the screen, promotion raises the grade, and
 * leaveOffice clears both. Resignation runs in two stages, first a prompt and then 有官职_辞官逻辑 as its
 * callback.
 */
#include "Career/GuanZhiManager.h"

#include "Career/Grades.h"
#include "Core/GameUIManager.h"
#include "Core/Text.h"
#include "Core/TiShiManager.h"
#include "Faction/ShiLiManager.h"
#include "Household/JiaZuManager.h"
#include "platform/Random.h"

std::string_view GuanZhiManager::官职显示返回值() {
    const CareerTrack* track = careerTrack(player().官职体系);
    if (!track || player().官职序号 == 0)
        return "无";
    // A grade without a row in kGrades gives null here and is shown as 百姓.
    const Grade* grade = rowOf(kGrades, player().官职序号, 1);
    return grade ? grade->*track->title : "百姓";
}

void GuanZhiManager::打开官职界面() {
    if (player().isEmperor())
        return GameUIManager::弹出提示("您是皇帝，无法打开此界面！");
    const bool holdsOffice = player().官职体系 != Track::None && player().官职序号 != 0;
    官职界面.show();
    官职升迁界面.hide();
    有官职界面.setShown(holdsOffice);
    无官职界面.setShown(!holdsOffice);
    if (holdsOffice)
        更新UI();
    else
        GameUIManager::弹出提示("您没有官职，请先任职！");
}

void GuanZhiManager::更新UI() {
    const PlayerData& me = player();
    有官职_官职名称.setText(join("官职:", 官职显示返回值()));
    有官职_政绩值.setText(join("政绩值:", me.政绩值));
    有官职_学识值.setText(join("学识值:", me.学识值));
    有官职_聪慧值.setText(join("聪慧:", me.聪慧值));
    有官职_战功值.setText(join("战功值:", me.战功值));
    有官职_武力值.setText(join("武力值:", me.武力值));
    有官职_体力值.setText(join("体力:", me.体力值));
    有官职_官职俸禄渠道.setText(俸禄收取渠道 == SalaryChannel::Household ? "俸禄收取渠道\r\n家族资产"
                                                                         : "俸禄收取渠道\r\n现钱族粮");
}

void GuanZhiManager::控制升迁界面显示() {
    官职升迁界面.toggle();
    // Each route shows for its own track alone, so a player without a track sees neither.
    文官升职路线.setShown(player().官职体系 == Track::Civil);
    武官升职路线.setShown(player().官职体系 == Track::Military);
    更新UI();
}

void GuanZhiManager::切换俸禄收取渠道() {
    俸禄收取渠道 =
        俸禄收取渠道 == SalaryChannel::Household ? SalaryChannel::OwnPurse : SalaryChannel::Household;
    GameUIManager::弹出提示("切换成功！");
    更新UI();
}

void GuanZhiManager::无官职选择(Track track) {
    PlayerData& me = player();
    if (me.名望值 < kFameForOffice)
        return GameUIManager::弹出提示("您的名望值未达到20！");
    // The 100 in the message is typed out, like the 20 above, so a new value for either constant
    // needs new text too.
    if (me.钱 < kPriceOfOffice)
        return GameUIManager::弹出提示("您的钱不足100铢！");

    me.钱 -= kPriceOfOffice;
    me.官职体系 = track;
    me.官职序号 = 1;
    // A lord keeps his identity when he takes a post; anyone else becomes an official.
    if (me.身份体系 != Identity::Lord)
        me.身份体系 = Identity::Official;
    GameUIManager::弹出提示("您成功任职！花费钱*100铢！");
    打开官职界面();
}

void GuanZhiManager::有官职_升迁() {
    PlayerData& me = player();
    const CareerTrack* track = careerTrack(me.官职体系);
    if (!track || !rowOf(kGrades, me.官职序号, 1))
        return;
    if (me.官职序号 == kTopGrade)
        return GameUIManager::弹出提示("您已官居顶级，无法升级！");
    // The demands are worked out from the present grade, before it is raised, and the first one
    // missed ends the attempt.
    for (const PromotionDemand& demand : track->demands)
        if (me.*demand.value < demand.from(me.官职序号))
            return GameUIManager::弹出提示("您并未达成升迁条件");

    ++me.官职序号;
    GameUIManager::弹出提示("恭喜您升迁成功！");
}

void GuanZhiManager::有官职_辞官() {
    TiShiManager::打开提示("您确定要辞官吗？这将使您的【名望、功勋、政绩、战功】折半！",
                           &GuanZhiManager::有官职_辞官逻辑);
}

void GuanZhiManager::有官职_辞官逻辑() {
    // This test has to come before leaveOffice, which overwrites the identity with Commoner.
    if (player().isRuler())
        return GameUIManager::弹出提示("诸侯身份不可辞官！");
    leaveOffice();
    // Whole-number division drops the remainder, so a standing of 7 becomes 3.
    for (int PlayerData::*standing : kStandings)
        player().*standing /= 2;
    GameUIManager::弹出提示("辞官成功！");
    关闭官职界面();
}

void GuanZhiManager::leaveOffice() {
    player().官职体系 = Track::None;
    player().官职序号 = 0;
    player().身份体系 = Identity::Commoner;
    官员待办事务 = 0;
}

void GuanZhiManager::发放官职俸禄() const {
    const Grade* grade = rowOf(kGrades, player().官职序号, 1);
    if (!grade)
        return;
    const bool toHousehold = 俸禄收取渠道 == SalaryChannel::Household;
    // The conditional yields the field itself, so the money lands in either the household's or the
    // player's own; the grain goes to the household on both channels.
    gain(toHousehold ? household().我的家族_钱财 : player().钱, grade->salaryMoney);
    gain(household().我的家族_粮食, grade->salaryGrain);
    GameUIManager::新增日志(toHousehold ? "上月俸禄已经发放至家族资产，请注意查看！"
                                        : "上月俸禄钱财已发放至现钱，俸禄粮食已发放至家族资产，请注意查看！");
    扣除势力俸禄(grade->salaryMoney, grade->salaryGrain);
}

void GuanZhiManager::扣除势力俸禄(int money, int grain) {
    ShiLiManager::扣除势力钱财(player().势力序号, money);
    ShiLiManager::扣除势力粮食(player().势力序号, grain);
}

void GuanZhiManager::每月官职数值自动增长() {
    if (const CareerTrack* track = careerTrack(player().官职体系))
        gain(player().*track->merit().value, platform::Random::between(1, 2));
}
