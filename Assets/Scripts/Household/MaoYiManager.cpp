/*
 * Puts the caravan trade in its starting state and finds, removes or brings home single caravans
 * for the rest of the class.
 */
#include "Household/MaoYiManager.h"

#include "Core/Lookup.h"

void MaoYiManager::初始化数据() {
    我的商队列表.clear();
    renewTrips();
    贸易影响_西域 = 贸易影响_塞北 = 贸易影响_南洋 = 贸易影响_东洋 = 0;
    宝珠 = 0;
    临时缓存_待分配人数 = 临时缓存_商队成员人数 = 临时缓存_商队护卫人数 = 0;
    // Must not be 0, since isCaravanNumber accepts numbers only from 1.
    商队序号基数 = 1;
}

贸易商队属性* MaoYiManager::selectedCaravan() {
    return findBy(我的商队列表, &贸易商队属性::序号, 预操作商队序号);
}

void MaoYiManager::removeSelectedCaravan() {
    std::erase_if(我的商队列表, [this](const 贸易商队属性& each) { return each.序号 == 预操作商队序号; });
}

void MaoYiManager::bringHome(贸易商队属性& caravan) {
    caravan.状态 = CaravanStatus::Standby;
    caravan.目的地 = TradeRoute::None;
    caravan.到达时间 = 0;
}
