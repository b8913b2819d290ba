/*
 * Builds the main game screen: the date on top, a scrolling middle with the character's figures
 * and the log, and a grid of twelve entries to the other managers' screens. Most figures are
 * labels owned by the UI manager, which this code only places. The gauges and the clock's tone
 * instead read live values through references, so those objects must last as long as the screen.
 */
#include "Scene/Screens.h"

#include "Career/JueSeManager.h"
#include "City/CityManager.h"
#include "City/LordManager.h"
#include "City/XingDongManager.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TimeManager.h"
#include "Faction/ShiLiManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Scene/Common.h"
#include "Services/ChengJiuManager.h"
#include "Services/QianDaoManager.h"

namespace scene {
namespace {

/// The calendar's three lines (date, season, running or paused), set side by side.
Element dateLine() {
    const TimeManager& time = *TimeManager::Instance;
    const Label& line = time.游戏主界面_时间显示;
    return tappable({
        row({
            seal(lineOf(line, 1)).width(32),
            heading(lineOf(line, 0)),
            text(lineOf(line, 2)).snug().tonedBy([&time] { return time.是否流逝 ? Tone::Jade : Tone::Cinnabar; }),
        }),
    }, &TimeManager::调控时间).look(Look::Plain).padding(Space::Tight);
}

// The points come by reference and are read at each evaluation; a copy would freeze the meter. The
// scale is 100, so 65 points give 0.65. Both health and mood use the kWeakHealth limit, and a
// value equal to it already turns cinnabar.
Element gauge(Label& label, const int& points) {
    const auto tone = [&points] { return points <= PlayerData::kWeakHealth ? Tone::Cinnabar : Tone::Jade; };
    return column({
        ledger(label),
        meter([&points] { return static_cast<float>(points) / 100; }).tonedBy(tone),
    }).gap(Space::None);
}

Element statusCard(GameUIManager& hub) {
    return card({
        grid(4, {
            tile(hub.游戏主界面_姓名显示).tone(Tone::Cinnabar),
            tile(hub.游戏主界面_年龄显示),
            tile(hub.游戏主界面_身份显示),
            tile(hub.游戏主界面_状态显示),
            tile(hub.游戏主界面_势力显示),
            tile(hub.游戏主界面_位置显示),
            tile(hub.游戏主界面_官职显示),
            tile(hub.游戏主界面_爵位显示),
        }).gap(Space::Tight),
        rule(),
        row({
            gauge(hub.游戏主界面_健康值显示, player().健康值),
            gauge(hub.游戏主界面_心情值显示, player().心情值),
        }).gap(Space::Loose),
        ledger(hub.游戏主界面_钱显示).tone(Tone::Bronze),
    }).gap(Space::Tight);
}

Element entries() {
    return grid(4, {
        entry("character", "角色", &JueSeManager::控制角色界面显示),
        entry("faction", "势力", &ShiLiManager::控制势力界面显示),
        entry("city", "城池", &CityManager::控制城池界面显示),
        entry("general", "武将", &LordManager::控制武将界面显示),
        entry("family", "家族", &JiaZuManager::控制家族界面显示),
        entry("trades", "百业", &BaiYeManager::控制百业界面显示),
        entry("caravan", "贸易", &MaoYiManager::控制贸易界面显示),
        entry("action", "行动", &XingDongManager::控制行动界面显示),
        entry("market", "集市", &ShopManager::控制集市界面显示),
        entry("rollcall", "点卯", &QianDaoManager::控制点卯界面显示),
        entry("achievement", "成就", &ChengJiuManager::控制成就界面显示),
        entry("settings", "设置", &GameUIManager::控制设置界面显示),
    }).gap(Space::Tight);
}

} // namespace

Element mainScreen() {
    GameUIManager& hub = *GameUIManager::Instance;
    // The entries and the version note stay outside the scroll, so they remain in reach however
    // long the status and log become.
    return screen(hub.游戏主界面, {
        image("ridge").place(Align::Start),
        column({
            dateLine(),
            scroll({
                statusCard(hub),
                logView(hub.游戏主界面_滑动条, hub.游戏主界面_日志内容).height(70),
            }).gap(Space::Tight),
            entries(),
            note(hub.主界面版本号).centered(),
        }).padding(Space::Normal).gap(Space::Tight),
    });
}

} // namespace scene
