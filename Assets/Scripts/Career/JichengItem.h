#pragma once

#include "Career/ShiShiManager.h"
#include "Core/ListItem.h"

/// A son who can succeed the player.
class JichengItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiShiManager::Instance->预操作继承号 = 序号; }
    void act() const override { 调用打开家族成员继承界面(); }
    static void 调用打开家族成员继承界面() { ShiShiManager::确认继承(); }
};
