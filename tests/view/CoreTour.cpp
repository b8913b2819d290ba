/*
 * Pictures the start screen, the first month of a game and the main screen under extreme values.
 * Each test goes through the real menus in order, since a later picture depends on what earlier
 * steps left behind, such as a save in a slot.
 */
#include "view/Tour.h"

#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"
#include "Core/SaveManager.h"
#include "platform/Serializer.h"
#include "platform/Storage.h"

namespace {

using CoreTour = Tour;

TEST_F(CoreTour, StartScreen) {
    shot("start");
    tap("关于");
    shot("start-about");
    back();
    tap("玩家群");
    tap("加群");
    shotWithToasts("start-groups");
    back();
    // A save left by another version of the game.
    ASSERT_TRUE(platform::storage::replace(CunDangManager::pathOf(1),
                                           platform::detail::sealed(SaveManager::version() + 1, "\1")));
    tap("继续游戏");
    shot("start-load");
    tap("存档1");
    shotWithToasts("start-load-other-version");
}

TEST_F(CoreTour, FirstMonth) {
    tap("新的游戏");
    shot("creation");
    back();
    create(kFounder);
    shot("slots");
    tap("存档1");
    shot("prompt");
    dismissNotices();
    shot("main-first-day");
    dawn(10, 1);
    shot("main");
    tap("势力");
    shot("faction");
    tap("玩法");
    shot("faction-help");
    backOut();
    tap("设置");
    shot("settings");
    tap("返回主界面");
    shot("dialog");
    tap("确定");
    dismissNotices();
    // The first game has filled slot 1 by now, so the slots offered to this second character show
    // it as occupied.
    create(kCommoner);
    shot("slots-occupied");
}

TEST_F(CoreTour, GreatSumsAndLongNames) {
    // The tag opens in the surname and closes in the given name, so only the joined name would
    // form valid markup.
    startGame(
        {.faction = "自立势力", .office = "文官", .surname = "<b>夏侯", .givenName = "长生不老万寿无疆</b>"});
    run([] { player().钱 = playerFaction()->钱 = playerFaction()->战刀 = 9'999'999'999'999'999; });
    shot("main-extreme");
    tap("势力");
    shot("faction-extreme");
}

} // namespace
