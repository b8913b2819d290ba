#pragma once

#include "platform/Component.h"

/// The gate between a watched video and what it pays for.
class RewardManager : public platform::Component<RewardManager> {
public:
    int 剩余主动弹出广告次数 = 0;

    void 初始化数据();
};
