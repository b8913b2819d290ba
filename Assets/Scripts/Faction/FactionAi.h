#pragma once

#include "platform/Component.h"

/// Runs the factions of the ten lords.
class FactionAi : public platform::Component<FactionAi> {
public:
    bool 是否开启对玩家攻击 = false;

    void 初始化数据();

    // Turn.cpp

    static void 势力AI();
    // The steps of a turn, in their order.
    static void 势力控制军队移动();
    static void 势力控制势力建设();
    static void 势力控制城池建设();
    static void 势力控制兵力人数();
    static void 势力城池等级提升();

    // Wars.cpp

    static void 诸侯之间战争();
    void 诸侯对玩家战争() const;
    /// Whether a faction holds a city in that province or next to it.
    static bool 计算系统城池归属州相邻逻辑(int factionId, int province);
};
