#include "Core/GameUIManager.h"

#include "Career/GuanZhiManager.h"
#include "Career/JueWeiData.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"

void GameUIManager::更新游戏UI() {
    更新UI();
    TimeManager::Instance->更新UI();
}

void GameUIManager::更新UI() {
    const PlayerData& me = player();
    游戏主界面_姓名显示.setText(join("姓名:", me.姓名));
    游戏主界面_年龄显示.setText(join("年龄:", me.年龄, "岁"));
    游戏主界面_健康值显示.setText(join("健康值:", me.健康值));
    游戏主界面_心情值显示.setText(join("心情值:", me.心情值));
    游戏主界面_钱显示.setText(join("钱:", me.钱, "铢"));
    游戏主界面_势力显示.setText(me.allegiance());
    游戏主界面_爵位显示.setText(JueWeiData::rankText());
    游戏主界面_身份显示.setText(join("身份:", me.身份判断()));
    游戏主界面_官职显示.setText(join("官职:", GuanZhiManager::官职显示返回值()));
    游戏主界面_状态显示.setText(join("状态:", me.状态判断()));
    // Many rules move the player or rename his city. Here none of them can forget the label.
    me.刷新当前位置();
}
