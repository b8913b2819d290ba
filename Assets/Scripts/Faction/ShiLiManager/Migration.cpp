#include "Faction/ShiLiManager.h"

#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TiShiManager.h"
#include "Faction/Government.h"
#include "Faction/GovernmentItems.h"

using namespace government;

namespace {

/// One end of a migration: the capital, or the city that the player has picked.
struct Place {
    int cityId;
    std::string_view name;
};

void resettle(Place from, Place to, Amount people, Amount fee) {
    const int factionId = player().势力序号;
    if (ShiLiManager::返回府库钱财(factionId) < fee)
        return GameUIManager::弹出提示("府库钱财不足！");
    城池属性* source = findCity(from.cityId);
    城池属性* destination = findCity(to.cityId);
    if (!source || !destination)
        return;
    if (source->人口 < people)
        return GameUIManager::弹出提示(join(from.name, "人口不足！"));
    if (source->人口 - people < kFewestPeople)
        return GameUIManager::弹出提示(
            join("迁移失败，迁移后", from.name, "人口不足", kFewestPeople, "人！"));
    ShiLiManager::扣除势力钱财(factionId, fee);
    lose(source->人口, people);
    gain(destination->人口, people);
    GameUIManager::弹出提示("人口迁移成功！");
    ShiLiManager::Instance->刷新人口迁移列表();
}

void propose(Place from, Place to) {
    const auto people = parsePositive(ShiLiManager::Instance->人口迁移输入框.text());
    if (!people)
        return GameUIManager::弹出提示("请输入人数！");
    const auto fee = checkedProduct(people, kMigrationFee);
    if (!fee)
        return GameUIManager::弹出提示("府库钱财不足！");
    TiShiManager::打开提示(join("您确定要从", from.name, "迁移", *people, "名百姓至", to.name,
                                "吗？这将从势力府库支出", *fee, "铢的安置费用！"),
                           [=] { resettle(from, to, *people, *fee); });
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
    for (const 城池属性& city : citiesOf(player().势力序号))
        人口迁移信息条
            .copyInto(人口迁移列表父物体, city.城池序号, cells(city.城池名称, join(city.人口, "人")))
            .setTone(city.城池序号 == 返回玩家首府城池() ? ui::Tone::Cinnabar : ui::Tone::Ink);
}

void ShiLiManager::关闭人口迁移详情界面() {
    人口迁移详情界面.hide();
    刷新人口迁移列表();
}

void ShiLiManager::人口迁出() const {
    propose({预操作人口迁移号, "该城池"}, {返回玩家首府城池(), "首府城池"});
}

void ShiLiManager::人口迁入() const {
    propose({返回玩家首府城池(), "首府"}, {预操作人口迁移号, "该城池"});
}
