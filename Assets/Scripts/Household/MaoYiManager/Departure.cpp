/*
 * Sends the selected caravan out on a route, adds one trip to the allowance after a video, and
 * recalls a caravan. The public actions open a prompt first, and the confirmed step looks up the
 * caravan or checks the allowance itself, because the prompt only carries a callback. A departure
 * writes the route, status, day count and date into the caravan, and the daily step in Journey.cpp
 * counts it down from there.
 */
#include "Household/MaoYiManager/Caravans.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Services/RewardManager.h"
#include "platform/Random.h"

using namespace caravans;

namespace {

constexpr std::string_view kTripsLeft = "请主公将贸易获批出行次数用尽再来！";

} // namespace

void MaoYiManager::商队详情_出行(TradeRoute route) {
    const auto ask = [route](ui::Action confirmed) {
        TiShiManager::打开提示(join("主公确定要派此商队出行", findRoute(route)->name, "吗？"),
                               std::move(confirmed));
    };
    switch (route) {
    case TradeRoute::West: return ask(&MaoYiManager::出行_西域逻辑);
    case TradeRoute::North: return ask(&MaoYiManager::出行_塞北逻辑);
    case TradeRoute::South: return ask(&MaoYiManager::出行_南洋逻辑);
    case TradeRoute::East: return ask(&MaoYiManager::出行_东洋逻辑);
    case TradeRoute::None: return;
    }
}

// The route is dereferenced unchecked, so `None` must not be passed. Every refusal comes before
// the first change, so a refused departure costs neither money nor a trip.
void MaoYiManager::depart(TradeRoute destination) {
    const Route& route = *findRoute(destination);
    if (贸易获批出行次数 <= 0)
        return GameUIManager::弹出提示("贸易获批出行次数不足！");
    if (player().钱 < route.fee)
        return GameUIManager::弹出提示("您的钱不足出行费用！");
    贸易商队属性* caravan = selectedCaravan();
    if (!caravan)
        return;
    if (caravan->headcount() != kFullCrew)
        return GameUIManager::弹出提示(join("此商队总人数不足", kFullCrew, "人！"));
    if (caravan->携带总值 < kLeastCargo)
        return GameUIManager::弹出提示(join("此商队携带总值须达到钱", kLeastCargo, "铢！"));

    --贸易获批出行次数;
    lose(player().钱, route.fee);
    const TimeManager& today = *TimeManager::Instance;
    caravan->目的地 = destination;
    caravan->状态 = CaravanStatus::Travelling;
    // Drawn once and then lowered by one a day; a northern trip starts with 90 to 105.
    caravan->到达时间 = platform::Random::between(route.days.least, route.days.most);
    caravan->出发年 = today.年;
    caravan->出发月 = today.月;
    caravan->出发日 = today.日;
    GameUIManager::弹出提示(join("此商队成功出行", route.name, "！钱-", route.fee, "铢 获批出行次数-1！"));
    控制商队详情界面();
}

bool MaoYiManager::mayAddTrip() const {
    return GameUIManager::allows(贸易获批出行次数 == 0, kTripsLeft);
}

void MaoYiManager::增加贸易出行次数() const {
    if (!mayAddTrip())
        return;
    TiShiManager::打开提示("您需观看广告后，方可增加贸易获批出行次数*1！",
                           &MaoYiManager::增加贸易出行次数逻辑);
}

void MaoYiManager::增加贸易出行次数逻辑() const {
    if (mayAddTrip())
        RewardManager::SetID(Reward::CaravanTrip);
}

// Tests the allowance once more, so a reward that comes in while trips are left adds nothing.
void MaoYiManager::grantExtraTrip() {
    if (!mayAddTrip())
        return;
    gain(贸易获批出行次数, 1);
    GameUIManager::弹出提示("观看完毕，贸易获批出行次数+1！");
    刷新UI();
}

void MaoYiManager::商队召回() {
    TiShiManager::打开提示("您确定要召回此商队吗？此操作不会返还出行次数及费用！",
                           &MaoYiManager::商队召回逻辑);
}

void MaoYiManager::商队召回逻辑() {
    贸易商队属性* caravan = selectedCaravan();
    if (!caravan)
        return;
    bringHome(*caravan);
    // This toggles: an open panel closes, and closing refreshes the list behind it.
    控制商队详情界面();
}
