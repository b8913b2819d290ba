#pragma once

#include "Core/Arithmetic.h"
#include "platform/Checked.h"
#include "platform/Component.h"
#include "platform/Date.h"
#include "platform/Widgets.h"

#include <array>

/// The roll-call, answered once in each real day. The day comes from the network, never from the device.
class QianDaoManager : public platform::Component<QianDaoManager> {
public:
    /// What each roll-call of a cycle pays.
    static constexpr std::array<Amount, 7> kPay{288, 588, 1888, 2888, 3888, 6888, 8888};

    /// The place in the cycle: 0 in a new game, then 1 to 7.
    int 点卯次数 = 0;
    static constexpr auto isPlaceInTheCycle = platform::within<0, kPay.size()>;
    platform::Date 上次点卯时间;

    ui::Panel 点卯界面;
    ui::Label 点卯次数显示;
    ui::Label 点卯状态显示;

    void 初始化数据();
    void 控制点卯界面显示();
    void 点卯() const;
    /// Answers the roll-call for that many times its pay, and closes the card that asked.
    void answer(int multiplier);
    /// What the video of the card pays: the doubled answer, while the card still waits for it.
    void answerDoubled();

    bool hasAnsweredToday() const;
    /// Today's place in the cycle, whether it has been answered or not.
    int todaysPlace() const;

private:
    void 获取时间();
    /// Why the roll-call cannot be answered now, if it cannot.
    std::optional<std::string_view> refusal() const;
    void 奖励发放(int multiplier) const;
    void updateLabels();

    platform::Date today;
};
