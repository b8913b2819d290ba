#pragma once

#include "Core/ListItem.h"

/// A city from which troops can be drawn.
class DiaojiccItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override { 调用打开城池详情界面(); }
    static void 调用打开城池详情界面();
};

/// A general who can be called to the siege.
class DiaojiwjItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override { 调用打开武将详情界面(); }
    static void 调用打开武将详情界面();
};

/// A candidate for a command.
class BtrmwjItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override;
    void act() const override { 调用任命武将逻辑(); }
    static void 调用任命武将逻辑();
};
