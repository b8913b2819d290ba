#include "Services/ChengJiuManager.h"

void ChengJiuManager::初始化数据() {
    成就列表.assign(1, {});
}
