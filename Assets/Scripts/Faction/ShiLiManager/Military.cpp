/*
 * Shows what the army costs and changes its size. Recruiting turns people of the capital into
 * soldiers and uses up money, equipment and one of the year's recruitments; disbanding turns
 * soldiers of the city in 预操作裁兵号 back into residents for a fee and returns their gear. Both read
 * the typed numbers first, ask, and test all conditions after the confirmation, before the first
 * change. Arrays of troop counts follow the order of kTroopTypes throughout.
 */
#include "Faction/ShiLiManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Faction/GovernmentItems.h"
#include "Faction/Realm.h"

namespace {

constexpr std::string_view kNotAValidCount = "请您输入有效数值...";

/// In the order of `kTroopTypes`.
constexpr std::array kRecruitInputs{&ShiLiManager::募兵_步兵输入框, &ShiLiManager::募兵_弓兵输入框,
                                    &ShiLiManager::募兵_骑兵输入框, &ShiLiManager::募兵_水军输入框};

/// An empty entry counts as 0.
std::optional<Amount> typedCount(const ui::Input& input) {
    return input.text().empty() ? 0 : parseAmount(input.text());
}

std::string 征兵界面_募兵内容返回(const Troops& recruits) {
    std::string text = "您本次一共招募";
    for (std::size_t type = 0; type < recruits.size(); ++type)
        text += join(kTroopTypes[type].name, recruits[type], "人，");
    text += "需消耗";
    // Lists what the recruits need by the same countFor that canEquip tests and the recruitment
    // deducts, so quote and charge agree.
    for (const Equipment& item : kEquipment)
        text += join(item.name, item.countFor(recruits), item.unit, "，");
    return join(text, "钱", headcount(recruits) * kRecruitPrice, "铢！");
}

bool hasPeopleToBear(int factionId, Amount recruits) {
    const auto people = static_cast<float>(ShiLiManager::返回总人口(factionId));
    // The recruits are added to the existing army before comparing. At the 30% named in the
    // refusal message, 100000 people carry 30000 soldiers, so an army of 29000 has room for 1000
    // more.
    const auto army = static_cast<float>(saturatingSum(ShiLiManager::计算总兵力(factionId), recruits));
    return army <= people * kMostUnderArms;
}

bool canEquip(const 势力属性& faction, const Troops& recruits) {
    return std::all_of(kEquipment.begin(), kEquipment.end(),
                       [&](const Equipment& item) { return faction.*item.stock >= item.countFor(recruits); });
}

bool 玩家首府人口是否征兵达标(Amount recruits) {
    const 城池属性* capital = ShiLiManager::playerCapital();
    // The capital must keep kFewestPeople after the recruits leave. A lost capital fails the test
    // as well, which the two functions below depend on.
    return capital && capital->人口 >= recruits + kFewestPeople;
}

// Dereferences the capital without a test of its own, so 玩家首府人口是否征兵达标 must have succeeded first.
void 玩家首府增加兵力(const Troops& recruits) {
    for (std::size_t type = 0; type < recruits.size(); ++type)
        gain(ShiLiManager::playerCapital()->*kTroopTypes[type].soldiers, recruits[type]);
}

void 玩家首府人口扣除征兵需求(Amount recruits) {
    // Plain subtraction is enough because the same check has shown that more people live there
    // than are taken.
    ShiLiManager::playerCapital()->人口 -= recruits;
}

} // namespace

void ShiLiManager::控制军事界面显示() {
    if (toggleForRuler(势力_军事界面))
        刷新军事界面数据();
    else
        更新UI();
}

void ShiLiManager::刷新军事界面数据() {
    const Amount soldiers = 计算总兵力(player().势力序号);
    const Amount cavalry = 计算骑兵人数(player().势力序号);
    势力地方自主募兵状态显示.setText(
        join("地方自主募兵:", ShiLiData::Instance->势力地方自主募兵权限 ? "开启" : "关闭"));
    // Note the different periods: pay is per month, grain per day.
    势力军队预估耗费.setText(join("军队预估耗费\r\n钱:", monthlyPay(soldiers),
                                  "铢/月\r\n粮:", dailyGrain(soldiers, cavalry), "斤/日"));
}

void ShiLiManager::开关地方自主募兵状态() {
    // A reference to the stored setting, so flipping it takes effect at once.
    bool& allowed = ShiLiData::Instance->势力地方自主募兵权限;
    allowed = !allowed;
    GameUIManager::弹出提示(allowed ? "成功开启地方自主募兵权限！" : "成功关闭地方自主募兵权限！");
    刷新军事界面数据();
}

// Recruiting

void ShiLiManager::控制势力军事_募兵界面显示() {
    势力_军事_募兵界面.toggle();
    if (!势力_军事_募兵界面.isShown())
        return 刷新军事界面数据();
    showRecruitmentsLeft();
    GameUIManager::系统提示(
        "募兵所需人口皆来源于首府城池，可先从地方迁移人口至首府城池后再进行募兵，募兵完成后首府人口将减去募兵人数，"
        "请注意，募兵完成后首府人口需达到或大于1000人，否则将募兵失败！");
}

void ShiLiManager::showRecruitmentsLeft() {
    可募兵次数显示.setText(join("可募兵次数\r\n", ShiLiData::Instance->玩家可征兵次数, "次"));
}

std::optional<Troops> ShiLiManager::typedRecruits() const {
    Troops recruits{};
    for (std::size_t type = 0; type < recruits.size(); ++type) {
        const auto count = typedCount(this->*kRecruitInputs[type]);
        // One unreadable or oversized entry rejects the whole form. The upper bound keeps the
        // later totals and prices working with limited numbers.
        if (!count || *count > std::numeric_limits<int>::max())
            return std::nullopt;
        // A negative entry is treated as no recruits of that type.
        recruits[type] = std::max<Amount>(*count, 0);
    }
    return recruits;
}

