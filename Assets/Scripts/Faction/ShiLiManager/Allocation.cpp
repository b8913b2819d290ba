/*
 * Moves money and grain between the faction's treasury and one chosen city, in either direction.
 * Each public action passes a `Transfer` to `propose`, which reads the typed amount and asks for
 * confirmation; only then does `carryOut` look up the faction and the city, test the stock and
 * move the amount. The city is read from `预操作分配钱粮号` at that point, where a click on a row has put
 * it.
 */
#include "Faction/ShiLiManager.h"

#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/TiShiManager.h"
#include "Faction/GovernmentItems.h"

namespace {

enum class Flow { ToCity, ToTreasury };

/// A way to move money or grain between the treasury and a city.
struct Transfer {
    Flow flow;
    Amount 势力属性::*treasury;
    Amount 城池属性::*store;
    std::string_view question;
    std::string_view shortfall;
    std::string_view success;
};

constexpr Transfer kGrantMoney{
    Flow::ToCity,     &势力属性::钱,    &城池属性::钱财, "您确定要为此城池分配钱财吗？",
    "府库钱财不足！", "分配钱财成功！",
};
constexpr Transfer kGrantGrain{
    Flow::ToCity,     &势力属性::粮,    &城池属性::粮草, "您确定要为此城池分配粮食吗？",
    "府库粮食不足！", "分配粮食成功！",
};
constexpr Transfer kCollectMoney{
    Flow::ToTreasury, &势力属性::钱,    &城池属性::钱财, "您确定要收缴此城池的钱财吗？",
    "城池钱财不足！", "收缴钱财成功！",
};
constexpr Transfer kCollectGrain{
    Flow::ToTreasury, &势力属性::粮,    &城池属性::粮草, "您确定要收缴此城池的粮食吗？",
    "城池粮食不足！", "收缴粮食成功！",
};

void carryOut(const Transfer& transfer, Amount amount) {
    ShiLiManager& realm = *ShiLiManager::Instance;
    势力属性* faction = playerFaction();
    城池属性* city = findCity(realm.预操作分配钱粮号);
    if (!faction || !city)
        return;
    Amount* source = &(faction->*transfer.treasury);
    Amount* destination = &(city->*transfer.store);
    // The pointers start out as for a grant. Swapping them for a collection lets the check and the
    // move below serve both directions.
    if (transfer.flow == Flow::ToTreasury)
        std::swap(source, destination);
    // An amount equal to the whole stock passes: 500 out of 500 goes through, while 501 is turned
    // away before either side has changed.
    if (*source < amount)
        return GameUIManager::弹出提示(transfer.shortfall);
    lose(*source, amount);
    gain(*destination, amount);
    GameUIManager::弹出提示(transfer.success);
    realm.刷新分配钱粮列表();
}

void 内政钱粮_分配钱财逻辑(Amount amount) {
    carryOut(kGrantMoney, amount);
}

void 内政钱粮_分配粮食逻辑(Amount amount) {
    carryOut(kGrantGrain, amount);
}

void 内政钱粮_收缴钱财逻辑(Amount amount) {
    carryOut(kCollectMoney, amount);
}

void 内政钱粮_收缴粮食逻辑(Amount amount) {
    carryOut(kCollectGrain, amount);
}

// `transfer` supplies only the question and `confirmed` does the moving, so callers must pass a
// matching pair.
void propose(const Transfer& transfer, void (*confirmed)(Amount)) {
    const auto amount = parsePositive(ShiLiManager::Instance->钱粮分配详情_数额输入框.text());
    if (!amount)
        return GameUIManager::弹出提示("请输入有效数额！");
    // The answer may come after this function has returned, so the callback keeps its own copies
    // of the amount and the function pointer.
    TiShiManager::打开提示(std::string(transfer.question), [=] { confirmed(*amount); });
}

} // namespace

void ShiLiManager::控制势力内政_分配钱粮界面显示() {
    分配钱粮列表界面.toggle();
    if (分配钱粮列表界面.isShown())
        刷新分配钱粮列表();
}

void ShiLiManager::刷新分配钱粮列表() {
    // Rows are rebuilt from scratch after each transfer; without this, every city would be listed
    // again below its old figures.
    分配钱粮列表父物体.destroyChildren();
    for (const 城池属性& city : citiesOf(player().势力序号))
        分配钱粮信息条.copyInto(
            分配钱粮列表父物体, city.城池序号,
            cells(city.城池名称, join(city.人口, "人"), join(city.钱财, "铢"), join(city.粮草, "斤")));
}

void ShiLiManager::内政钱粮_分配钱财() {
    propose(kGrantMoney, 内政钱粮_分配钱财逻辑);
}

void ShiLiManager::内政钱粮_分配粮食() {
    propose(kGrantGrain, 内政钱粮_分配粮食逻辑);
}

void ShiLiManager::内政钱粮_收缴钱财() {
    propose(kCollectMoney, 内政钱粮_收缴钱财逻辑);
}

void ShiLiManager::内政钱粮_收缴粮食() {
    propose(kCollectGrain, 内政钱粮_收缴粮食逻辑);
}
