/*
 * Clears both piles of affairs and sends the salary's money to the household again.
 */
#include "Career/GuanZhiManager.h"

void GuanZhiManager::初始化数据() {
    官员待办事务 = 领导待办事务 = 0;
    俸禄收取渠道 = SalaryChannel::Household;
}
