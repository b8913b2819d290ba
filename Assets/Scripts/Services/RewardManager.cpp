#include "Services/RewardManager.h"

void RewardManager::初始化数据() {
    剩余主动弹出广告次数 = 70;
}
