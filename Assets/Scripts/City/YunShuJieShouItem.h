#pragma once

#include "City/CityManager.h"
#include "Core/ListItem.h"

/// A city that can receive a shipment.
class YunShuJieShouItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { CityManager::Instance->预操作运输号 = 序号; }
    void act() const override { 调用打开运输详情界面(); }
    static void 调用打开运输详情界面() { CityManager::Instance->打开运输详情界面(); }
};
