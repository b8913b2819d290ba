#pragma once

#include "platform/Component.h"

/// The turning points of the age. Each has its day, and an even chance of going as it did in history.
class LishiManager : public platform::Component<LishiManager> {
public:
    /// The calendar's hook.
    static void 判断历史事件();
};
