/*
 * Writes the game to numbered slots and reads it back. SAVED_FIELDS lists the saved fields once,
 * and both directions expand it with their own macro, so capture and restore cover the same
 * fields. Writing goes to the slot in 操作档号, so a slot must be chosen first. Reading checks the
 * file completely before it touches the running game.
 */
#include "Core/CunDangManager.h"

#include "Core/GameUIManager.h"
#include "Core/SaveManager.h"
#include "Core/Text.h"
#include "platform/Application.h"
#include "platform/Storage.h"

namespace storage = platform::storage;

namespace {

constexpr const char* kSaveFailed = "存档保存失败，请检查存储空间后重试！";
constexpr const char* kSaveDamaged = "该存档已损坏，无法读取！";
/// A save is read only by the version of the game that wrote it.
constexpr const char* kSaveOfAnotherVersion = "该存档来自其他版本，无法读取！";

/// The welcome is made last, so it lies on top and is read first.
void welcomeNewPlayer() {
    GameUIManager::系统提示(
        "新手须知\r\n您的健康值每月会降低10点，恢复健康值需前往【百业-医馆】，"
        "您可以通过点击时间来控制时间流逝的暂停与开启，您的归属势力灭亡时，游戏将会结束。\r\n"
        "在游戏前期，系统将会定时弹出游戏补给，您可通过观看广告领取，中后期将不会弹出。");
    GameUIManager::系统提示("欢迎主公来到《Orvelle：Quenth》，本作为《Orvelle》的续作，当前处于测试阶段，"
                            "若在游戏中遇到Bug请主公及时加群反馈，您须知，本游戏只基于史实做参考，"
                            "并未完全按照史实进行设计，在这里祝各位主公游戏愉快！");
}

} // namespace

void CunDangManager::初始化数据() {
    首次加群 = true;
    是否开启自动存档 = false;
    autoSaveFailureTold_ = false;
}

SaveManager CunDangManager::创建存档() {
    SaveManager record;
// Copies each field, so the running game is left unchanged by saving.
#define CAPTURE(Owner, name, legal) record.name = Owner::Instance->name;
    SAVED_FIELDS(CAPTURE)
#undef CAPTURE
    return record;
}

void CunDangManager::设置游戏数据(SaveManager record) {
// Swapping avoids copying; the replaced values end up in the by-value record and are destroyed
// with it on return.
#define RESTORE(Owner, name, legal) std::swap(Owner::Instance->name, record.name);
    SAVED_FIELDS(RESTORE)
#undef RESTORE
}

bool CunDangManager::write() {
    if (!storage::replace(pathOf(操作档号), 创建存档().toBytes()))
        return false;
    // A success rearms the warning, so the next failed autosave is told again.
    autoSaveFailureTold_ = false;
    return true;
}

void CunDangManager::保存手动存档(int slot) {
    设置档号(slot);
    // The game goes on even so: the player can save again from the settings.
    if (!write())
        GameUIManager::弹出提示(kSaveFailed);
    存档界面.hide();
    // The welcome is skipped while the death screen is shown.
    if (!ShiShiManager::Instance->死亡界面.isShown())
        welcomeNewPlayer();
}

void CunDangManager::游戏中存档() {
    GameUIManager::弹出提示(write() ? "存档保存成功！" : kSaveFailed);
}

void CunDangManager::游戏中自动存档() {
    // The write is tried first on each call, and the flag only silences the message: of three
    // failures in a row, the first is told and the other two are not.
    if (write() || autoSaveFailureTold_)
        return;
    autoSaveFailureTold_ = true;
    GameUIManager::弹出提示("自动存档失败，请检查存储空间！");
}

void CunDangManager::读取存档(int slot) {
    if (!存档文件是否存在(slot)) {
        // An empty slot still becomes the current one, whereas an unreadable save leaves the
        // choice as it was.
        设置档号(slot);
        return GameUIManager::弹出提示("该档位没有存档！");
    }
    const auto bytes = storage::read(pathOf(slot));
    // Tested before parsing, so that a save of another version is not reported as damaged.
    if (bytes && SaveManager::isOtherVersion(*bytes))
        return GameUIManager::弹出提示(kSaveOfAnotherVersion);
    // A file that could not be read and one that could not be parsed both end as an empty record
    // and share one message.
    auto record = bytes ? SaveManager::fromBytes(*bytes) : std::nullopt;
    if (!record)
        return GameUIManager::弹出提示(kSaveDamaged);

    // From here on the record is known to be good; the failures above leave the running game as it
    // was.
    设置档号(slot);
    autoSaveFailureTold_ = false;
    GameUIManager::switchTo(GameUIManager::Instance->游戏主界面);
    设置游戏数据(std::move(*record));
    GameUIManager::弹出提示("存档读取成功！");
    TimeManager::Instance->游戏流逝速度等级 = TimeManager::Speed::Normal;
    TimeManager::Instance->开启时间流逝();
    // Tested after the restore, so the death screen opens over the loaded game.
    if (ShiShiManager::Instance->死亡状态)
        ShiShiManager::Instance->打开死亡界面();
}

bool CunDangManager::删除存档() const {
    return storage::remove(pathOf(操作档号));
}

std::string CunDangManager::pathOf(int slot) {
    return join(platform::Application::Instance->dataFolder(), "/Config/", 存档前缀, slot);
}

bool CunDangManager::存档文件是否存在(int slot) {
    return storage::exists(pathOf(slot));
}

void CunDangManager::刷新全部存档状态() {
    // The slot number restarts at 1 for each of the two label sets, so both show the same slots.
    for (SlotLabels* labels : {&写档_存档, &读档_存档})
        for (int slot = 1; ui::Label & label : *labels)
            刷新存档状态(label, slot++);
}

void CunDangManager::刷新存档状态(ui::Label& label, int slot) {
    // Only the file's existence counts, so a damaged save also shows as occupied.
    const bool occupied = 存档文件是否存在(slot);
    label.setText(join("存档", slot, occupied ? "\r\n已有存档" : "\r\n无存档"));
    label.setTone(occupied ? ui::Tone::Cinnabar : ui::Tone::Muted);
}
