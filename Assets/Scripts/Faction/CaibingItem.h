#pragma once

#include "Core/ListItem.h"

/// A city in the list of garrisons that can be disbanded.
class CaibingItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override { 调用请求裁兵界面(); }
    static void 调用请求裁兵界面();
};
