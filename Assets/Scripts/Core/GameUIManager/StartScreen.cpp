/*
 * Handles the start screen's panels and the step from character creation into a running game. 新游戏
 * opens the form, and 角色创建_创建 checks it and then has PlayerData read the same widgets, so the form
 * must keep its values until that call is over.
 */
#include "Core/GameUIManager.h"

#include "BuildSettings.h"
#include "Core/CunDangManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "platform/Application.h"

void GameUIManager::新游戏() {
    for (ui::Input* input : {&角色创建_姓氏输入框, &角色创建_名称输入框, &角色创建_字号输入框})
        input->clear();
    for (ui::Dropdown* dropdown : {&角色创建_势力选择框, &角色创建_身世选择框, &角色创建_祖籍选择框})
        dropdown->setValue(0);
    角色创建界面.show();
    开始界面.hide();
}

void GameUIManager::角色创建_返回() {
    开始界面.show();
    角色创建界面.hide();
}

void GameUIManager::角色创建_创建() {
    const int courtesyNameLength = characterCount(角色创建_字号输入框.text());
    if (角色创建_姓氏输入框.text().empty())
        return 弹出提示("姓不可为空!");
    if (角色创建_名称输入框.text().empty())
        return 弹出提示("名不可为空！");
    if (courtesyNameLength < 2)
        return 弹出提示("字需输入两字！");
    if (courtesyNameLength > 2)
        return 弹出提示("请您按照规范输入(姓、名、字)！");
    // Only a founder has to pick a track. With any other faction None is accepted, and PlayerData
    // then makes him a commoner.
    if (角色创建_势力选择框.value() == kOwnFactionId && Track{角色创建_官职选择框.value()} == Track::None)
        return 弹出提示("自立势力必须选择官职类别！");

    player().初始化全部数据();
    switchTo(游戏主界面);
    TimeManager::Instance->开启时间流逝();
    CunDangManager::Instance->刷新全部存档状态();
    CunDangManager::Instance->存档界面.show();
    游戏主界面_日志内容.setText(std::string(日志初始内容文本));
}

void GameUIManager::控制继续游戏界面显示() {
    继续游戏界面.toggle();
    if (!继续游戏界面.isShown())
        return;
    CunDangManager::Instance->刷新全部存档状态();
    游戏主界面_日志内容.setText(std::string(日志初始内容文本));
}

void GameUIManager::控制关于我们界面显示() {
    关于我们界面.toggle();
}

void GameUIManager::控制加群界面显示() {
    加群界面.toggle();
}

void GameUIManager::加群() const {
    // The links are numbered from 1, so choice 1 gives the first link, while choice 0 or one past
    // the last gives null and ends in the toast.
    const std::string_view* link = rowOf(settings::kGroupLinks, 加群群组选择框.value(), 1);
    if (!link)
        return 弹出提示("请选择欲加入的官方群！");
    platform::Application::Instance->openUrl(*link);
}

void GameUIManager::退出游戏() {
    platform::Application::Instance->quit();
}
