#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

/// The cities as the player sees and governs them.
class CityManager : public platform::Component<CityManager> {
public:
    // Lookups.cpp

    /// 0 for a city that is not in the list.
    static int 返回城池势力(int cityId);
    static std::string 获取城池名称(int cityId);
    /// -1 for a city that is not in the list.
    static int 返回城池归属州(int cityId);
    /// The name of a general or of the player; "未设" for nobody.
    static std::string 太守判断(int personId);
    static void 设置首府城池(int factionId, int cityId);

    // Browsing.cpp

    ui::Panel 城池界面;
    /// The city on which every city action and the siege act.
    int 预操作城池序号 = 0;
};
