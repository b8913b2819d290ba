/*
 * Checks when advertisements appear, when they pay, and what happens if a service fails. The
 * phone's local services can be given a fault, a place or an order of events, and a relaunch
 * applies such settings from the start of the launch. Videos are requested through the money
 * supply, whose fixed draw makes a missing or double payment visible in the player's money.
 * Banners, interstitials and the question of consent are recognised by the buttons they put on
 * screen.
 */
#include "support/GameTest.h"

#include "AdsScrpit/MainScenes.h"
#include "AdsScrpit/bannerScenes.h"
#include "Career/ShiShiManager.h"
#include "Core/GameUIManager.h"
#include "Services/RewardManager.h"

namespace {

using platform::AdMediation;
using platform::local::AdFault;

class AdsTest : public GameTest {
protected:
    void askForVideo() {
        run([] {
            // Outside a game no supplies are left to pay.
            RewardManager::Instance->剩余主动弹出广告次数 = 1;
            RewardManager::SetID(Reward::MoneySupply);
        });
    }
    // The draw is fixed at 1500 and the purse is emptied first, so a second payment within the ten
    // seconds would show as 3000.
    void expectOnePayment() {
        player().钱 = 0;
        draws.always(1300, 1700, 1500);
        askForVideo();
        watchVideo();
        wait(10s);
        EXPECT_EQ(player().钱, 1500);
    }
    void returnToStart() {
        tap("设置");
        tapAndConfirm("返回主界面");
    }
    bool isInterstitialPlaying() { return canTap("关闭广告"); }
    Texts& debugLines() { return phone().application.debugLines; }
};

TEST_F(AdsTest, TheBannerStaysAwayFromItsClosingUntilTheNextLaunch) {
    EXPECT_EQ(phone().timers.untilNext(), std::nullopt) << "a still banner costs no frames";
    // A banner hidden by the game comes back on request. One closed by the player does not, even
    // after a video has been watched.
    run(&bannerScenes::hideBannerAd);
    EXPECT_FALSE(canTap("关闭横幅"));
    run(&bannerScenes::reshowBannerAd);
    tap("关闭横幅");

    expectOnePayment();
    run(&bannerScenes::reshowBannerAd);
    EXPECT_FALSE(canTap("关闭横幅"));
    relaunch();
    EXPECT_TRUE(canTap("关闭横幅"));
}

TEST_F(AdsTest, EachVideoPaysOnceInEitherOrderOfItsEvents) {
    // Both orders run twice in a row, so anything left over from one video would spoil the payment
    // of the next.
    for (const bool closesFirst : {false, false, true, true}) {
        phone().mediation.closesBeforeReward = closesFirst;
        expectOnePayment();
    }
    // An abandoned video must leave no claim behind, or the next one would pay twice.
    askForVideo();
    skipVideo();
    expectOnePayment();
    EXPECT_THAT(debugLines(), IsEmpty()) << "the second service was never needed";
}

TEST_F(AdsTest, TheGameStandsStillBeneathAVideo) {
    startGame();
    run([] { GameUIManager::弹出提示("稍候"); });
    // The pointer keeps the node alive after it has left the stage, so that its parent can still
    // be asked for.
    const ui::NodePtr toast = phone().stage.toastLayer.children().back();
    askForVideo();
    EXPECT_FALSE(canTap("设置"));
    EXPECT_FALSE(canTap("关闭横幅"));
    watchVideo();
    EXPECT_EQ(today(), "公元201年9月1日");
    EXPECT_NE(toast->parent(), nullptr);

    // A second is a day, so two seconds lead from the 1st to the 3rd. The toast goes in the same
    // time, since it did not age beneath the video.
    wait(2s);
    EXPECT_EQ(today(), "公元201年9月3日");
    EXPECT_EQ(toast->parent(), nullptr);
}

TEST_F(AdsTest, TheSecondServiceStepsInWhenNoVideoIsReady) {
    // Only the first service fails here; the second keeps working and plays the videos.
    relaunch([](Phone& fresh) { fresh.mediation.fault = AdFault::NothingToLoad; });
    EXPECT_FALSE(canTap("关闭横幅"));
    askForVideo();
    skipVideo();
    EXPECT_EQ(player().钱, 0);
    EXPECT_THAT(debugLines(), IsEmpty());

    expectOnePayment();
    expectOnePayment();
    // The two paid videos leave a line each, while the skipped one left none.
    EXPECT_THAT(debugLines(), SizeIs(2));
}

TEST_F(AdsTest, FailuresReachTheDebugLogButNeverThePlayer) {
    const std::string unit(settings::kVideoUnit);
    // With both services empty, the launch itself already logs one failure to load, before
    // anything is asked for.
    relaunch([](Phone& fresh) { fresh.mediation.fault = fresh.videoAds.fault = AdFault::NothingToLoad; });
    EXPECT_THAT(debugLines(),
                ElementsAre("Error loading Ad Unit " + unit + ": NothingToLoad - no video is on offer"));

    for (const AdFault fault : {AdFault::NothingToLoad, AdFault::PlaybackFails}) {
        relaunch([fault](Phone& fresh) { fresh.mediation.fault = fresh.videoAds.fault = fault; });
        const std::string before = screen();
        // Asked twice, so that a failed request is also followed by another.
        askForVideo();
        askForVideo();
        wait(10s);
        EXPECT_EQ(screen(), before);
        EXPECT_THAT(toasts(), IsEmpty());
        EXPECT_EQ(player().钱, 0);
        EXPECT_THAT(debugLines(), Contains(StartsWith("Error showing Ad Unit " + unit + ": ")));
    }
}

TEST_F(AdsTest, InterstitialsMarkDatesDeathAndLeaving) {
    startGame();
    // Both year and day count: the 20th shows one in 208 and 300, but not in 209, and neither does
    // the 21st of 208.
    for (const auto& [year, day, shown] :
         {std::tuple{208, 20, true}, {208, 21, false}, {209, 20, false}, {300, 20, true}}) {
        TimeManager::Instance->年 = year;
        dawn(1, day);
        EXPECT_EQ(isInterstitialPlaying(), shown) << today();
        dismissNotices();
    }

    returnToStart();
    EXPECT_TRUE(isInterstitialPlaying());
    wait(3s);
    load();
    run(&ShiShiManager::打开死亡界面);
    EXPECT_TRUE(isInterstitialPlaying());
}

TEST_F(AdsTest, AnInterstitialThatIsNotReadyServesTheNextOccasion) {
    relaunch([](Phone& fresh) { fresh.mediation.fault = AdFault::NothingToLoad; });
    // The fault is lifted after the launch has failed to load. The first return to the start
    // screen therefore has nothing to show, and the second has.
    phone().mediation.fault = AdFault::None;
    startGame();
    returnToStart();
    wait(1s);
    EXPECT_FALSE(isInterstitialPlaying());
    load();
    returnToStart();
    EXPECT_TRUE(isInterstitialPlaying());
}

TEST_F(AdsTest, ConsentIsAskedInsideTheEuUntilItIsDecided) {
    EXPECT_FALSE(canTap("同意"));
    relaunch([](Phone& fresh) { fresh.mediation.location = AdMediation::Location::InsideEu; });
    tap("不同意");
    EXPECT_EQ(phone().mediation.consent(), AdMediation::Consent::Refused);

    const MainScenes* first = MainScenes::instance;
    // A second start-up neither asks again after the refusal nor takes the place of the first
    // instance.
    run([] { const MainScenes secondStartUp; });
    wait(1s);
    EXPECT_FALSE(canTap("同意"));
    EXPECT_EQ(MainScenes::instance, first);
}

} // namespace
