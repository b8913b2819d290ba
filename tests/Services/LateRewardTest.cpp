#include "support/EditedSaves.h"

#include "Career/ShiShiManager.h"
#include "Career/SuiJiShiJianManager.h"
#include "City/BattleCityManager.h"
#include "City/XingDongManager.h"
#include "Core/GameUIManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/QianDaoManager.h"
#include "Services/RewardManager.h"

namespace {

using testing::AnyOf;
using testing::Each;
using Steps = std::function<void(TestPlayer&)>;

/// A video asked for in one game, whose reward the service confirms late or twice.
struct LateReward {
    const char* name;
    /// What the video asked for pays, and what the game waits for until it is delivered.
    Reward reward;
    Character character;
    /// The game that is loaded before the late reward: by default this one, saved after `prepare`.
    std::optional<Character> loaded;
    /// Makes the request possible, before the game is saved for the load.
    Steps prepare;
    /// What the loaded game has changed in what the request checked.
    SaveEdit change;
    /// From the main screen to the playing video.
    Steps ask;
    /// What a payment would change.
    std::function<std::string()> watched;
};

constexpr int kEnemyCity = 1078;
constexpr int kRenamedCity = 1002; // 河内
constexpr int kJourneysEnd = 1003; // 河东
constexpr const char* kRollCallDay = "Mon, 01 Jan 2024 12:00:00 GMT";

void noChange(SaveManager& /*record*/) {}

void dieOfIllness(TestPlayer& me) {
    player().健康值 = 0;
    me.passDays(1);
    me.dismissNotices();
}

/// Each of the three offers, accepted with the last one left, loaded where none is.
LateReward supplies(const char* name, Reward reward, int month, int day) {
    return {name,
            reward,
            kCommoner,
            {},
            [](TestPlayer&) { RewardManager::Instance->剩余主动弹出广告次数 = 1; },
            [](SaveManager& record) { record.剩余主动弹出广告次数 = 0; },
            [month, day](TestPlayer& me) {
                me.dawn(month, day);
                me.tap("观看领取");
            },
            [] {
                return join(RewardManager::Instance->剩余主动弹出广告次数, " ", player().钱, " ",
                            household().我的家族_粮食);
            }};
}

/// Asks from the request screen of a siege of the city next door.
Steps askAtTheSiege(const char* offer) {
    return [offer](TestPlayer& me) {
        城池属性& target = *findCity(kEnemyCity);
        target.城池名称 = "敌城";
        ShiLiData::setRelation(kOwnFactionId, target.归属势力, ShiLiData::kWarRelation);
        me.tap("城池");
        me.tap("敌城");
        me.tap("攻城");
        me.tapAndConfirm(offer);
    };
}

const LateReward kRewards[]{
    {"revival",
     Reward::Revival,
     kCommoner,
     {},
     [](TestPlayer&) { player().健康值 = 70; },
     noChange,
     [](TestPlayer& me) {
         dieOfIllness(me);
         me.tap("复活");
     },
     [] { return join(player().健康值, " ", player().心情值, " ", player().我的位置); }},
    {"healing",
     Reward::Healing,
     kCommoner,
     {},
     [](TestPlayer&) { player().健康值 = 10; },
     [](SaveManager& record) { record.健康值 = 61; },
     [](TestPlayer& me) {
         me.tap("百业");
         me.tap("医馆");
         me.tap("义诊");
     },
     [] { return join(player().健康值); }},
    {"lucky box",
     Reward::LuckyBox,
     kCommoner,
     {},
     [](TestPlayer&) { ShopManager::Instance->免费抽奖次数 = 1; },
     [](SaveManager& record) { record.免费抽奖次数 = 0; },
     [](TestPlayer& me) {
         me.tap("集市");
         me.tapAndConfirm("免费抽取");
     },
     [] { return join(ShopManager::Instance->免费抽奖次数); }},
    {"ransom",
     Reward::Ransom,
     kCommoner,
     {},
     [](TestPlayer&) {
         MaoYiManager& trade = *MaoYiManager::Instance;
         trade.我的商队列表.push_back(
             {trade.商队序号基数++, 100'000, 30, 20, TradeRoute::None, 5, CaravanStatus::Held});
     },
     [](SaveManager& record) {
         贸易商队属性& caravan = record.我的商队列表.back();
         caravan.状态 = CaravanStatus::Standby;
         caravan.到达时间 = 0;
     },
     [](TestPlayer& me) {
         me.tap("贸易");
         me.tap("我的商队");
         me.tap("1");
         me.tapAndConfirm("免费救出");
     },
     [] { return join(static_cast<int>(MaoYiManager::Instance->我的商队列表.back().状态)); }},
    {"double roll-call",
     Reward::DoubleRollCall,
     kCommoner,
     {},
     [](TestPlayer& me) {
         me.phone().http.answer = platform::Http::Headers{{"date", kRollCallDay}};
     },
     [](SaveManager& record) { record.上次点卯时间 = platform::localDateOf(kRollCallDay).value(); },
     [](TestPlayer& me) {
         me.tap("点卯");
         me.tap("点卯");
         me.tap("双倍奖励");
     },
     [] { return join(player().钱, " ", QianDaoManager::Instance->点卯次数); }},
    supplies("money supply", Reward::MoneySupply, 5, 15),
    supplies("grain supply", Reward::GrainSupply, 9, 15),
    supplies("new year's supply", Reward::NewYearSupply, 1, 1),
    {"caravan trip",
     Reward::CaravanTrip,
     kCommoner,
     {},
     [](TestPlayer&) { MaoYiManager::Instance->贸易获批出行次数 = 0; },
     [](SaveManager& record) { record.贸易获批出行次数 = 1; },
     [](TestPlayer& me) {
         me.tap("贸易");
         me.tap("我的商队");
         me.tapAndConfirm("增加次数");
     },
     [] { return join(MaoYiManager::Instance->贸易获批出行次数); }},
    {"journey",
     Reward::SkipJourney,
     kCommoner,
     {},
     [](TestPlayer&) {},
     noChange,
     [](TestPlayer& me) {
         findCity(kJourneysEnd)->归属势力 = player().势力序号;
         me.tap("城池");
         me.tap("河东");
         me.tapAndConfirm("前往");
         me.tapAndConfirm("立刻到达");
     },
     [] {
         return join(player().我的位置, " ", XingDongManager::Instance->行动次数, " ",
                     XingDongManager::Instance->到达时间倒计时);
     }},
    {"muster",
     Reward::Muster,
     kFounder,
     {},
     [](TestPlayer&) {},
     noChange,
     askAtTheSiege("免费调集"),
     // A second muster would ask whether to leave the first.
     [] {
         return join(BattleCityManager::Instance->调集兵将界面.isShown() ? "shown " : "hidden ",
                     std::ssize(GameUIManager::Instance->系统画布.children()));
     }},
    {"scouting",
     Reward::Scouting,
     kFounder,
     {},
     [](TestPlayer&) {},
     noChange,
     askAtTheSiege("刺探军情"),
     [] { return join(std::ssize(GameUIManager::Instance->系统画布.children())); }},
    {"authority", Reward::Authority, kFounder, kCommoner, [](TestPlayer&) {}, noChange,
     [](TestPlayer& me) {
         player().统治权 = 60;
         me.run(&SuiJiShiJianManager::事件13_补充统治权);
         me.tap("观看获取");
     },
     [] { return join(player().统治权); }},
    {"double speed",
     Reward::DoubleSpeed,
     kCommoner,
     {},
     [](TestPlayer&) {},
     [](SaveManager& record) { record.是否拥有倍速 = true; },
     [](TestPlayer& me) {
         me.tap("设置");
         me.tapAndConfirm("获取倍速");
     },
     [] { return std::string(TimeManager::Instance->是否拥有倍速 ? "yes" : "no"); }},
    {"city name",
     Reward::CityName,
     kFounder,
     {},
     [](TestPlayer&) {},
     noChange,
     [](TestPlayer& me) {
         findCity(kRenamedCity)->归属势力 = kOwnFactionId;
         me.tap("城池");
         me.tap("河内");
         me.tap("更名");
         me.type("怀州");
         me.tapAndConfirm("免费更名");
     },
     [] { return findCity(kRenamedCity)->城池名称; }},
    // The loaded game's player has since become a lord.
    {"defection", Reward::Defection, kOfficial, kFounder, [](TestPlayer&) {}, noChange,
     [](TestPlayer& me) {
         me.tap("角色");
         me.choose("刘璋");
         me.tapAndConfirm("投奔");
     },
     [] {
         return join(player().势力序号, " ", player().我的位置, " ", static_cast<int>(player().身份体系));
     }},
    {"state name",
     Reward::StateName,
     kFounder,
     {},
     [](TestPlayer&) {},
     noChange,
     [](TestPlayer& me) {
         player().身份体系 = Identity::Emperor;
         me.tap("势力");
         me.tap("内政");
         me.tap("国号");
         me.type("大楚");
         me.tapAndConfirm("更改国号");
     },
     [] { return playerFaction()->势力名称; }},
};

constexpr int kLoadedSlot = 2;

/// A case's name, as a test's name may hold it.
template <class Case>
std::string nameOf(const testing::TestParamInfo<Case>& each) {
    std::string name = each.param.name;
    std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
    return name;
}

const LateReward& kind(std::string_view name) {
    return *std::ranges::find(kRewards, name, &LateReward::name);
}

class LateRewards : public GameTest, public testing::WithParamInterface<LateReward> {
protected:
    LateRewards() {
        // Eight hours ahead of GMT, as the roll-call's day is read.
        setenv("TZ", "CST-8", 1);
    }

    /// Plays the request's game up to its video, with the game to load waiting in its slot.
    void playUpToTheVideo() {
        const LateReward& reward = GetParam();
        startGame(reward.loaded.value_or(reward.character));
        reward.prepare(*this);
        SaveManager record = CunDangManager::创建存档();
        reward.change(record);
        ASSERT_TRUE(platform::storage::replace(CunDangManager::pathOf(kLoadedSlot), record.toBytes()));
        if (reward.loaded) {
            // The same service on the same phone: a launch does not change when it confirms.
            relaunch(
                [late = phone().mediation.confirmsLate](Phone& next) { next.mediation.confirmsLate = late; });
            startGame(reward.character);
            reward.prepare(*this);
        }
        reward.ask(*this);
        ASSERT_EQ(RewardManager::Instance->奖励ID, reward.reward) << "the video asked for";
    }

    /// As the service would, once the player has gone on, while the game waits for `pending`.
    void confirmAgain(Reward pending) {
        ASSERT_EQ(RewardManager::Instance->奖励ID, pending) << "what waits for the confirmation";
        const std::string before = GetParam().watched();
        run([this] { phone().mediation.confirmReward(); });
        EXPECT_EQ(GetParam().watched(), before);
        const auto success = AnyOf(HasSubstr("成功"), HasSubstr("观看完毕"), HasSubstr("获得"));
        EXPECT_THAT(toasts(), Each(Not(success)));
        EXPECT_THAT(prompts(), Each(Not(success)));
    }

    /// Leaves by whatever way out the screen offers, to the start screen.
    void leaveTheGame() {
        if (canTap("放弃"))
            return tapAndConfirm("放弃");
        if (canTap("原路返回"))
            tapAndConfirm("原路返回");
        for (const char* closer : {"普通点卯", "罢了"})
            if (canTap(closer))
                tap(closer);
        backToTheMainScreen();
        tap("设置");
        tapAndConfirm("返回主界面");
    }

    /// Confirms whatever a way out asks.
    void backToTheMainScreen() {
        while (back())
            if (!question().empty())
                tap("确定");
    }

    void expectSavedGameToLoad(int slot) {
        backToTheMainScreen();
        dismissNotices();
        save();
        relaunch();
        load(slot);
        EXPECT_THAT(toasts(), Contains("存档读取成功！"));
    }
};

TEST_P(LateRewards, PayNothingInTheGameLoadedSince) {
    phone().mediation.confirmsLate = true;
    playUpToTheVideo();
    watchVideo();
    leaveTheGame();
    dismissNotices();
    load(kLoadedSlot);
    dismissNotices();
    confirmAgain(GetParam().reward);
    expectSavedGameToLoad(kLoadedSlot);
}

TEST_P(LateRewards, PayOnceWhenConfirmedTwice) {
    playUpToTheVideo();
    const std::string before = GetParam().watched();
    watchVideo();
    wait(1s);
    EXPECT_NE(GetParam().watched(), before) << "the first confirmation pays";
    confirmAgain(Reward::None);
    expectSavedGameToLoad(1);
}

/// A service that confirms every video late, once the player has gone on.
class LateConfirmations : public GameTest {
protected:
    LateConfirmations() { phone().mediation.confirmsLate = true; }

    /// From the start screen to the request's video, which closes without its reward.
    void watchUnpaid(const LateReward& reward) {
        startGame(reward.character);
        reward.prepare(*this);
        reward.ask(*this);
        watchVideo();
    }

    /// While the game waits for `pending`.
    void confirm(Reward pending) {
        ASSERT_EQ(RewardManager::Instance->奖励ID, pending) << "what waits for the confirmation";
        run([this] { phone().mediation.confirmReward(); });
    }
};

TEST_F(LateConfirmations, PayOnceWhileTheRequestStands) {
    watchUnpaid(kind("healing"));
    EXPECT_EQ(player().健康值, 10);
    backOut();
    confirm(Reward::Healing);
    // The 10 left and the treatment's 50.
    EXPECT_EQ(player().健康值, 60);
    EXPECT_THAT(toasts(), ElementsAre("观看完毕，健康值+50！"));
    confirm(Reward::None);
    EXPECT_EQ(player().健康值, 60);
    EXPECT_THAT(toasts(), IsEmpty());
}

/// A request asked again while its first video waits for the reward: the confirmation that comes under the
/// second prompt pays the first video, and the prompt's 确定 then plays no video whose reward would be
/// refused.
struct AskedAgain {
    const char* name;
    /// The request whose video waits.
    const char* waiting;
    /// What asks again, up to the prompt.
    const char* again;
};

constexpr std::array<AskedAgain, 5> kAskedAgain{{
    {"double speed", "double speed", "获取倍速"},
    {"ransom", "ransom", "免费救出"},
    {"defection", "defection", "投奔"},
    // A free muster ends the request that both of the siege's videos need.
    {"scouting", "muster", "刺探军情"},
    {"muster", "muster", "免费调集"},
}};

class SecondPrompts : public LateConfirmations, public testing::WithParamInterface<AskedAgain> {};

TEST_P(SecondPrompts, PlayNoVideoOnceTheFirstHasPaid) {
    const LateReward& waiting = kind(GetParam().waiting);
    watchUnpaid(waiting);
    const std::string unpaid = waiting.watched();
    tap(GetParam().again);
    ASSERT_THAT(question(), Not(IsEmpty()));
    confirm(waiting.reward);
    tap("确定");
    EXPECT_FALSE(canTap("放弃奖励")) << "a video plays";
    EXPECT_NE(waiting.watched(), unpaid) << "the confirmation pays";
}

INSTANTIATE_TEST_SUITE_P(EachRequest, SecondPrompts, testing::ValuesIn(kAskedAgain), nameOf<AskedAgain>);

/// The player has paid for the muster while the free one's video waited: its reward neither opens the muster
/// again nor asks to leave the one that was paid for.
TEST_F(LateConfirmations, AFreeMusterIsNotPaidOverOnePaidFor) {
    watchUnpaid(kind("muster"));
    playerFaction()->钱 = 1'000'000;
    tapAndConfirm("调集兵将");
    // Less the fee of 800,000.
    EXPECT_EQ(playerFaction()->钱, 200'000);
    confirm(Reward::Muster);
    EXPECT_THAT(question(), IsEmpty()) << "as if to leave the muster";
    EXPECT_TRUE(canTap("从各城调兵"));
    EXPECT_EQ(playerFaction()->钱, 200'000);
}

/// The two cards that wait for their video pay it only while they wait: a confirmation that comes once the
/// card has been answered otherwise neither pays nor closes the card that is open by then.
class CardsAnsweredOtherwise : public GameTest {
protected:
    void SetUp() override {
        phone().mediation.confirmsLate = true;
        phone().http.answer = platform::Http::Headers{{"date", kRollCallDay}};
        startGame(kFounder);
        player().统治权 = 60;
    }

    /// Confirms the video while the supplies of May are on offer, which must stay on offer.
    void confirmUnderTheNextCard() {
        dawn(5, 15);
        run([this] { phone().mediation.confirmReward(); });
        EXPECT_THAT(toasts(), IsEmpty());
        EXPECT_TRUE(canTap("观看领取"));
    }
};

TEST_F(CardsAnsweredOtherwise, AuthorityIsNotRestoredOnceTheCardIsDeclined) {
    run(&SuiJiShiJianManager::事件13_补充统治权);
    tap("观看获取");
    watchVideo();
    tap("罢了");
    confirmUnderTheNextCard();
    EXPECT_EQ(player().统治权, 60);
}

TEST_F(CardsAnsweredOtherwise, TheRollCallIsNotPaidTwiceOnceAnsweredPlainly) {
    tap("点卯");
    tap("点卯");
    tap("双倍奖励");
    watchVideo();
    tap("普通点卯");
    EXPECT_THAT(toasts(), ElementsAre("点卯成功！"));
    const Amount paidOnce = player().钱;
    back();
    confirmUnderTheNextCard();
    EXPECT_EQ(player().钱, paidOnce);
}

INSTANTIATE_TEST_SUITE_P(EachKind, LateRewards, testing::ValuesIn(kRewards), nameOf<LateReward>);

} // namespace
