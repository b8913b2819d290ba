#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

/// The generals, and how the player courts them.
class LordManager : public platform::Component<LordManager> {
public:
    ui::Panel 武将界面;
};
