#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

/// The character sheet, and defection.
class JueSeManager : public platform::Component<JueSeManager> {
public:
    ui::Panel 角色界面;
};
