#pragma once

#include "Core/TiShiDst.h"
#include "platform/Component.h"

/// Asks before anything costly or final is done.
class TiShiManager : public platform::Component<TiShiManager> {
public:
    ui::Template<TiShiDst> 提示界面;

    /// The action runs at most once, and must check its conditions itself.
    static void 打开提示(std::string question, ui::Action action);
};
