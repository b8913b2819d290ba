/*
 * Makes the row's city the selected one, which must happen before the detail panel opens on that
 * selection.
 */
#pragma once

#include "City/CityManager.h"
#include "Core/ListItem.h"

/// A row of the city list.
class CityItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { CityManager::Instance->预操作城池序号 = 序号; }
    void act() const override { 调用打开城池详情界面(); }
    static void 调用打开城池详情界面() { CityManager::Instance->打开城池详情界面(); }
};
