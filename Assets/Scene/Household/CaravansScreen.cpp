/*
 * Builds the trade screen: caravan counts and route influence on top, with the sheet of the
 * player's caravans and the pearl shop nested inside it. The caravan sheet in turn holds the popup
 * for forming a caravan and the detail popup built by caravanDetailPanel. Nested panels are
 * created along with the screen, and buttons call MaoYiManager methods to show or hide them. Two
 * small builders, routeEmblem and stepper, are also used by the detail popup.
 */
#include "Scene/Household/Caravans.h"

#include "Household/MaoYiManager/Caravans.h"
#include "Household/MaoYiManager/PearlShop.h"
#include "Scene/Common.h"

namespace scene {
namespace {

using namespace caravans;

/// By `TradeRoute`.
constexpr std::array<std::string_view, 5> kRouteEmblems{"caravan", "route-west", "route-north", "route-south", "route-east"};

Element influences(const MaoYiManager& trade) {
    Elements lines;
    // Line n of the influence label is paired with entry n of kRoutes, counting from 0, so the
    // manager has to write that label in the order of the table. The meter reads the influence
    // through the route's member pointer; the cast keeps the fraction, so 30 of 100 fills 0.3 and
    // not 0.
    for (int line = 0; const Route& route : kRoutes)
        lines.push_back(row({
            routeEmblem(route.id),
            column({
                ledger(lineOf(trade.贸易_贸易影响, line++)),
                meter([&trade, &route] { return static_cast<float>(trade.*route.influence) / kMostInfluence; }),
            }).gap(Space::None).place(Align::Center),
        }));
    lines.push_back(note(join("货值满", kInfluentialCargo, "铢的商队返回，该路影响+1；影响越高，收入越多。")));
    return card(lines);
}

Element assignment(Label& count, CrewRole role) {
    const MaoYiManager& trade = *MaoYiManager::Instance;
    // Holding a button repeats it while there is something left to move: "－" stops when nobody is
    // assigned to this role, "＋" when nobody is left to assign. The role is captured by value
    // because it is a parameter that ends with this call.
    return stepper(count,
                   button("－", call(&MaoYiManager::组建商队_减少, role))
                       .repeatingWhileHeld([&trade, role] { return trade.*roleOf(role).assigned > 0; }),
                   button(join("＋\r\n", roleOf(role).price, "铢"), call(&MaoYiManager::组建商队_增加, role))
                       .repeatingWhileHeld([&trade] { return trade.临时缓存_待分配人数 > 0; }));
}

// The meter fills as people are assigned: with a full crew of 50 and 10 still unassigned it stands
// at 1 - 10/50 = 0.8. The total cost is read through a lambda, since it changes along with the
// assignment.
Element forming(MaoYiManager& trade) {
    return popup(trade.组建商队界面, "组建商队", onClose(&MaoYiManager::控制组建商队界面显示), {
        note(join("一支商队须满", kFullCrew, "人。成员越多，收入越多；护卫不少于劫匪，方能将其击退。")),
        column({
            ledger(trade.组建商队_待分配人数),
            meter([&trade] { return 1 - static_cast<float>(trade.临时缓存_待分配人数) / kFullCrew; }),
        }).gap(Space::Tight),
        card({
            assignment(trade.组建商队_成员人数, CrewRole::Member),
            assignment(trade.组建商队_护卫人数, CrewRole::Guard),
            note("按住可连续增减").centered(),
        }),
        purse(Purse::Own),
        actions({primary([&trade] { return join("组建\r\n共", trade.formingCost(), "铢"); }, &MaoYiManager::组建商队_组建)}),
    });
}

Element myCaravans(MaoYiManager& trade) {
    return sheet(trade.我的商队界面, "我的商队", onClose(&MaoYiManager::控制我的商队界面显示), {
        card({row({
            column({
                ledger(trade.我的商队_获批出行次数),
                note("每月初一重置为1次"),
            }).gap(Space::None).place(Align::Center),
            button("增加次数\r\n观看广告", &MaoYiManager::增加贸易出行次数).snug(),
        })}),
        purse(Purse::Own),
        list(trade.我的商队列表父物体, {{"序号"}, {"携带总值", 1.6F}, {"成员"}, {"护卫"}, {"状态"}},
             "尚无商队。组建一支，装上货物，便可出行。"),
        actions({primary("组建商队", &MaoYiManager::控制组建商队界面显示)}),
        forming(trade),
        caravanDetailPanel(),
    });
}

Element pearlShop(MaoYiManager& trade) {
    Elements goods;
    // Goods are numbered from 1, as the counter is raised before it is passed on: the first entry
    // sends 1. Reordering kPearlGoods therefore changes which number each good sends to the
    // manager.
    for (int number = 0; const PearlGood& good : kPearlGoods)
        goods.push_back(entry(good.emblem, join(good.effect(), "\r\n宝珠1颗"), call(&MaoYiManager::宝珠兑换商品, ++number)));
    return popup(trade.宝珠商铺界面, "宝珠商铺", onClose(&MaoYiManager::控制宝珠商铺界面显示), {
        stockStrip("pearl", ledger(trade.宝珠商铺_宝珠)),
        grid(3, goods).gap(Space::Tight),
        note(join("货值满", kGreatCargo, "铢的商队自塞北返回，可得宝珠。")),
    });
}

} // namespace

Element routeEmblem(TradeRoute route) {
    // The enum value is used as an index, so kRouteEmblems must keep the order of TradeRoute and
    // grow with it.
    return emblem(nameAt(kRouteEmblems, static_cast<int>(route)));
}

// Both buttons get the same fixed width, which keeps the counts of stacked steppers aligned
// whatever the captions say.
Element stepper(const Words& count, const Element& fewer, const Element& more) {
    return row({fewer.width(64), tile(count).place(Align::Center), more.width(64)});
}

Element caravansScreen() {
    MaoYiManager& trade = *MaoYiManager::Instance;
    return sheet(trade.贸易界面, "贸易", onClose(&MaoYiManager::控制贸易界面显示), {
        image("road").look(Look::Cover).grow().height(90),
        card({row({
            tile(trade.贸易_我的商队),
            tile(trade.贸易_闲置商队),
            tile(trade.贸易_出行商队).tone(Tone::Jade),
            tile(trade.贸易_被扣商队).tone(Tone::Cinnabar),
        })}),
        influences(trade),
        actions({
            button("宝珠商铺", &MaoYiManager::控制宝珠商铺界面显示),
            primary("我的商队", &MaoYiManager::控制我的商队界面显示),
        }),
        myCaravans(trade),
        pearlShop(trade),
    });
}

} // namespace scene
