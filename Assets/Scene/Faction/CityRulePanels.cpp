/*
 * Builds the panels for sharing out money and grain, appointing governors, moving the capital and
 * moving people. Three are sheets with a list of cities and a nested detail popup; the capital's
 * is a single popup. A detail popup isn't handed a city: it reads the number kept in a field of
 * ShiLiManager, and its buttons call ShiLiManager methods. The text lambdas read that number and
 * the figures when they run, so one popup serves whichever city is chosen.
 */
#include "Scene/Faction/GovernmentPanels.h"

#include "City/CityManager.h"
#include "Core/CityData.h"
#include "Faction/Government.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;
using namespace government;

namespace {

constexpr const char* kNoCities = "暂无城池";

/// A title that follows a selection.
Words titleOf(const int& cityId, const char* topic) {
    // cityId is a reference, so the lambda refers to the caller's own variable, not to a copy, and
    // the title follows later changes. The argument must therefore outlive the panel; a temporary
    // would leave the reference dangling. topic is kept as a bare pointer, which suits the string
    // literals passed here.
    return [&cityId, topic] { return join(CityManager::获取城池名称(cityId), topic); };
}

Element allocationDetail(ShiLiManager& realm) {
    // Must stay a reference: a plain int would freeze the number at its value when the panel was
    // built, and the lambdas that capture it by reference would be left pointing at a dead local.
    const int& cityId = realm.预操作分配钱粮号;
    return popup(realm.分配钱粮详情界面, titleOf(cityId, "钱粮"), onClose(&ShiLiManager::关闭分配钱粮详情界面), {
        well({
            ledger([] { return join("府库\r\n钱:", playerFaction()->钱, "铢\r\n粮:", playerFaction()->粮, "斤"); }),
            rule(),
            ledger([&cityId] {
                return join("城中\r\n钱:", valueIn(cityId, &城池属性::钱财), "铢\r\n粮:", valueIn(cityId, &城池属性::粮草), "斤");
            }),
        }),
        amountInput(realm.钱粮分配详情_数额输入框, "数额"),
        actions({
            grid(2, {
                button("分配钱财\r\n府库拨给此城", &ShiLiManager::内政钱粮_分配钱财),
                button("分配粮食\r\n府库拨给此城", &ShiLiManager::内政钱粮_分配粮食),
                button("收缴钱财\r\n此城上缴府库", &ShiLiManager::内政钱粮_收缴钱财),
                button("收缴粮食\r\n此城上缴府库", &ShiLiManager::内政钱粮_收缴粮食),
            }),
        }),
    });
}

Element governorCandidates(ShiLiManager& realm) {
    const int& cityId = realm.预操作册封城池号;
    return popup(realm.册封武将列表界面, titleOf(cityId, "太守"), onClose(&ShiLiManager::关闭册封武将界面), {
        ledger([&cityId] { return "现任:" + CityManager::太守判断(valueIn(cityId, &城池属性::太守序号)); }),
        list(realm.册封武将列表父物体, {{"点选一位武将接任"}}, "帐下暂无武将").height(290),
        actions({primary("亲自管理", &ShiLiManager::亲自管理)}),
    });
}

Element migrationDetail(ShiLiManager& realm) {
    const int& cityId = realm.预操作人口迁移号;
    // Can be handed on and called after this function returns, because cityId refers to the field
    // in ShiLiManager. The capital is looked up anew on each call, so the second figure follows a
    // move of the capital.
    const auto census = [&cityId] {
        return join("此城人口:", valueIn(cityId, &城池属性::人口), "人\r\n首府人口:",
                    valueIn(ShiLiManager::返回玩家首府城池(), &城池属性::人口), "人");
    };
    return popup(realm.人口迁移详情界面, titleOf(cityId, "人口"), onClose(&ShiLiManager::关闭人口迁移详情界面), {
        purse(Purse::Treasury),
        card({ledger(census)}),
        amountInput(realm.人口迁移输入框, "人数"),
        note(join("每人安置费", kMigrationFee, "铢。城中至少须留", kFewestPeople, "人。")),
        actions({
            button("迁出\r\n此城迁往首府", &ShiLiManager::人口迁出),
            button("迁入\r\n首府迁往此城", &ShiLiManager::人口迁入),
        }),
    });
}

} // namespace

Element allocationPanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.分配钱粮列表界面, "分配钱粮", onClose(&ShiLiManager::控制势力内政_分配钱粮界面显示), {
        purse(Purse::Treasury),
        list(realm.分配钱粮列表父物体, {{"城池", 0.65F}, {"人口"}, {"钱财", 1.15F}, {"粮草", 1.15F}}, kNoCities),
        note("兵俸军粮先由本城支付，不足时才动用府库。").centered(),
        allocationDetail(realm),
    });
}

Element governorsPanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.册封城池列表界面, "册封太守", onClose(&ShiLiManager::关闭册封城池界面), {
        list(realm.册封城池列表父物体, {{"城池"}, {"太守"}}, kNoCities),
        note("一人可兼领数城。太守改投别家，所领之城也随之而去。").centered(),
        governorCandidates(realm),
    });
}

Element capitalPanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return popup(realm.首府迁移列表界面, "迁移首府", onClose(&ShiLiManager::控制势力内政_首府迁移界面显示), {
        purse(Purse::Treasury),
        ledger([] { return "当前首府:" + CityManager::获取城池名称(ShiLiManager::返回玩家首府城池()); }).tone(Tone::Cinnabar),
        list(realm.首府迁移列表父物体, {{join("点选新的首府，需", inTenThousands(kRelocationPrice))}}, kNoCities).height(290),
        note("新兵在首府集结，水军与远征军也由首府出发。"),
    });
}

Element migrationPanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.人口迁移列表界面, "迁移人口", onClose(&ShiLiManager::关闭人口迁移列表界面), {
        purse(Purse::Treasury),
        list(realm.人口迁移列表父物体, {{"城池"}, {"人口", 1.5F}}, kNoCities),
        note("点选一城，与首府（朱字）之间迁移百姓。").centered(),
        migrationDetail(realm),
    });
}

} // namespace scene
