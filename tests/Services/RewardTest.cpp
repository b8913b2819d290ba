/*
 * Plays the rewarded-video offers and the event cards as a player would: a test sets the day or
 * calls a manager through run(), taps captions, and reads toasts and balances. Random amounts come
 * from scripted draws, so the expected sums are exact. The count of remaining offers lives in a
 * global instance and is shared by the offer days.
 */
#include "support/GameTest.h"

#include "Career/SuiJiShiJianManager.h"
#include "Core/GameUIManager.h"
#include "Household/JiaZuManager.h"
#include "Services/RewardManager.h"

namespace {

class RewardTest : public GameTest {
protected:
    RewardTest() { startGame(); }

    static int& suppliesLeft() { return RewardManager::Instance->剩余主动弹出广告次数; }
};

TEST_F(RewardTest, ThreeDaysOfTheYearOfferSupplies) {
    struct Offer {
        int month;
        int day;
        const char* title;
        Amount money;
        Amount grain;
        const char* toast;
    };
    const Offer offers[]{
        {9, 15, "九月补给物资", 0, 700, "观看完毕，家族粮食+700斤！"},
        {1, 1, "新年补给物资", 430, 850, "观看完毕，钱+430铢，家族粮食+850斤！"},
        {5, 15, "四月补给物资", 1300, 0, "观看完毕，钱+1300铢！"},
    };
    // The lower and upper bound of a draw, then its scripted result: a draw from 550 to 700 gives
    // 700.
    draws.always(550, 700, 700);
    draws.always(600, 850, 850);
    draws.always(430, 650, 430);
    draws.always(1300, 1700, 1300);
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.title);
        dawn(offer.month, offer.day);
        EXPECT_TRUE(sees(offer.title));
        // Both start at 100, so an offer without money or without grain shows as a balance that
        // stays at 100.
        player().钱 = household().我的家族_粮食 = 100;
        tap("观看领取");
        watchVideo();
        EXPECT_THAT(toasts(), ElementsAre(offer.toast));
        EXPECT_EQ(player().钱, 100 + offer.money);
        EXPECT_EQ(household().我的家族_粮食, 100 + offer.grain);
    }
    EXPECT_EQ(suppliesLeft(), 67);

    dawn(4, 15);
    EXPECT_FALSE(canTap("观看领取"));
}

TEST_F(RewardTest, TheNewYearsGrainIsDrawnBeforeItsMoney) {
    run([] { RewardManager::SetID(Reward::NewYearSupply); });
    // The draws are used in this order: 640 for the grain, then 610 for the money, although the
    // toast names the money first.
    draws.next({{600, 850, 640}, {430, 650, 610}});
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("观看完毕，钱+610铢，家族粮食+640斤！"));
}

TEST_F(RewardTest, OnlyAWatchedVideoUsesUpAnOffer) {
    // With one offer left, a deduction for declining or skipping would leave none for the watched
    // video.
    suppliesLeft() = 1;
    dawn(9, 15);
    tap("放弃领取");
    dawn(9, 15);
    tap("观看领取");
    skipVideo();
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_FALSE(canTap("观看领取")) << "the card closes as the video starts";
    EXPECT_EQ(suppliesLeft(), 1);

    dawn(9, 15);
    tap("观看领取");
    watchVideo();
    // Another day's offer stays away too, as the days share one count.
    dawn(5, 15);
    EXPECT_FALSE(canTap("观看领取"));
}

TEST_F(RewardTest, AVideoUnlocksDoubleSpeed) {
    tap("设置");
    tap("获取倍速");
    EXPECT_EQ(question(), "您确定要通过观看广告获取倍速权限吗？\r\n【倍速权限仅本存档有效】");
    tap("确定");
    skipVideo();
    EXPECT_FALSE(TimeManager::Instance->是否拥有倍速);

    tapAndConfirm("获取倍速");
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("您获得了倍速权限！请注意，倍速权限仅本存档有效。"));
    tap("获取倍速");
    EXPECT_THAT(toasts(), ElementsAre("您本存档已经拥有倍速权限了！"));
    tap("游戏速度");
    EXPECT_TRUE(sees("2.0x"));
}

using EventCardTest = RewardTest;

TEST_F(EventCardTest, HoldsTheCalendarUntilAnActionClosesIt) {
    int pondered = 0;
    run([&] {
        // The option with an empty caption gets no button.
        SuiJiShiJianManager::触发随机事件(
            "岔路", "前有两条路。",
            {{"", {}}, {"再想想", [&] { ++pondered; }}, {"向左", &SuiJiShiJianManager::关闭随机事件}});
    });
    const auto isButton = [](const ui::Node* node) { return node->kind() == ui::Kind::Button; };
    EXPECT_EQ(std::ranges::count_if(phone().stage.uncovered(), isButton), 3)
        << "two options and the banner's";

    tap("再想想");
    EXPECT_EQ(pondered, 1);
    EXPECT_FALSE(back());
    // Five seconds leave the date alone while the card is open; once it is closed, one second
    // brings the next day.
    wait(5s);
    EXPECT_EQ(today(), "公元201年9月1日");

    tap("向左");
    wait(1s);
    EXPECT_EQ(today(), "公元201年9月2日");
}

TEST_F(EventCardTest, TheCloserTakesTheNewestCardAndNothingElse) {
    run([] {
        SuiJiShiJianManager::触发随机事件("旧事", "", {});
        SuiJiShiJianManager::触发随机事件("新事", "", {});
        // The message opens last, yet the closer passes over it and takes the second card.
        GameUIManager::系统提示("消息");
        SuiJiShiJianManager::关闭随机事件();
    });
    tap("知道了");
    EXPECT_TRUE(sees("旧事"));

    run(&SuiJiShiJianManager::关闭随机事件);
    // No card is left for this call, which must change nothing.
    run(&SuiJiShiJianManager::关闭随机事件);
    EXPECT_TRUE(canTap("设置"));
}

} // namespace
