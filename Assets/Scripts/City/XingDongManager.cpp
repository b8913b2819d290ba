/*
 * Sets the action points to three, whatever was left before.
 */
#include "City/XingDongManager.h"

void XingDongManager::初始化数据() {
    行动次数 = 3;
}
