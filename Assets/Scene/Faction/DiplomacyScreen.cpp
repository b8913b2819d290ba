/*
 * Builds the diplomacy sheet: a list of the other factions, and inside it the audience sheet with
 * its log, which in turn holds the popups for trade, gifts and demands. The faction under
 * discussion is the number in 预操作外交号, a field of ShiLiManager, whose methods also carry out the
 * buttons' actions. Amounts are typed into input fields that belong to the manager. War or peace
 * and the stock figures are read when their functions are called, while prices and limits are
 * joined into the text once, when the panel is built.
 */
#include "Scene/Faction/GovernmentPanels.h"

#include "Core/ShiLiData.h"
#include "Faction/ShiLiManager.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;
using namespace diplomacy;

namespace {

bool atWar() {
    // Looks up the selected faction on each call, so the tones and the seal follow both a new
    // selection and a change between war and peace.
    return ShiLiManager::isAtWarWith(ShiLiManager::Instance->预操作外交号);
}

Tone moodOfTalks() {
    return atWar() ? Tone::Cinnabar : Tone::Jade;
}

// stock and price are pointers to members: one picks a field of the player's faction, the other
// the same field in both price tables. Passing &势力属性::铁 with &Prices::iron thus yields the whole
// iron card; a mismatched pair would still compile and show another good's prices. The ledger
// lambda copies name and stock because it can run after this function has returned.
Element good(std::string_view emblemName, const char* name, Amount 势力属性::*stock, Amount Prices::*price, Input& field) {
    return card({
        row({
            emblem(emblemName).tone(Tone::Bronze),
            column({
                ledger([=] { return join("存", name, ":", playerFaction()->*stock, "斤"); }),
                note(join("每斤买入", kImportPrices.*price, "铢，卖出", kExportPrices.*price, "铢")),
            }).gap(Space::None),
        }),
        amountInput(field, join("交易多少斤", name)),
    }).gap(Space::Tight);
}

Element trade(ShiLiManager& realm) {
    return popup(realm.外交_交易界面, "交易", onClose(&ShiLiManager::关闭交易界面), {
        purse(Purse::Treasury),
        good("grain", "粮", &势力属性::粮, &Prices::grain, realm.外交交易_粮食输入框),
        good("iron", "铁", &势力属性::铁, &Prices::iron, realm.外交交易_铁输入框),
        note(join("一笔交易满", inTenThousands(kGenerousSum), "，双方关系各加1。")),
        actions({button("卖出", &ShiLiManager::外交交易_玩家出口), primary("买入", &ShiLiManager::外交交易_玩家进口)}),
    });
}

Element gift(ShiLiManager& realm) {
    return popup(realm.外交_给予界面, "给予", onClose(&ShiLiManager::关闭给予界面), {
        purse(Purse::Treasury),
        amountInput(realm.外交给予_钱输入框, "给予多少铢"),
        note(join("一次给予满", inTenThousands(kGenerousSum), "，双方关系各加1。")),
        actions({primary("给予", &ShiLiManager::外交给予_确定索取)}),
    });
}

Element demand(ShiLiManager& realm) {
    return popup(realm.外交_索取界面, "索取", onClose(&ShiLiManager::关闭索取界面), {
        purse(Purse::Treasury),
        amountInput(realm.外交索取_钱输入框, "索取多少铢"),
        note(join("双方关系皆须达到", kDemandRelation, "，一次至多", inTenThousands(kGreatestDemand),
                  "。对方未必答应；不论成败，双方关系各减", kDemandOffence, "。")),
        actions({primary("索取", &ShiLiManager::外交索取_确定索取)}),
    });
}

Element audience(ShiLiManager& realm) {
    return sheet(realm.外交详情界面, realm.外交详情_使臣标题, onClose(&ShiLiManager::结束外交会谈), {
        image("road").grow().height(70),
        card({
            row({
                tile(realm.外交详情_我与对方关系).tonedBy(moodOfTalks).place(Align::Center),
                column({
                    emblem("diplomacy").tonedBy(moodOfTalks),
                    seal([] { return atWar() ? "交战" : "和平"; }).tonedBy(moodOfTalks).width(52),
                }).gap(Space::Tight).snug(),
                tile(realm.外交详情_对方与我关系).tonedBy(moodOfTalks).place(Align::Center),
            }),
        }),
        logView(realm.外交详情界面_滑动条, realm.外交详情界面_日志内容).height(100),
        purse(Purse::Treasury),
        actions({
            entry("market", "交易", &ShiLiManager::外交_交易),
            entry("donate", "给予", &ShiLiManager::外交_给予),
            entry("coin", "索取", &ShiLiManager::外交_索取),
        }),
        actions({
            button(join("宣战\r\n", inTenThousands(kWarCost)), &ShiLiManager::外交_宣战).tone(Tone::Cinnabar),
            button(join("议和\r\n", inTenThousands(kPeacePrice)), &ShiLiManager::外交_议和).tone(Tone::Jade),
        }),
        trade(realm),
        gift(realm),
        demand(realm),
    });
}

} // namespace

Element diplomacyScreen() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.势力_外交界面, "外交", onClose(&ShiLiManager::控制外交界面显示), {
        purse(Purse::Treasury),
        list(realm.外交列表父物体, {{"势力", 1.5F}, {"城池"}, {"关系"}, {"局面"}}, "四海一统，再无别家势力"),
        note(join("点选一方势力，会见其使臣，每次", kAudienceFee, "铢。")).centered(),
        audience(realm),
    });
}

} // namespace scene
