/*
 * Builds the panel where an army is gathered, with the lists and popups that open from it. The
 * main panel shows troops and engines as requirements, each with a seal that follows a check of
 * the manager, while generals and funds open panels of their own. Buttons only pass a type number
 * or a kind of move to the manager, and the captions read the new state back through lambdas.
 * Several figures are not computed here but cut by line number out of one summary label, so the
 * two line constants must agree with the way the manager writes that label.
 */
#include "Scene/City/SiegePanels.h"

#include "City/CityManager.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;
using Siege = BattleCityManager;

namespace {

// Lines of the muster's summary.
constexpr int kGeneralLine = 3;
constexpr int kFirstTroopLine = 4;

Words summary(int line) {
    return lineOf(Siege::Instance->调集兵将界面_备战详情, line);
}

// Used both on the main panel and in the city list. Both copies read the same label, so they
// cannot disagree.
Element troopTiles() {
    Elements tiles;
    for (int type = 0; type < std::ssize(kTroopTypes); ++type)
        tiles.push_back(tile(summary(kFirstTroopLine + type)));
    return row(tiles).gap(Space::Tight);
}

/// The head of something that the army cannot march without, sealed once it is in order.
Element requirement(const char* name, const Words& need, bool (Siege::*isLacking)() const) {
    // The check is kept as a member pointer and run on the manager each time, so the seal's word
    // and its tone come from the same answer.
    const auto lacking = [isLacking] { return (Siege::Instance->*isLacking)(); };
    return row({
        heading(name).snug(),
        note(need),
        seal([lacking] { return lacking() ? "未备" : "已备"; })
            .tonedBy([lacking] { return lacking() ? Tone::Cinnabar : Tone::Jade; }),
    });
}

Element troops(Siege& siege) {
    // The subtraction is reached only while troops are lacking. Were the minimum 1000, an army of
    // 400 would read as 还差600人.
    const auto need = [&siege] {
        return siege.lacksTroops() ? join("还差", Siege::kLeastTroops - siege.ownTroops(), "人")
                                   : join("共", siege.ownTroops(), "人");
    };
    return card({
        requirement("兵马", need, &Siege::lacksTroops),
        troopTiles(),
        button("从各城调兵", &Siege::控制调集城池列表界面),
    }).gap(Space::Tight);
}

// The lambdas keep a reference to the engines record, so it must be a lasting member such as
// siege.rams, not a temporary. Its armoury field is a pointer to a member of the faction, which
// lets one stepper read the right stock for either engine.
Element engineStepper(std::string_view emblemName, const Siege::Engines& engines, EngineMove take, EngineMove giveBack) {
    return row({
        emblem(emblemName),
        column({
            text(engines.name),
            note([&engines] { return join("武库尚有", playerFaction()->*engines.armoury, engines.unit); }),
        }).gap(Space::None).place(Align::Center),
        button("－", call(&Siege::增减攻城器械, giveBack)).size(44).place(Align::Center),
        heading([&engines] { return join(engines.held, "/", Siege::kMostEngines); }).centered().width(38),
        button("＋", call(&Siege::增减攻城器械, take)).size(44).place(Align::Center),
    }).gap(Space::Tight);
}

Element engines(Siege& siege) {
    // This note depends on the wall alone, while the seal beside it depends on lacksRam(). A
    // change to the rule for rams has to be made with both in mind.
    const auto need = [&siege] { return siege.敌方城防值 > 0 ? "城墙未破，须带攻城车" : "城墙已破，无须器械"; };
    return card({
        requirement("器械", need, &Siege::lacksRam),
        engineStepper("ram", siege.rams, EngineMove::TakeRam, EngineMove::ReturnRam),
        engineStepper("catapult", siege.catapults, EngineMove::TakeCatapult, EngineMove::ReturnCatapult),
    }).gap(Space::Tight);
}

Element garrison(Siege& siege) {
    Elements draws;
    // Troop types are numbered from 1 for the manager, though the table starts at 0. The number is
    // raised as each button is made, so the first row sends 1 and the second 2.
    for (int troopType = 1; const TroopType& type : kTroopTypes)
        draws.push_back(button(join("调", type.name), call(&Siege::城池详情_调集兵力, troopType++)));
    // One popup serves whichever city is picked: the name is looked up from the manager's current
    // city number when the caption is evaluated.
    const auto name = [&siege] { return CityManager::获取城池名称(siege.预调集城池号); };
    return popup(siege.调集兵将_城池详情界面, name, onClose(&Siege::关闭调用城池详情界面), {
        card({ledger(siege.调集兵将_城池兵力显示)}),
        amountInput(siege.城池兵力界面_数额输入框, "调集多少人"),
        actions(draws).gap(Space::Tight),
    });
}

// The same manager method opens this list from the troops card, closes it, and answers the finish
// button, so a change to it affects all three.
Element cityList(Siege& siege) {
    return sheet(siege.调集兵将_城池列表界面, "从各城调兵", onClose(&Siege::控制调集城池列表界面), {
        card("已调集", {troopTiles()}).gap(Space::Tight),
        list(siege.调集兵将_城池列表父物体, {{"城池"}, {"步兵"}, {"弓兵"}, {"骑兵"}, {"水军"}}, "暂无城池"),
        note("点选城池调兵。战后，兵马一律回到首府。").centered(),
        actions({primary("调兵完毕", &Siege::控制调集城池列表界面)}),
        garrison(siege),
    });
}

Element generalList(Siege& siege) {
    return sheet(siege.调集兵将_武将列表界面, "随军武将", onClose(&Siege::控制调集武将列表界面), {
        well({ledger(summary(kGeneralLine))}),
        list(siege.调集兵将_武将列表父物体, {{"武将"}, {"智谋"}, {"状态"}}, "麾下没有武将"),
        note(join("至多", Siege::kMostGenerals, "名武将参战，点将时可各领一个兵种。")).centered(),
        actions({primary("选将完毕", &Siege::控制调集武将列表界面)}),
        popup(siege.调集兵将_武将详情界面, siege.调集兵将_武将名称显示, onClose(&Siege::关闭调用武将详情界面), {
            card({row({emblem("general"), ledger(siege.调集兵将_武将状态显示).place(Align::Center)})}),
            actions({button("待命", &Siege::武将详情_待命), primary("参战", &Siege::武将详情_参战)}),
        }),
    });
}

Element warChest(Siege& siege) {
    // All four buttons share one method and differ only in the ChestMove. The amount is not passed
    // along; the player types it in the field above.
    const auto move = [](const char* caption, ChestMove how) { return button(caption, call(&Siege::调集兵将_调集钱粮, how)); };
    return popup(siege.调集兵将_钱粮界面, "随军钱粮", onClose(&Siege::控制调集钱粮界面), {
        well({ledger([] { return join("府库钱财:", playerFaction()->钱, "铢\r\n府库粮食:", playerFaction()->粮, "斤"); })}),
        card({ledger([&siege] { return join("已调钱财:", siege.预军费, "铢\r\n已调粮食:", siege.预军粮, "斤"); })}),
        amountInput(siege.调集兵将界面_数额输入框, "数额"),
        grid(2, {
            move("调集钱财", ChestMove::TakeMoney),
            move("调集粮食", ChestMove::TakeGrain),
            move("钱财入库", ChestMove::ReturnMoney),
            move("粮食入库", ChestMove::ReturnGrain),
        }),
        note("不论胜败，战后钱粮如数入库。").centered(),
    });
}

} // namespace

Element musterPanel(Siege& siege) {
    const auto marching = [&siege] { return join("参战", siege.获取参战武将人数(), "/", Siege::kMostGenerals, "名"); };
    // Either money or grain is enough to count as carried; the army may also march with neither.
    const auto carried = [&siege] { return siege.预军费 > 0 || siege.预军粮 > 0 ? "已随军" : "可以不带"; };
    return sheet(siege.调集兵将界面, "调集兵将", onClose(&Siege::控制调集兵将界面), {
        siegeSteps(SiegeStep::Muster),
        troops(siege),
        engines(siege),
        row({
            offer("general", "武将", marching, &Siege::控制调集武将列表界面),
            offer("chest", "钱粮", carried, &Siege::控制调集钱粮界面),
        }),
        image("camp").look(Look::Cover).grow().height(1),
        actions({primary("准备完成", &Siege::准备完成)}),
        cityList(siege),
        generalList(siege),
        warChest(siege),
    });
}

} // namespace scene
