#include "Household/MaoYiManager.h"

void MaoYiManager::初始化数据() {
    我的商队列表.clear();
    贸易获批出行次数 = 1;
    贸易影响_西域 = 贸易影响_塞北 = 贸易影响_南洋 = 贸易影响_东洋 = 0;
    宝珠 = 0;
    商队序号基数 = 1;
}
