// A caravan at home: forming it, its crew and cargo, and disbanding it.

#include "Household/MaoYiManager/Caravans.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"

using namespace caravans;

namespace {

constexpr std::string_view kNoMoney = "您的钱不足！";

// The limit is on members and guards together, while the price and the counter come from the role.
// Both checks precede the payment, so a refusal changes nothing.
void hire(贸易商队属性& caravan, const Role& role) {
    if (caravan.headcount() >= kFullCrew)
        return GameUIManager::弹出提示(join("商队总人数最多", kFullCrew, "人！"));
    if (player().钱 < role.price)
        return GameUIManager::弹出提示(kNoMoney);
    lose(player().钱, role.price);
    ++(caravan.*role.crew);
    GameUIManager::弹出提示(join("商队成功增加一名", role.name, "！钱支出", role.price, "铢！"));
}

// Gives no money back: the hiring price is spent for good.
void dismiss(贸易商队属性& caravan, const Role& role) {
    if (caravan.*role.crew <= 0)
        return GameUIManager::弹出提示(join(role.name, "人数不足！"));
    --(caravan.*role.crew);
    GameUIManager::弹出提示(join("商队成功减少一名", role.name, "！"));
}

void load(贸易商队属性& caravan, Amount cargo) {
    if (player().钱 < cargo)
        return GameUIManager::弹出提示(kNoMoney);
    // Compares with the room left instead of adding first, so a huge typed amount is never added
    // to the cargo before it is checked.
    if (cargo > kMostCargo - caravan.携带总值)
        return GameUIManager::弹出提示(join("商队携带货物总值不可超过", inTenThousands(kMostCargo), "！"));
    lose(player().钱, cargo);
    gain(caravan.携带总值, cargo);
    GameUIManager::弹出提示("携带货物总值增加成功！");
}

// The reverse of `load`, one for one: unloading 800 lowers the cargo by 800 and returns 800 in
// money.
void unload(贸易商队属性& caravan, Amount cargo) {
    if (caravan.携带总值 < cargo)
        return GameUIManager::弹出提示("此商队携带总值不足！");
    lose(caravan.携带总值, cargo);
    gain(player().钱, cargo);
    GameUIManager::弹出提示("携带货物总值减少成功！");
}

} // namespace

void MaoYiManager::控制组建商队界面显示() {
    组建商队界面.toggle();
    if (!组建商队界面.isShown())
        return;
    // Unassigned, members and guards add up to `kFullCrew` from here on; the plus and minus
    // buttons move one person at a time between them and keep that sum.
    临时缓存_待分配人数 = kFullCrew;
    临时缓存_商队成员人数 = 临时缓存_商队护卫人数 = 0;
    刷新UI();
}

void MaoYiManager::组建商队_增加(CrewRole role) {
    if (临时缓存_待分配人数 <= 0)
        return GameUIManager::弹出提示("待分配人数不足！");
    --临时缓存_待分配人数;
    ++(this->*roleOf(role).assigned);
    刷新UI();
}

void MaoYiManager::组建商队_减少(CrewRole role) {
    int& assigned = this->*roleOf(role).assigned;
    if (assigned <= 0)
        return GameUIManager::弹出提示(join("商队", roleOf(role).name, "人数不足！"));
    --assigned;
    ++临时缓存_待分配人数;
    刷新UI();
}

// With 3 members and 2 guards this is 3 * 10 + 2 * 20 = 70.
int MaoYiManager::formingCost() const {
    return 临时缓存_商队成员人数 * kMember.price + 临时缓存_商队护卫人数 * kGuard.price;
}

void MaoYiManager::组建商队_组建() const {
    if (std::ssize(我的商队列表) >= kMostCaravans)
        return GameUIManager::弹出提示(join("组建失败，最多可拥有", kMostCaravans, "支商队！"));
    // Nobody may be left unassigned, so a new caravan starts with a full crew.
    if (临时缓存_待分配人数 > 0)
        return GameUIManager::弹出提示("当前还有待分配人员未被分配！");
    TiShiManager::打开提示(join("您组建本商队需花费钱", formingCost(), "铢..."),
                           &MaoYiManager::组建商队_组建逻辑);
}

void MaoYiManager::组建商队_组建逻辑() {
    // The prompt only named the cost. Whether the player can pay is decided here, on the money
    // held at confirmation.
    if (player().钱 < formingCost())
        return GameUIManager::弹出提示(kNoMoney);
    if (!hasCaravanNumberLeft())
        return GameUIManager::弹出提示("已无法再组建新的商队！");
    lose(player().钱, formingCost());
    // Cargo and journey fields are not named here and keep their defaults.
    我的商队列表.push_back(
        {.序号 = 商队序号计算(), .成员 = 临时缓存_商队成员人数, .护卫 = 临时缓存_商队护卫人数});
    GameUIManager::弹出提示("您成功组建了一支商队！");
    刷新列表();
    组建商队界面.hide();
}

void MaoYiManager::商队详情_人员加减(CrewChange change) {
    贸易商队属性* caravan = selectedCaravan();
    if (!caravan)
        return;
    switch (change) {
    case CrewChange::HireMember: hire(*caravan, kMember); break;
    case CrewChange::HireGuard: hire(*caravan, kGuard); break;
    case CrewChange::DismissMember: dismiss(*caravan, kMember); break;
    case CrewChange::DismissGuard: dismiss(*caravan, kGuard); break;
    }
    刷新UI();
    // The rows of the list show crew numbers too, so they are rebuilt along with the detail texts.
    刷新列表();
    刷新详情UI();
}

void MaoYiManager::商队详情_货物增减(CargoChange change) {
    // One amount serves both directions; `change` gives the direction, so a minus sign is not
    // needed in the box.
    const auto cargo = parsePositive(商队详情_货物输入框.text());
    if (!cargo)
        return GameUIManager::弹出提示("请输入有效数额！");
    贸易商队属性* caravan = selectedCaravan();
    if (!caravan)
        return;
    if (change == CargoChange::Load)
        load(*caravan, *cargo);
    else
        unload(*caravan, *cargo);
    刷新详情UI();
}

void MaoYiManager::商队详情_解散商队() {
    TiShiManager::打开提示("主公确定要解散此商队吗？", &MaoYiManager::商队详情_解散商队逻辑);
}

void MaoYiManager::商队详情_解散商队逻辑() {
    const 贸易商队属性* caravan = selectedCaravan();
    if (!caravan)
        return;
    // The cargo comes back as money, the crew's hiring price does not. This has to happen before
    // the removal, after which `caravan` must no longer be used.
    gain(player().钱, caravan->携带总值);
    removeSelectedCaravan();
    GameUIManager::弹出提示("主公成功解散此商队！");
    控制商队详情界面();
}
