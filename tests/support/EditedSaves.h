#pragma once

// Saves edited as a player might, written with the right version and checksum.

#include "support/GameTest.h"

#include "Core/CunDangManager.h"
#include "Core/SaveManager.h"
#include "platform/Storage.h"

#include <functional>
#include <string>
#include <vector>

using SaveEdit = std::function<void(SaveManager&)>;

/// Each edit of `sound`, written to slot 1 of a fresh launch and chosen on the load panel: each must be
/// refused whole, with the damaged-save toast, no game loaded and the file left as it was written.
inline void expectEachRefused(TestPlayer& player, const SaveManager& sound,
                              const std::vector<SaveEdit>& edits) {
    player.relaunch();
    player.tap("继续游戏");
    for (std::size_t edit = 0; edit < edits.size(); ++edit) {
        SaveManager record = sound;
        edits[edit](record);
        const std::string bytes = record.toBytes();
        ASSERT_TRUE(platform::storage::replace(CunDangManager::pathOf(1), bytes));
        player.tap("存档1");
        EXPECT_THAT(player.toasts(), ElementsAre("该存档已损坏，无法读取！")) << "edit " << edit;
        EXPECT_THAT(cities(), IsEmpty()) << "edit " << edit;
        EXPECT_EQ(platform::storage::read(CunDangManager::pathOf(1)), bytes) << "edit " << edit;
    }
}
