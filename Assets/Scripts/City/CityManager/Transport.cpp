#include "City/CityManager.h"

#include "City/YunShuJieShouItem.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Faction/ShiLiManager.h"

namespace {

/// What a city lacks to send a shipment and pay its fee, in words; nothing when it has enough.
std::optional<std::string> shortfall(const 城池属性& city, const Cargo& cargo, Amount amount) {
    const Amount feeFromStock = cargo.stock == &城池属性::钱财 ? CityManager::kCarriageFee : 0;
    if (!covers(city.*cargo.stock, checkedSum(amount, feeFromStock)))
        return join("城池", cargo.name, "不足", saturatingSum(amount, feeFromStock), cargo.unit, "！");
    if (city.钱财 < CityManager::kCarriageFee)
        return "城池钱财不足1万铢！";
    return std::nullopt;
}

void dispatch(城池属性& city, const Cargo& cargo, Amount amount) {
    city.钱财 -= CityManager::kCarriageFee;
    city.*cargo.stock -= amount;
}

} // namespace

void CityManager::城池内政_上缴钱财() const {
    proposeRemittance(cargo::kMoney, &CityManager::城池内政_上缴钱财逻辑);
}

void CityManager::城池内政_上缴粮食() const {
    proposeRemittance(cargo::kGrain, &CityManager::城池内政_上缴粮食逻辑);
}

void CityManager::城池内政_上缴钱财逻辑() {
    remit(cargo::kMoney, &ShiLiManager::势力钱财操作);
}

void CityManager::城池内政_上缴粮食逻辑() {
    remit(cargo::kGrain, &ShiLiManager::势力粮食操作);
}

void CityManager::proposeRemittance(const Cargo& cargo, ui::Action work) const {
    const std::optional<Amount> amount = parsePositive(城池内政_数值输入框.text());
    if (!amount)
        return GameUIManager::弹出提示("请输入数值！");
    TiShiManager::打开提示(
        join("您确定要将城池", cargo.name, *amount, cargo.unit, "上缴势力府库吗？这将耗费城池钱财1万铢！"),
        std::move(work));
}

void CityManager::remit(const Cargo& cargo, void (*credit)(StockChange, int factionId, Amount)) {
    const std::optional<Amount> amount = parsePositive(城池内政_数值输入框.text());
    if (!amount)
        return GameUIManager::弹出提示("请输入数值！");
    城池属性* city = selectedCity();
    if (!city)
        return;
    if (const auto lacking = shortfall(*city, cargo, *amount))
        return GameUIManager::弹出提示(*lacking);
    dispatch(*city, cargo, *amount);
    credit(StockChange::Add, city->归属势力, *amount);
    GameUIManager::弹出提示("成功上缴势力府库！");
    城池内政_数值输入框.clear();
    打开城池详情界面();
}

void CityManager::打开运输列表界面() {
    刷新运输列表();
    城池运输列表界面.show();
}

void CityManager::刷新运输列表() {
    城池运输列表父物体.destroyChildren();
    for (const 城池属性& city : citiesOf(player().势力序号))
        城池运输信息条
            .copyInto(城池运输列表父物体, city.城池序号,
                      cells(city.城池名称, city.钱财, city.粮草, city.troops()))
            .setTone(city.城池序号 == 预操作城池序号 ? ui::Tone::Muted : ui::Tone::Ink);
}

void CityManager::运输兵种(int troopType) {
    static constexpr std::array kWork{&CityManager::运输步兵逻辑, &CityManager::运输弓兵逻辑,
                                      &CityManager::运输骑兵逻辑, &CityManager::运输水军逻辑};
    if (const auto* work = rowOf(kWork, troopType, 1))
        propose(cargo::troops(troopType), *work);
}

void CityManager::propose(const Cargo& cargo, ui::Action work) {
    TiShiManager::打开提示(join("您确定要向此城池运输", cargo.name, "吗？这将消耗城池钱财1万铢"),
                           std::move(work));
}

void CityManager::transport(const Cargo& cargo) {
    const std::optional<Amount> amount = parsePositive(城池运输输入框.text());
    if (!amount)
        return GameUIManager::弹出提示("请输入数值！");
    城池属性* source = selectedCity();
    城池属性* destination = findCity(预操作运输号);
    if (!source || !destination)
        return;
    if (const auto lacking = shortfall(*source, cargo, *amount))
        return GameUIManager::弹出提示(join("您的", *lacking));
    dispatch(*source, cargo, *amount);
    gain(destination->*cargo.stock, *amount);
    刷新运输列表();
    GameUIManager::弹出提示("运输成功！");
    打开城池详情界面();
}
