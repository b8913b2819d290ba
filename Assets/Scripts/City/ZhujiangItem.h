/*
 * A picked row stores its ID in 预操作本城武将号 for CityManager, which then handles the detail panel.
 */
#pragma once

#include "City/CityManager.h"
#include "Core/ListItem.h"

/// A general of a city's garrison.
class ZhujiangItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { CityManager::Instance->预操作本城武将号 = 序号; }
    void act() const override { 调用打开驻将详情(); }
    static void 调用打开驻将详情() { CityManager::Instance->控制驻将详情界面(); }
};
