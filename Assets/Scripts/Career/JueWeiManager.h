#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

/// One step of the noble ladder: what it asks for, and the households that it adds to the fief.
struct Rung {
    int fame;
    int merit;
    int households;
};

/// The climb through the noble ranks.
class JueWeiManager : public platform::Component<JueWeiManager> {
public:
    /// The step up from a rank. From the top rank it leads to the Nine Bestowments.
    static Rung rungFrom(int rank);

    ui::Panel 爵位界面;
    ui::Label 爵位界面_爵位名;
    ui::Label 爵位界面_食邑;
    ui::Label 爵位界面_殊遇;
    ui::Panel 爵位列表界面;

    void 控制爵位界面显示();
    void 控制爵位列表界面显示() { 爵位列表界面.toggle(); }
    void 爵位升级();

private:
    void 更新UI();
};
