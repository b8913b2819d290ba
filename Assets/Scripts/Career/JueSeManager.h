#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

/// The character sheet, and defection.
class JueSeManager : public platform::Component<JueSeManager> {
public:
    /// Officials above this grade cannot defect.
    static constexpr int kHighestDefectingGrade = 3;

    ui::Panel 角色界面;
    ui::Label 日期显示, 姓名显示, 字显示, 年龄显示, 祖籍显示, 身世显示;
    ui::Label 健康值显示, 心情值显示, 状态显示, 钱显示;
    ui::Label 势力显示, 身份显示, 官职显示, 爵位显示, 食邑显示, 殊遇显示, 统治权显示;
    ui::Label 名望显示, 功勋显示, 政绩显示, 战功显示;
    ui::Label 武力显示, 学识显示, 体力显示, 敏捷显示, 聪慧显示, 魅力显示;
    /// The lords' factions 1 to 10.
    ui::Dropdown 投奔势力选择框;

    void 控制角色界面显示();
    void 投奔() const;
    /// What the video pays for, while the chosen faction may still be joined.
    void defect();

private:
    void 更新UI();
    /// Says why not, when not.
    bool mayDefect() const;
    static void 投奔逻辑();
    int chosenFaction() const { return 投奔势力选择框.value() + 1; }
};