void ShiLiManager::征兵界面_征兵() {
    const auto recruits = typedRecruits();
    if (!recruits)
        return GameUIManager::弹出提示(kNotAValidCount);
    // Writes 0 into blank or negative fields, so the form agrees with the numbers in the question.
    for (std::size_t type = 0; type < recruits->size(); ++type)
        if ((*recruits)[type] == 0)
            (this->*kRecruitInputs[type]).setText("0");
    TiShiManager::打开提示(征兵界面_募兵内容返回(*recruits),
                           ui::call(&ShiLiManager::征兵界面_募兵逻辑, *recruits));
}

void ShiLiManager::征兵界面_募兵逻辑(const Troops& recruits) {
    int& recruitmentsLeft = ShiLiData::Instance->玩家可征兵次数;
    // Tested first, so a used-up allowance is reported whatever was typed.
    if (recruitmentsLeft <= 0)
        return GameUIManager::弹出提示("玩家每年只可征兵5次，每年一月一日恢复次数！");
    const Amount count = headcount(recruits);
    // Four zeros reach this point, since typedRecruits accepts them.
    if (count == 0)
        return GameUIManager::弹出提示(kNotAValidCount);
    const 势力属性* faction = playerFaction();
    if (!faction)
        return;
    if (!hasPeopleToBear(faction->势力ID, count))
        return GameUIManager::弹出提示("您现在或募兵后的总兵力超出总人口30%！");
    const Amount price = count * kRecruitPrice;
    if (faction->钱 < price || !canEquip(*faction, recruits))
        return GameUIManager::弹出提示("您的势力未满足上述条件！");
    // Last of the tests. It also guarantees a capital for the two calls that follow the payment.
    if (!玩家首府人口是否征兵达标(count))
        return GameUIManager::弹出提示("募兵失败，募兵后首府人口将不足1000人！");

    // From here on nothing can refuse, so money, gear, people and the allowance change together.
    扣除势力钱财(faction->势力ID, price);
    // The negative count withdraws from the stock; disbanding uses the same call with a positive
    // one.
    for (const Equipment& item : kEquipment)
        势力武器操作(faction->势力ID, item.weapon, -item.countFor(recruits));
    玩家首府增加兵力(recruits);
    玩家首府人口扣除征兵需求(count);
    --recruitmentsLeft;
    showRecruitmentsLeft();
    GameUIManager::弹出提示("募兵完成，新募兵卒已在首府集结完毕！可募兵次数-1");
}

// Disbanding

void ShiLiManager::控制势力军事_裁兵界面显示() {
    势力军事裁兵界面.toggle();
    if (势力军事裁兵界面.isShown())
        return 刷新裁兵列表();
    // Reached on closing: the figures behind the panel are refreshed because disbanding may have
    // changed them, and the rows are discarded.
    更新UI();
    刷新军事界面数据();
    裁兵列表父物体.destroyChildren();
}

void ShiLiManager::刷新裁兵列表() {
    裁兵列表父物体.destroyChildren();
    for (const 城池属性& city : citiesOf(player().势力序号))
        裁兵信息条.copyInto(裁兵列表父物体, city.城池序号,
                            cells(city.城池名称, join(city.步兵, "人"), join(city.弓兵, "人"),
                                  join(city.骑兵, "人"), join(city.水军, "人")));
}

void ShiLiManager::关闭裁兵详情界面() {
    裁兵详情界面.hide();
    刷新军事界面数据();
    刷新裁兵列表();
}

void ShiLiManager::askToDisband(std::size_t troopType, void (ShiLiManager::*confirmed)(Amount)) const {
    const auto count = typedCount(裁兵详情_人数输入框);
    // A blank field counts as 0 and stops here. An unreadable entry has no value and passes on to
    // the fee test, which has to give no result for it, since the question dereferences the count.
    if (count && *count < 1)
        return GameUIManager::弹出提示("请输入人数！");
    const auto fee = checkedProduct(count, kResettlementFee);
    if (!fee)
        return GameUIManager::弹出提示(kNotAValidCount);
    TiShiManager::打开提示(join("您确定要裁撤该城池", *count, "名", kTroopTypes[troopType].name,
                                "吗？这将从势力府库支出", *fee, "铢的安置费用！"),
                           ui::call(confirmed, *count));
}

void ShiLiManager::disband(std::size_t troopType, Amount count) {
    const int factionId = player().势力序号;
    // Repeats the multiplication that askToDisband has already checked for overflow.
    const Amount fee = count * kResettlementFee;
    if (返回府库钱财(factionId) < fee)
        return GameUIManager::弹出提示("府库钱财不足！");
    城池属性* city = findCity(预操作裁兵号);
    if (!city)
        return;
    const TroopType& type = kTroopTypes[troopType];
    // Without this test the subtraction below could leave a negative number of soldiers.
    if (city->*type.soldiers < count)
        return GameUIManager::弹出提示(join(type.name, "人数不足！"));

    // Disbanding 500 of 2000 leaves 1500 soldiers and adds 500 residents to the same city.
    city->*type.soldiers -= count;
    gain(city->人口, count);
    扣除势力钱财(factionId, fee);
    // One piece per soldier goes back to the faction's stock, for the items that this troop type
    // carries.
    for (const Equipment& item : kEquipment)
        if (item.carriedBy[troopType])
            势力武器操作(factionId, item.weapon, count);
    GameUIManager::弹出提示("裁撤完毕！");
    刷新裁兵列表();
}
