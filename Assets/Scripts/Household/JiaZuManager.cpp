/*
 * Puts the household back to its starting stock and points, emptying the member list before the
 * two parents are added.
 */
#include "Household/JiaZuManager.h"

void JiaZuManager::初始化数据() {
    家族成员列表.clear();
    怀孕列表.clear();
    家族序号基数 = 1;
    renewPoints();
    我的家族_钱财 = 1300;
    我的家族_粮食 = 2300;
    我的家族_铁 = 我的家族_农田 = 0;
    我的家族_房屋 = 1;
    我的家族_管家 = 我的家族_护卫 = 我的家族_仆役 = 我的家族_农田托管 = 0;
    我的家族_农田状态 = FarmlandUse::Undecided;
    新增家族成员(Relation::Father);
    新增家族成员(Relation::Mother);
}

void JiaZuManager::renewPoints() {
    互动点 = kInteractionPoints;
    培养点 = kTrainingPoints;
}
