#pragma once

#include "platform/Checked.h"
#include "platform/Component.h"

/// What a video can pay for.
enum class Reward {
    None,
    Revival,
    Healing,
    LuckyBox,
    Ransom,
    DoubleRollCall,
    MoneySupply,
    GrainSupply,
    NewYearSupply,
    CaravanTrip,
    SkipJourney,
    Muster,
    Scouting,
    Authority,
    DoubleSpeed,
    CityName,
    Defection,
    StateName,
};

/// The gate between a watched video and what it pays for.
class RewardManager : public platform::Component<RewardManager> {
public:
    /// What the video that was asked for last pays.
    Reward 奖励ID = Reward::None;
    /// The supply videos offered in a game: each one watched takes one away.
    static constexpr int kSuppliesPerGame = 70;
    static constexpr auto isSuppliesLeft = platform::within<0, kSuppliesPerGame>;
    int 剩余主动弹出广告次数 = 0;

    void 初始化数据();

    /// Plays a video. The caller makes its checks first: the reward repeats none of them, and a video that
    /// is skipped or cannot be shown goes without a word.
    static void SetID(Reward reward);
    /// For the ad scripts, once for each completed video.
    void SendReward();

    /// Offers supplies on three days of the year.
    void 判断广告弹出() const;

private:
    static void 播放广告();

    void supplyMoney();
    void supplyGrain();
    void supplyMoneyAndGrain();
};
