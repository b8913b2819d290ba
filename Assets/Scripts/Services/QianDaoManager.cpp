#include "Services/QianDaoManager.h"

void QianDaoManager::初始化数据() {
    点卯次数 = 0;
    上次点卯时间 = {};
}
