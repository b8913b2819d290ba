#pragma once

#include "platform/Component.h"

/// Runs the factions of the ten lords.
class FactionAi : public platform::Component<FactionAi> {
public:
    bool 是否开启对玩家攻击 = false;

    void 初始化数据();
};
