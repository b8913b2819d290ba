#include "Household/BaiYeManager.h"

void BaiYeManager::初始化数据() {
    系统钱庄存款列表.clear();
    商业钱庄存款列表.clear();
    存款序号基数 = 1;
    借款抵押农田数 = 借款剩余还款钱数 = 0;
    借款剩余还款天数 = 擂台比武次数 = 0;
}
