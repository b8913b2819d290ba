#pragma once

#include "Core/ListItem.h"

/// A faction whose envoy can be received.
class WaiJiaoItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override { 调用请求会见外使(); }
    static void 调用请求会见外使();
};
