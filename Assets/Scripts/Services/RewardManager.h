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
    /// What the video that was asked for last pays, until it has been delivered.
    Reward 奖励ID = Reward::None;
    /// The supply videos offered in a game: each one watched takes one away.
    static constexpr int kSuppliesPerGame = 70;
    static constexpr auto isSuppliesLeft = platform::within<0, kSuppliesPerGame>;
    int 剩余主动弹出广告次数 = 0;

    void 初始化数据();

    /// Plays a video. The caller makes its checks first, and the reward makes them again when it is paid. A
    /// video that is skipped or cannot be shown goes without a word.
    static void SetID(Reward reward);
    /// For the ad scripts, once for each completed video. Only the first delivery of a request pays.
    void SendReward();

    /// Offers supplies on three days of the year.
    void 判断广告弹出() const;

private:
    static void 播放广告();

    bool hasSupplies() const;
    /// Uses up one supply video; false when none is left.
    bool takeSupply();

    void supplyMoney();
    void supplyGrain();
    void supplyMoneyAndGrain();
};
