/*
 * Holds the flags of the granted achievements, the widgets of their panel and the component that
 * ties them together. The flags sit in the single record of 成就列表, which record() reaches for this
 * class and for Achievement alike. The list starts empty, so it has to be filled, as 初始化数据 does,
 * before record() is called.
 */
#pragma once

#include "platform/Checked.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

/// Which achievements have been granted.
struct 成就属性 {
    int 贸易成功次数 = 0;
    bool 财过万铢 = false;
    bool 财过百万 = false;
    bool 财过千万 = false;
    bool 富可敌国 = false;
    bool 良田十亩 = false;
    bool 良田百亩 = false;
    bool 良田千亩 = false;
    bool 良田万亩 = false;
    bool 打通商路 = false;
    bool 熟悉商路 = false;
    bool 轻车熟路 = false;
    bool 资深商贾 = false;
    bool 立业之地 = false;
    bool 一方霸主 = false;
    bool 逐鹿天下 = false;
    bool 半壁江山 = false;
    bool 一统天下 = false;
    bool 万世基业 = false;

    template <class Archive>
    void serialize(Archive& archive) {
        // A flag left out here would be false again after a load, and its prize could be paid a
        // second time.
        archive(platform::checked(贸易成功次数, platform::from<0>), 财过万铢, 财过百万, 财过千万, 富可敌国,
                良田十亩, 良田百亩, 良田千亩, 良田万亩, 打通商路, 熟悉商路, 轻车熟路, 资深商贾, 立业之地,
                一方霸主, 逐鹿天下, 半壁江山, 一统天下, 万世基业);
    }
};

/// Grants the achievements of Achievements.h, each once in a game.
class ChengJiuManager : public platform::Component<ChengJiuManager> {
public:
    std::vector<成就属性> 成就列表; ///< Always exactly one record.

    ui::Panel 成就界面;
    ui::Label 财过万铢显示;
    ui::Label 财过百万显示;
    ui::Label 财过千万显示;
    ui::Label 富可敌国显示;
    ui::Label 良田十亩显示;
    ui::Label 良田百亩显示;
    ui::Label 良田千亩显示;
    ui::Label 良田万亩显示;
    ui::Label 打通商路显示;
    ui::Label 熟悉商路显示;
    ui::Label 轻车熟路显示;
    ui::Label 资深商贾显示;
    ui::Label 立业之地显示;
    ui::Label 一方霸主显示;
    ui::Label 逐鹿天下显示;
    ui::Label 半壁江山显示;
    ui::Label 一统天下显示;
    ui::Label 万世基业显示;

    // The reference is good only until 成就列表 is assigned again, so use it at once and do not keep
    // it.
    static 成就属性& record() { return Instance->成就列表.front(); }

    void 初始化数据();
    void 控制成就界面显示();
    /// The monthly test.
    static void 刷新成就状态();

private:
    void 刷新成就显示();
};
