/*
 * Gathers troops, money, grain and engines for a siege. Stocks leave their city or the faction as
 * soon as they are moved, not when the army marches, and breakCamp later gives back what remains.
 * The moves share transfer, which either shifts the whole amount or changes nothing. Amounts that
 * the player types pass through amountOrRefuse first. 准备完成 closes the preparations by checking
 * rams and troops before it lets the player choose commanders.
 */
#include "City/BattleCityManager.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"

namespace {

/// The amount in a field. One that is blank or below 1 is refused; what is no number is ignored.
std::optional<Amount> amountOrRefuse(const ui::Input& input, std::string_view refusal) {
    // A blank field is turned into 0 here, so it meets the same refusal as a typed 0 or -5. Text
    // that cannot be parsed yields an empty result without a message.
    const std::optional<Amount> amount = input.text().empty() ? 0 : parseAmount(input.text());
    if (!amount || *amount > 0)
        return amount;
    GameUIManager::弹出提示(refusal);
    return std::nullopt;
}

/// Moves an amount from one stock to another, or refuses. Says which it did.
bool transfer(Amount amount, Amount& from, Amount& to, std::string_view refusal, std::string_view report) {
    // Keeps the source from going below 0. The amount must be positive: a negative one would pass
    // this test and move stock the wrong way.
    const bool enough = from >= amount;
    if (enough) {
        lose(from, amount);
        gain(to, amount);
    }
    GameUIManager::弹出提示(enough ? report : refusal);
    return enough;
}

// The limit applies to each kind of engine separately and is tested before the armoury, so a full
// train is reported even when the armoury is empty.
void takeOne(const BattleCityManager::Engines& engines, 势力属性& realm) {
    constexpr Amount kMost = BattleCityManager::kMostEngines;
    if (engines.held >= kMost)
        return GameUIManager::弹出提示(join("已调", engines.name, "不能超过", kMost, engines.unit, "！"));
    transfer(1, realm.*engines.armoury, engines.held, join("势力武库", engines.name, "不足！"),
             join("您从势力武库调来了一架", engines.name, "！"));
}

// The same transfer with source and target exchanged; the armoury has no limit here.
void returnOne(const BattleCityManager::Engines& engines, 势力属性& realm) {
    transfer(1, engines.held, realm.*engines.armoury, join("已调", engines.name, "不足！"),
             join("您成功将一", engines.unit, engines.name, "调回势力武库！"));
}

} // namespace

void BattleCityManager::控制调集兵将界面() {
    // With the panel open, the same control asks whether to go back, and the goods return only
    // after the player agrees.
    if (调集兵将界面.isShown())
        return 调集兵将返回界面();
    刷新调集城池列表();
    刷新调集武将列表();
    更新备战界面UI();
    调集兵将界面.show();
}

void BattleCityManager::更新备战界面UI() {
    std::string summary = join("备战详情\r\n抛石机:", 我军抛石机, "架\r\n攻城车:", 我军攻城车,
                               "辆\r\n武将:", 获取参战武将人数(), "名");
    for (const Arm& arm : arms)
        summary += join("\r\n", arm.type.name, ":", arm.own, "人");
    调集兵将界面_备战详情.setText(summary);
}

void BattleCityManager::准备完成() {
    // Rams are checked before troops, so a player who lacks both hears of the rams first.
    if (lacksRam())
        return GameUIManager::弹出提示("尚未攻破敌军城防,请携带攻城车！");
    if (lacksTroops())
        return GameUIManager::弹出提示("您的兵力必须达到100人！");
    更新点将界面UI();
    点将界面.show();
}

// Troops

void DiaojiccItem::预操作() const {
    BattleCityManager::Instance->预调集城池号 = 序号;
}

void DiaojiccItem::调用打开城池详情界面() {
    BattleCityManager::Instance->打开调用城池详情界面();
}

void BattleCityManager::刷新调集城池列表() {
    调集兵将_城池列表父物体.destroyChildren();
    for (const 城池属性& city : citiesOf(player().势力序号))
        调集兵将_城池信息条.copyInto(调集兵将_城池列表父物体, city.城池序号,
                                     cells(city.城池名称, city.步兵, city.弓兵, city.骑兵, city.水军));
}

void BattleCityManager::打开调用城池详情界面() {
    更新城池详情界面UI();
    调集兵将_城池详情界面.show();
}

void BattleCityManager::更新城池详情界面UI() {
    const 城池属性* city = findCity(预调集城池号);
    // If the chosen city is not found, the panel shows the counts of a default 城池属性 instead of
    // following a null pointer.
    调集兵将_城池兵力显示.setText(join("本城兵力详情", describeGarrison(city ? *city : 城池属性{})));
}

void BattleCityManager::城池详情_调集兵力(int troopType) {
    // Read first, so a bad amount is reported even if the arm or the city is missing. Nothing
    // moves until all three are known.
    const std::optional<Amount> men = amountOrRefuse(城池兵力界面_数额输入框, "请输入人数！");
    const Arm* arm = rowOf(arms, troopType, 1);
    城池属性* city = findCity(预调集城池号);
    if (!men || !arm || !city)
        return;
    // With 1000 men in the city, a request for 300 leaves 700 there and adds 300 to the arm. A
    // request for 1200 changes nothing and leaves the typed number in the field for correction.
    if (!transfer(*men, city->*arm->type.soldiers, arm->own, join("本城", arm->type.name, "人数不足！"),
                  "调集成功！"))
        return;
    城池兵力界面_数额输入框.clear();
    // The list, the city's detail and the summary each show a count that has just changed.
    刷新调集城池列表();
    更新城池详情界面UI();
    更新备战界面UI();
}

// The war chest and the engines

void BattleCityManager::调集兵将_调集钱粮(ChestMove move) {
    const std::optional<Amount> amount = amountOrRefuse(调集兵将界面_数额输入框, "请您输入有效数额！");
    势力属性* realm = playerFaction();
    if (!amount || !realm)
        return;
    // Captures by reference and runs before the method returns, so the checked amount is still
    // alive. The field is cleared only when the transfer succeeds.
    const auto shift = [&](Amount& from, Amount& to, std::string_view refusal, std::string_view report) {
        if (transfer(*amount, from, to, refusal, report))
            调集兵将界面_数额输入框.clear();
    };
    switch (move) {
    case ChestMove::TakeMoney: return shift(realm->钱, 预军费, "府库钱财不足！", "钱财调集成功！");
    case ChestMove::TakeGrain: return shift(realm->粮, 预军粮, "府库粮食不足！", "粮食调集成功！");
    case ChestMove::ReturnMoney: return shift(预军费, realm->钱, "已调钱财不足！", "钱财入库成功！");
    case ChestMove::ReturnGrain: return shift(预军粮, realm->粮, "已调粮食不足！", "粮食入库成功！");
    }
}

void BattleCityManager::增减攻城器械(EngineMove move) {
    势力属性* realm = playerFaction();
    if (!realm)
        return;
    switch (move) {
    case EngineMove::TakeCatapult: takeOne(catapults, *realm); break;
    case EngineMove::TakeRam: takeOne(rams, *realm); break;
    case EngineMove::ReturnCatapult: returnOne(catapults, *realm); break;
    case EngineMove::ReturnRam: returnOne(rams, *realm); break;
    }
    // Runs after a refusal too, when it merely redraws the same numbers.
    更新备战界面UI();
}
