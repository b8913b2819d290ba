/*
 * Chooses which generals march and which of them command an arm. A row stores its id in the
 * manager, and that must happen before the row's other method opens a panel or appoints, since
 * both read the stored id. assignSelectedGeneral changes a general's duty and redraws the views
 * that depend on it. Only generals with Duty::InBattle are then offered as commanders. 任命兵种将军
 * notes the arm, the row notes the general, and 任命兵种武将逻辑 joins the two in the arm's commander.
 */
#include "City/BattleCityManager.h"

#include "City/CityManager.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/LordData.h"

// Who marches

void DiaojiwjItem::预操作() const {
    BattleCityManager::Instance->预调集武将号 = 序号;
}

void DiaojiwjItem::调用打开武将详情界面() {
    BattleCityManager::Instance->打开调用武将详情界面();
}

void BattleCityManager::刷新调集武将列表() {
    调集兵将_武将列表父物体.destroyChildren();
    // Binds the members of 随军武将属性 by position, so adding or reordering members there affects this
    // loop and the one in 刷新任命兵种将军列表.
    for (const auto& [id, duty] : 预随军武将列表) {
        const bool marches = duty == Duty::InBattle;
        调集兵将_武将信息条
            .copyInto(调集兵将_武将列表父物体, id,
                      cells(CityManager::太守判断(id), 获取武将智谋(id), marches ? "已参战" : "待命"))
            .setTone(marches ? ui::Tone::Jade : ui::Tone::Ink);
    }
}

void BattleCityManager::打开调用武将详情界面() {
    更新武将详情界面UI();
    调集兵将_武将详情界面.show();
}

void BattleCityManager::更新武将详情界面UI() {
    调集兵将_武将名称显示.setText(CityManager::太守判断(预调集武将号));
    调集兵将_武将状态显示.setText(dutyOf(预调集武将号) == Duty::InBattle ? "武将状态:已参战"
                                                                         : "武将状态:待命");
}

void BattleCityManager::武将详情_参战() {
    // The limit is tested first, so at full strength even a general who already marches gets this
    // answer. The text spells out the 4 and must change along with kMostGenerals.
    if (获取参战武将人数() >= kMostGenerals)
        return GameUIManager::弹出提示("您最多调集4名武将参战！");
    if (dutyOf(预调集武将号) == Duty::InBattle)
        return GameUIManager::弹出提示("当前已处于参战状态！");
    assignSelectedGeneral(Duty::InBattle);
    GameUIManager::弹出提示("您成功命令此武将参战！");
}

void BattleCityManager::武将详情_待命() {
    if (dutyOf(预调集武将号) == Duty::Standby)
        return GameUIManager::弹出提示("当前已处于待命状态！");
    // He keeps any command that he holds.
    assignSelectedGeneral(Duty::Standby);
    GameUIManager::弹出提示("您成功命令此武将待命！");
}

// A general who is not in the list counts as on standby.
Duty BattleCityManager::dutyOf(int generalId) const {
    const 随军武将属性* general = findBy(预随军武将列表, &随军武将属性::武将序号, generalId);
    return general ? general->武将参战状态 : Duty::Standby;
}

void BattleCityManager::assignSelectedGeneral(Duty duty) {
    if (随军武将属性* general = findBy(预随军武将列表, &随军武将属性::武将序号, 预调集武将号))
        general->武将参战状态 = duty;
    刷新调集武将列表();
    更新武将详情界面UI();
    更新备战界面UI();
}

int BattleCityManager::获取参战武将人数() const {
    return static_cast<int>(std::ranges::count(预随军武将列表, Duty::InBattle, &随军武将属性::武将参战状态));
}

// Gives 0 for an unknown general as well as for one whose 智谋值 is 0. canScheme relies on this and
// treats both alike.
int BattleCityManager::获取武将智谋(int generalId) {
    const 武将属性* general = findGeneral(generalId);
    return general ? general->智谋值 : 0;
}

// Who commands

void BtrmwjItem::预操作() const {
    BattleCityManager::Instance->预兵种将军任命号 = 序号;
}

void BtrmwjItem::调用任命武将逻辑() {
    BattleCityManager::Instance->任命兵种武将逻辑();
}

void BattleCityManager::更新点将界面UI() {
    for (const Arm& arm : arms)
        arm.commanderLabel.setText(
            join(arm.type.name, "将军\r\n(", CityManager::太守判断(arm.commander), ")"));
}

void BattleCityManager::任命兵种将军(int troopType) {
    预兵种类别任命号 = troopType;
    打开任命兵种将军界面();
}

void BattleCityManager::打开任命兵种将军界面() {
    刷新任命兵种将军列表();
    任命兵种将军界面.show();
}

void BattleCityManager::刷新任命兵种将军列表() {
    任命兵种列表父物体.destroyChildren();
    for (const auto& [id, duty] : 预随军武将列表) {
        if (duty != Duty::InBattle)
            continue;
        const Arm* command = commandOf(id);
        const std::string post = command ? join(command->type.name, "将军") : "无";
        任命兵种信息条
            .copyInto(任命兵种列表父物体, id, cells(CityManager::太守判断(id), 获取武将智谋(id), post))
            .setTone(command ? ui::Tone::Jade : ui::Tone::Ink);
    }
}

void BattleCityManager::任命兵种武将逻辑() {
    // Keeps a general from heading two arms. If he already leads type 1, he is refused for type 3,
    // and for type 1 again, until someone else is put in his place.
    if (const Arm* command = commandOf(预兵种将军任命号))
        return GameUIManager::弹出提示(join("此武将已担任", command->type.name, "将军！"));
    const Arm* arm = rowOf(arms, 预兵种类别任命号, 1);
    if (!arm)
        return;
    // Replaces an earlier commander without asking; that general is then free for another arm.
    arm->commander = 预兵种将军任命号;
    GameUIManager::弹出提示("任命成功！");
    更新点将界面UI();
    刷新任命兵种将军列表();
}

// Ask only for a real general: 初始化数据 marks a vacant post with 0, so an id of 0 would match the
// first arm without a commander.
const BattleCityManager::Arm* BattleCityManager::commandOf(int generalId) const {
    for (const Arm& arm : arms)
        if (arm.commander == generalId)
            return &arm;
    return nullptr;
}
