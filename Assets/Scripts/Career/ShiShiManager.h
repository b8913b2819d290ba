#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

/// The end of a life, and what may follow it.
class ShiShiManager : public platform::Component<ShiShiManager> {
public:
    bool 死亡状态 = false;

    ui::Panel 死亡界面;
    ui::Label 死亡介绍;
    ui::Label 生命上限状态显示;

    void 初始化数据() { 死亡状态 = false; }
    /// Ends the character's life and saves at once, so that loading cannot undo it.
    void 打开死亡界面();
    /// Gives up the game.
    static void 关闭死亡界面();

private:
    void 初始化介绍();
    static void 关闭死亡界面逻辑();
};
