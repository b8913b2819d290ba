#pragma once

#include "Core/ListItem.h"
#include "platform/Component.h"

struct 武将属性;

/// A row of the list of generals.
class LordItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override { 调用打开武将详情界面(); }
    static void 调用打开武将详情界面();
};

/// The generals, and how the player courts them.
class LordManager : public platform::Component<LordManager> {
public:
    /// What one point of relation costs the player's own purse.
    static constexpr Amount kGiftPrice = 2'000;
    static constexpr Amount kFactionGiftPrice = 8'000'000;

    /// The general with whom every dealing is made.
    int 预操作武将号 = 0;
    /// Null when there is no such general.
    武将属性* selected() const;

    // Roster.cpp

    ui::Panel 武将界面;
    ui::Dropdown 势力显示选择框;
    ui::List 武将列表父物体;
    ui::Template<LordItem> 武将列表信息条;
    ui::Panel 武将详情界面;
    ui::Label 武将详情_武将名称;
    ui::Label 武将详情_武将智谋;
    ui::Label 武将详情_武将武力;
    ui::Label 武将详情_武将关系;
    ui::Label 武将详情_武将势力;

    void 控制武将界面显示();
    void 刷新武将列表();
    void 打开武将详情界面();
    void 关闭武将详情界面() { 武将详情界面.hide(); }
    /// The calendar's hook. It acts only on New Year's day.
    static void 武将自动增长数值();

    // Dealings.cpp

    ui::Panel 武将批量送礼界面;
    ui::Input 批量送礼输入框;

    void 家族详情_赠送礼品() { 控制赠送礼品界面显示(); }
    void 关闭武将批量赠送界面() { 控制赠送礼品界面显示(); }
    void 赠送礼品() const;
    static void 家族详情_势力赠送礼品();
    static void 家族详情_切磋武艺();
    static void 家族详情_智谋比拼();
    static void 家族详情_游说归顺();

private:
    // Roster.cpp
    void 刷新武将详情UI();

    // Dealings.cpp
    void 控制赠送礼品界面显示() { 武将批量送礼界面.toggle(); }
    void 家族详情_赠送礼品逻辑(Amount gifts);
    void 家族详情_势力赠送礼品逻辑();
    void 家族详情_切磋武艺逻辑() const;
    void 家族详情_比拼智谋逻辑() const;
    void 家族详情_游说归顺逻辑();
};
