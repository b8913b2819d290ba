#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

/// The market of pills and lucky boxes.
class ShopManager : public platform::Component<ShopManager> {
public:
    int 免费抽奖次数 = 0;

    ui::Panel 集市界面;

    void 初始化数据();
};
