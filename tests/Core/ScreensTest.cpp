/*
 * Drives the screens as a player would, tapping captions and sliders, then compares the texts,
 * toasts and sound settings that result. Where a test needs a certain state, it writes the game's
 * fields inside run() and reads the screen afterwards.
 */
#include "support/GameTest.h"

#include "BuildSettings.h"
#include "Core/GameUIManager.h"
#include "Core/TiShiManager.h"
#include "Household/JiaZuManager.h"

namespace {

using Screens = GameTest;

TEST_F(Screens, TheStartScreenLeadsToTheGroupsAndOutOfTheGame) {
    EXPECT_THAT(screen(), HasSubstr(join("版本号:", settings::kVersion, "\r\n测试版")));
    tap("玩家群");
    tap("加群");
    EXPECT_THAT(toasts(), ElementsAre("请选择欲加入的官方群！"));
    choose("官方三群");
    tap("加群");
    EXPECT_THAT(phone().application.openedUrls, ElementsAre(settings::kGroupLinks[2]));

    EXPECT_FALSE(canTap("退出"));
    back();
    tap("退出");
    EXPECT_TRUE(phone().application.hasQuit);
}

TEST_F(Screens, ATapThatMissesLeavesNoToastForTheNextOne) {
    startGame();
    tap("设置");
    tap("保存游戏");
    EXPECT_THAT(toasts(), ElementsAre("存档保存成功！"));
    // The first save's toast has been read by now; the ElementsAre below would fail if it, or
    // anything from the throwing tap, were still listed.
    EXPECT_ANY_THROW(tap("没有这个按钮"));
    tap("保存游戏");
    EXPECT_THAT(toasts(), ElementsAre("存档保存成功！"));
    back();
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Screens, MusicFollowsTheScreenAndTheSlidersSetTheirOwnVolumes) {
    startGame();
    for (const auto& [draw, piece] : {std::pair{0, "main"}, std::pair{1, "leisure"}}) {
        tap("势力");
        EXPECT_EQ(phone().audio.music, "faction");
        // The draw is scripted after the faction screen has opened, so that back() consumes it: 0
        // brings "main", 1 brings "leisure".
        draws.next(0, 1, {static_cast<double>(draw)});
        back();
        EXPECT_EQ(phone().audio.music, piece);
    }

    tap("设置");
    phone().stage.slide(GameUIManager::Instance->主音乐音量滑动条, 0.25F);
    phone().stage.slide(GameUIManager::Instance->主音效音量滑动条, 0.5F);
    EXPECT_EQ(phone().audio.musicVolume, 0.25F);
    EXPECT_EQ(phone().audio.effectsVolume, 0.5F);
}

TEST_F(Screens, ValuesAreCappedBeforeTheyAreShown) {
    startGame();
    run([] {
        // One above the cap of 9,999,999,999,999,999. The mood of -5 shows that a value below zero
        // is displayed as it stands.
        player().钱 = household().我的家族_铁 = 10'000'000'000'000'000;
        player().健康值 = player().统治权 = 150;
        player().心情值 = -5;
    });
    EXPECT_THAT(screen(),
                AllOf(HasSubstr("钱:9999999999999999铢"), HasSubstr("健康值:100"), HasSubstr("心情值:-5")));
    EXPECT_EQ(household().我的家族_铁, 9'999'999'999'999'999);
    EXPECT_EQ(player().统治权, 100);
}

TEST_F(Screens, TheLocationFollowsAnyMove) {
    startGame();
    run([] { player().我的位置 = 1096; });
    EXPECT_THAT(screen(), HasSubstr("位置:牂牁"));
}

TEST_F(Screens, ADialogRunsItsActionOnceAndOnlyWhenConfirmed) {
    int runs = 0;
    // Counts in runs how often the confirmed action is executed; both the cancel button and back()
    // must leave it at 0.
    const auto ask = [&] { run([&] { TiShiManager::打开提示("确定吗？", [&] { ++runs; }); }); };
    ask();
    tap("取消");
    ask();
    back();
    EXPECT_EQ(runs, 0);

    ask();
    EXPECT_FALSE(canTap("新的游戏"));
    tap("确定");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(canTap("新的游戏"));
}

TEST_F(Screens, ToastsShowTogetherForTwoSeconds) {
    run([] {
        GameUIManager::弹出提示("一");
        GameUIManager::弹出提示("二");
    });
    // Both toasts are still up after 1999 ms and both gone one millisecond later, so they run side
    // by side instead of queueing.
    wait(1999ms);
    EXPECT_THAT(phone().stage.toastLayer.children(), SizeIs(2));
    wait(1ms);
    EXPECT_THAT(phone().stage.toastLayer.children(), IsEmpty());
}

} // namespace
