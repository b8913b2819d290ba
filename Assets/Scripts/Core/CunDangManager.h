#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

#include <array>

struct SaveManager;

/// The four save slots.
class CunDangManager : public platform::Component<CunDangManager> {
public:
    static constexpr int kSlotCount = 4;
    static constexpr std::string_view 存档前缀 = "sv_";

    /// A label for each slot, the first for slot 1.
    using SlotLabels = std::array<ui::Label, kSlotCount>;

    ui::Panel 存档界面;
    SlotLabels 读档_存档;
    SlotLabels 写档_存档;
    bool 首次加群 = false;
    bool 是否开启自动存档 = false;
    /// The slot that every save and the deletion act on; 0 before the first save or load.
    int 操作档号 = 0;

    void 初始化数据();
    void 设置档号(int slot) { 操作档号 = slot; }

    static SaveManager 创建存档();
    void 保存手动存档(int slot);
    void 游戏中存档();
    void 游戏中自动存档();
    void 读取存档(int slot);
    /// False when the file is still there.
    [[nodiscard]] bool 删除存档() const;

    static std::string pathOf(int slot);
    static bool 存档文件是否存在(int slot);
    void 刷新全部存档状态();

private:
    static void 设置游戏数据(SaveManager record);
    static void 刷新存档状态(ui::Label& label, int slot);
    bool write();

    /// A failing auto-save says so once, not every day.
    bool autoSaveFailureTold_ = false;
};
