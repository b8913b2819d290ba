#pragma once

// The rows of the lists from which a ruler governs.

#include "Core/ListItem.h"
#include "Faction/ShiLiManager.h"

/// A city whose money and grain can be moved.
class FPqlItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作分配钱粮号 = 序号; }
    void act() const override { 调用打开分配钱粮详情界面(); }
    static void 调用打开分配钱粮详情界面() { ShiLiManager::Instance->打开分配钱粮详情界面(); }
};

/// A city that can be given a governor.
class CeFengCityItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作册封城池号 = 序号; }
    void act() const override { 调用打开册封武将界面(); }
    static void 调用打开册封武将界面() { ShiLiManager::Instance->打开册封武将界面(); }
};

/// A general who can be made governor.
class CeFengLordItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作册封武将号 = 序号; }
    void act() const override { 调用册封太守(); }
    static void 调用册封太守() { ShiLiManager::Instance->册封太守(); }
};

/// A city that can be made the capital.
class ShoufuQianyiItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作首府迁移号 = 序号; }
    void act() const override { ShiLiManager::首府迁移(); }
};

/// A city whose people can be moved.
class RenkouQianYiItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作人口迁移号 = 序号; }
    void act() const override { 调用打开人口迁移详情界面(); }
    static void 调用打开人口迁移详情界面() { ShiLiManager::Instance->打开人口迁移详情界面(); }
};

/// A mastery.
class JingtongItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作精通号 = 序号; }
    void act() const override { 调用精通逻辑(); }
    static void 调用精通逻辑() { ShiLiManager::精通进度(); }
};

/// A city whose garrison can be disbanded.
class CaibingItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作裁兵号 = 序号; }
    void act() const override { 调用请求裁兵界面(); }
    static void 调用请求裁兵界面() { ShiLiManager::Instance->打开裁兵详情界面(); }
};

/// A faction whose envoy can be received.
class WaiJiaoItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作外交号 = 序号; }
    void act() const override { 调用请求会见外使(); }
    static void 调用请求会见外使() { ShiLiManager::请求会见外使(); }
};

/// A general who can be given a state office.
class GjgzrmItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作官职任命武将号 = 序号; }
    void act() const override { 调用任命武将逻辑(); }
    static void 调用任命武将逻辑() { ShiLiManager::Instance->确定任命(); }
};

/// A foreign state.
class ZhengfuItem : public ListItem {
public:
    using ListItem::ListItem;

private:
    void 预操作() const override { ShiLiManager::Instance->预操作扩张号 = 序号; }
    void act() const override { 调用打开征服详情界面(); }
    static void 调用打开征服详情界面() { ShiLiManager::Instance->打开征服详情界面(); }
};
