/*
 * Opens, closes and fills the trade panels from the manager's state. A row of the list first
 * stores its caravan number through `预操作`, and the detail panel then works on whatever caravan is
 * selected, so that call has to come before the panel opens. The texts are not bound to the data:
 * code that changes a caravan must call the matching refresh, or close the detail panel, which
 * refreshes the summary and the list.
 */
#include "Household/MaoYiManager/Caravans.h"

#include "Core/SoundManager.h"

using namespace caravans;

namespace {

/// By `CaravanStatus`.
constexpr std::array<std::string_view, 3> kStatusNames{"待命", "出行", "被扣"};

std::string_view statusOf(const 贸易商队属性& caravan) {
    return nameAt(kStatusNames, static_cast<int>(caravan.状态));
}

ui::Tone toneOf(const 贸易商队属性& caravan) {
    switch (caravan.状态) {
    case CaravanStatus::Travelling: return ui::Tone::Jade;
    case CaravanStatus::Held: return ui::Tone::Cinnabar;
    default: return ui::Tone::Ink;
    }
}

} // namespace

void ShangDuiItem::预操作() const {
    MaoYiManager::Instance->预操作商队序号 = 序号;
}

void ShangDuiItem::调用打开商队详情界面() {
    MaoYiManager::Instance->控制商队详情界面();
}

void MaoYiManager::控制贸易界面显示() {
    贸易界面.toggle();
    // Closing only switches the music back; the texts are refreshed on opening.
    if (!贸易界面.isShown())
        return SoundManager::播放主界面音乐();
    刷新UI();
    SoundManager::播放贸易界面音乐();
}

void MaoYiManager::控制我的商队界面显示() {
    我的商队界面.toggle();
    刷新UI();
    if (我的商队界面.isShown())
        刷新列表();
}

void MaoYiManager::刷新UI() {
    宝珠商铺_宝珠.setText(join("宝珠:", 宝珠));
    我的商队_获批出行次数.setText(join("贸易获批出行次数:", 贸易获批出行次数));
    贸易_我的商队.setText(join("我的商队:", std::ssize(我的商队列表)));
    计算商队状态();
    std::string influences;
    for (const Route& route : kRoutes)
        influences += join(influences.empty() ? "" : "\r\n", route.name, "贸易影响:", this->*route.influence);
    贸易_贸易影响.setText(influences);
    组建商队_待分配人数.setText(join("待分配:", 临时缓存_待分配人数, "人"));
    组建商队_成员人数.setText(join("商队成员:", 临时缓存_商队成员人数, "人"));
    组建商队_护卫人数.setText(join("商队护卫:", 临时缓存_商队护卫人数, "人"));
}

void MaoYiManager::计算商队状态() {
    const auto count = [this](CaravanStatus status) {
        return std::ranges::count(我的商队列表, status, &贸易商队属性::状态);
    };
    贸易_闲置商队.setText(join("待命商队:", count(CaravanStatus::Standby)));
    贸易_出行商队.setText(join("出行商队:", count(CaravanStatus::Travelling)));
    贸易_被扣商队.setText(join("被扣商队:", count(CaravanStatus::Held)));
}

// Rebuilds all rows instead of updating them. The old ones must go first, or each refresh would
// add the whole list again.
void MaoYiManager::刷新列表() {
    我的商队列表父物体.destroyChildren();
    for (const 贸易商队属性& caravan : 我的商队列表)
        商队列表信息条
            .copyInto(我的商队列表父物体, caravan.序号,
                      cells(caravan.序号, caravan.携带总值, caravan.成员, caravan.护卫, statusOf(caravan)))
            .setTone(toneOf(caravan));
}

// A toggle, not a refresh. Actions call it once to leave the panel, and `release` calls it twice
// to reopen it on the caravan's new state.
void MaoYiManager::控制商队详情界面() {
    商队详情界面.toggle();
    if (商队详情界面.isShown()) {
        刷新详情UI();
        显示商队详情分界面();
    } else {
        刷新UI();
        刷新列表();
    }
}

void MaoYiManager::刷新详情UI() {
    const 贸易商队属性* caravan = selectedCaravan();
    if (!caravan)
        return;
    商队详情_成员.setText(join("商队成员:", caravan->成员, "人"));
    商队详情_护卫.setText(join("商队护卫:", caravan->护卫, "人"));
    商队详情_携带总值.setText(join("商队携带货物总值\r\n钱:", caravan->携带总值, "铢"));
    商队详情_状态.setText(join("商队状态:", statusOf(*caravan)));
}

// Hides all four views before choosing one, so the view of an earlier status cannot stay beside
// the new one. With no caravan selected, all stay hidden.
void MaoYiManager::显示商队详情分界面() {
    for (ui::Panel* view :
         {&商队详情_待命界面, &商队详情_出行选择界面, &商队详情_出行界面, &商队详情_扣留界面})
        view->hide();
    const 贸易商队属性* caravan = selectedCaravan();
    if (!caravan)
        return;
    switch (caravan->状态) {
    // Emptied so that an amount typed earlier doesn't carry over.
    case CaravanStatus::Standby: 商队详情_货物输入框.clear(); return 商队详情_待命界面.show();
    case CaravanStatus::Travelling:
        if (const Route* route = findRoute(caravan->目的地)) {
            商队详情_出行_提示内容.setText(join("此商队已出行", route->name, "，请主公静候佳音！"));
            商队详情_出行时间.setText(join("此商队于", caravan->出发年, "年", caravan->出发月, "月",
                                           caravan->出发日, "日出行", route->name));
        }
        return 商队详情_出行界面.show();
    case CaravanStatus::Held:
        // Uses the same calculation as the payment, so the letter names the sum that will be
        // charged.
        商队详情_被扣_提示内容.setText(join("密信内容\r\n汝之商队现已被吾等扣下，汝需缴纳赎金<color=red>钱",
                                            ransomOf(*caravan),
                                            "铢</color>，汝缴纳赎金后，吾等会将全部人等及货物如数送回，"
                                            "若汝拒缴赎金或较长时间未缴，休怪吾等无情。"));
        return 商队详情_扣留界面.show();
    }
}

void MaoYiManager::控制商队详情_出行选择界面显示() {
    商队详情_出行选择界面.toggle();
    // The standby view and the choice of routes swap places; just one of them is visible after
    // this call.
    商队详情_待命界面.setShown(!商队详情_出行选择界面.isShown());
}
