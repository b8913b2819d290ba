/*
 * Starts one of two clips on an even random draw.
 */
#include "Core/SoundManager.h"

#include "platform/Random.h"

void SoundManager::播放主界面音乐() {
    设置音乐(platform::Random::between(0, 1) == 0 ? 主界面音乐 : 休闲音乐);
}
