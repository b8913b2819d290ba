/*
 * Moves people between the capital and the city chosen in 预操作人口迁移号, for a fee per head from the
 * treasury. Both directions share propose, which validates the number and asks, and resettle,
 * which checks the conditions and carries out the move. The list is rebuilt afterwards so that it
 * shows the new populations.
 */
#include "Faction/ShiLiManager.h"

#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Faction/Government.h"
#include "Faction/GovernmentItems.h"

using namespace government;

namespace {

/// The names that the two ends of a migration go by.
struct Route {
    std::string_view from;
    std::string_view to;
};

// These are just words for the messages. The cities themselves are passed separately by 人口迁出逻辑 and
// 人口迁入逻辑, so source and destination there must follow the same direction as the route.
constexpr Route kToCapital{"该城池", "首府城池"};
constexpr Route kFromCapital{"首府", "该城池"};

城池属性* chosenCity() {
    return findCity(ShiLiManager::Instance->预操作人口迁移号);
}

void resettle(const Route& route, 城池属性* source, 城池属性* destination, Amount people) {
    // For a count that came through propose, checkedProduct has already accepted this same
    // multiplication.
    const Amount fee = people * kMigrationFee;
    const int factionId = player().势力序号;
    if (ShiLiManager::返回府库钱财(factionId) < fee)
        return GameUIManager::弹出提示("府库钱财不足！");
    // Both cities are looked up again after the confirmation, and either may be gone by then.
    if (!source || !destination)
        return;
    if (source->人口 < people)
        return GameUIManager::弹出提示(join(route.from, "人口不足！"));
    // The source must keep kFewestPeople, so a city of 5000 can send at most 5000 minus that
    // number. The previous test makes sure the difference is not negative.
    if (source->人口 - people < kFewestPeople)
        return GameUIManager::弹出提示(
            join("迁移失败，迁移后", route.from, "人口不足", kFewestPeople, "人！"));
    ShiLiManager::扣除势力钱财(factionId, fee);
    lose(source->人口, people);
    gain(destination->人口, people);
    GameUIManager::弹出提示("人口迁移成功！");
    ShiLiManager::Instance->刷新人口迁移列表();
}

void 人口迁出逻辑(Amount people) {
    resettle(kToCapital, chosenCity(), ShiLiManager::playerCapital(), people);
}

void 人口迁入逻辑(Amount people) {
    resettle(kFromCapital, ShiLiManager::playerCapital(), chosenCity(), people);
}

void propose(const Route& route, void (*confirmed)(Amount)) {
    const auto people = parsePositive(ShiLiManager::Instance->人口迁移输入框.text());
    if (!people)
        return GameUIManager::弹出提示("请输入人数！");
    const auto fee = checkedProduct(people, kMigrationFee);
    // A fee too large to calculate is reported as one the treasury cannot meet.
    if (!fee)
        return GameUIManager::弹出提示("府库钱财不足！");
    if (!ShiLiManager::playerCapital())
        return GameUIManager::弹出提示("首府已经失守！");
    // The action copies the head count and the function pointer, because this call has returned by
    // the time the player answers.
    TiShiManager::打开提示(join("您确定要从", route.from, "迁移", *people, "名百姓至", route.to,
                                "吗？这将从势力府库支出", *fee, "铢的安置费用！"),
                           [=] { confirmed(*people); });
}

} // namespace

void ShiLiManager::打开人口迁移列表界面() {
    刷新人口迁移列表();
    人口迁移列表界面.show();
}

void ShiLiManager::关闭人口迁移列表界面() {
    人口迁移列表界面.hide();
    人口迁移列表父物体.destroyChildren();
}

void ShiLiManager::刷新人口迁移列表() {
    人口迁移列表父物体.destroyChildren();
    // The capital is listed too, set apart by its colour.
    for (const 城池属性& city : citiesOf(player().势力序号))
        人口迁移信息条
            .copyInto(人口迁移列表父物体, city.城池序号, cells(city.城池名称, join(city.人口, "人")))
            .setTone(city.城池序号 == 返回玩家首府城池() ? ui::Tone::Cinnabar : ui::Tone::Ink);
}

void ShiLiManager::关闭人口迁移详情界面() {
    人口迁移详情界面.hide();
    刷新人口迁移列表();
}

void ShiLiManager::人口迁出() {
    propose(kToCapital, 人口迁出逻辑);
}

void ShiLiManager::人口迁入() {
    propose(kFromCapital, 人口迁入逻辑);
}
