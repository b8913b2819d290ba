#include "Household/ShopManager.h"

void ShopManager::初始化数据() {
    免费抽奖次数 = 1;
}
