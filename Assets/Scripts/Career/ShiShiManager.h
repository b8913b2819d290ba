#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

class JichengItem;

/// The end of a life, and what may follow it: revival, an heir, or the end of the game.
class ShiShiManager : public platform::Component<ShiShiManager> {
public:
    bool 死亡状态 = false;

    ui::Panel 死亡界面;
    ui::Label 死亡介绍;
    ui::Label 生命上限状态显示;

    void 初始化数据() { 死亡状态 = false; }
    /// Ends the character's life and saves at once, so that loading cannot undo it.
    void 打开死亡界面();
    static void 复活();
    /// What the video pays for, to a man who is still dead and may still come back.
    void revive();
    /// Gives up the game.
    static void 关闭死亡界面();

    // Succession.cpp

    int 预操作继承号 = 0;
    ui::Panel 继承界面;
    ui::List 继承列表父物体;
    ui::Template<JichengItem> 继承信息条;
    ui::Panel 拟定界面;
    ui::Input 拟定_庙号输入框;
    ui::Input 拟定_谥号输入框;
    ui::Dropdown 祖宗选择框;

    void 控制继承界面显示();
    void 控制拟定界面显示();
    static void 确认继承();

private:
    /// Says why not, when not.
    static bool mayRevive();
    void 初始化介绍();
    /// The revived man and the heir alike begin again in the capital.
    void resumeLife();
    static void 关闭死亡界面逻辑();
    void 刷新继承列表();
    void 确认继承逻辑();
    void enterInLineage() const;
};
