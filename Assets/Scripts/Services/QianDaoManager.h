#pragma once

#include "platform/Component.h"
#include "platform/Date.h"
#include "platform/Widgets.h"

/// The roll-call, answered once in each real day.
class QianDaoManager : public platform::Component<QianDaoManager> {
public:
    int 点卯次数 = 0;
    platform::Date 上次点卯时间;

    ui::Panel 点卯界面;

    void 初始化数据();
};
