#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

/// The player's action points and journeys.
class XingDongManager : public platform::Component<XingDongManager> {
public:
    int 行动次数 = 0;

    ui::Panel 行动界面;
    ui::Panel 行动途中界面;

    void 初始化数据();
};
