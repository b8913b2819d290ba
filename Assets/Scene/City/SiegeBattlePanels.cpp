/*
 * Builds the two panels of the fighting: one for breaking the wall, one for the battle after it
 * falls. Both set the armies out through facing() and the reports through logView(), and both take
 * kNoWayOut where other sheets take a close action, so the player moves on by retreat() or by
 * attacking. The lambdas hold the manager by reference and read it when they run, so it must
 * outlive the elements.
 */
#include "Scene/City/SiegePanels.h"

#include "City/CityManager.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;
using Siege = BattleCityManager;

namespace {

/// The two armies face to face, under a bar of how the balance lies.
Element facing(Siege& siege, const Elements& ours, const Elements& theirs) {
    return card({
        row({
            heading("我军").tone(Tone::Jade).snug(),
            meter([&siege] {
                // The sum saturates, so two huge armies cannot overflow it. With 3000 of ours
                // against 1000 of theirs the meter gets 3000 / 4000 = 0.75; with nobody on either
                // side shareOf() gives 0.
                return shareOf(siege.ownTroops(), saturatingSum(siege.ownTroops(), siege.enemyTroops()));
            }).place(Align::Center),
            heading("敌军").tone(Tone::Cinnabar).snug(),
        }),
        row({
            column(ours).gap(Space::Tight).weight(1.45F),
            rule().width(1),
            column(theirs).gap(Space::Tight),
        }),
    }).gap(Space::Tight);
}

/// The city, over a bar of how much of its wall still stands.
Element walls(Siege& siege) {
    // The meter divides the siege's own wall figure by that of the selected city, so 300 left of
    // 1200 gives 0.25. It relies on selectedCity() still naming the besieged city.
    return column({
        image("walls").grow().height(45),
        row({
            note("城墙").snug(),
            meter([&siege] { return shareOf(siege.敌方城防值, CityManager::Instance->selectedCity()->城防值); })
                .tone(Tone::Bronze).place(Align::Center),
        }),
    }).gap(Space::None).grow();
}

Element scheme(std::string_view emblemName, const char* name, const char* effect, Stratagem stratagem) {
    const auto detail = [=] {
        const Siege& siege = *Siege::Instance;
        // The odds are asked for only while a scheme is possible; a result of 4 reads as 1/4.
        return siege.canScheme() ? join(effect, "\r\n把握：1/", siege.oddsOf(stratagem)) : effect;
    };
    return offer(emblemName, name, detail, call(&Siege::略施计谋, stratagem));
}

Element stratagems(Siege& siege) {
    return popup(siege.施计栏目, "施计", onClose(&Siege::控制施计栏目界面显示), {
        scheme("army", "诱敌", "引守军出城大战，双方皆有重损", Stratagem::LureOut),
        scheme("general", "策反", "诱使少数守军投奔我军", Stratagem::InciteDefection),
        scheme("diplomacy", "劝降", "不战而得全城与守军", Stratagem::PersuadeToSurrender),
        note([&siege] {
            return siege.canScheme() ? join("将军最高智谋", siege.判断最高智谋(), "。一战只能施计一次。")
                                     : "军中没有统兵的将军。";
        }).centered(),
    });
}

Element retreat() {
    return button("全军撤退", &Siege::破防_全军撤退);
}

} // namespace

Element breachPanel(Siege& siege) {
    // The manager owns this button, so its tap is set here rather than where it is laid out. Its
    // visibility also drives the note below, which shows just when the button is hidden.
    siege.打开施计按钮.onTap(&Siege::控制施计栏目界面显示);
    const auto defenders = [&siege] {
        return join(siege.破防_敌军城防值.text(), "\r\n", siege.破防_敌军箭塔.text(), "\r\n", siege.破防_敌军兵力.text());
    };
    return sheet(siege.攻击城墙界面, siege.破防_城池名称, kNoWayOut, {
        siegeSteps(SiegeStep::Breach),
        walls(siege),
        facing(siege,
               {ledger(siege.破防_我军士气), ledger(siege.破防_我军兵力)},
               {ledger(siege.破防_敌军士气), ledger(defenders)}),
        logView(siege.破防日志滑动条, siege.破防日志内容).height(95),
        actions({
            retreat(),
            button(siege.打开施计按钮, "施计"),
            note("计谋已用").centered().shownWhen([&siege] { return !siege.打开施计按钮.isShown(); }),
            primary("组织攻城", &Siege::破防_组织攻城),
        }),
        stratagems(siege),
    });
}

Element assaultPanel(Siege& siege) {
    return sheet(siege.攻城战斗界面, siege.攻击_城池名称, kNoWayOut, {
        siegeSteps(SiegeStep::Assault),
        image("walls").grow().height(90),
        heading("城墙已破，歼灭守军即可夺城").centered(),
        facing(siege,
               {ledger(siege.攻击_我军士气), ledger(siege.攻击_我军兵力)},
               {ledger(siege.攻击_敌军士气), ledger(siege.攻击_敌军兵力)}),
        logView(siege.攻击日志滑动条, siege.攻击日志内容).height(70),
        actions({retreat(), primary("攻击敌军", &Siege::攻城_攻击敌军).weight(2)}),
    });
}

} // namespace scene
