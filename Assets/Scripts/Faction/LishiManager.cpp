/*
 * Plays out dated turning points by rewriting who owns cities and generals. Each call searches the
 * table for entries dated today; `play` then tests that both factions stand, tests the entry's own
 * condition, and draws for whether history takes its course. The effects differ in how much passes
 * to the winner and in who governs afterwards. Nothing here records a past event, so one whose day
 * goes by without a call does not come back.
 */
#include "Faction/LishiManager.h"

#include "City/CityManager.h"
#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/LordData.h"
#include "Core/ShiLiData.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "Faction/ShiLiManager.h"
#include "platform/Random.h"

namespace {

struct City {
    enum : int { 南郡 = 1078, 汉中 = 1091, 蜀郡 = 1094 };
};

constexpr int kJingProvince = 11;

struct HistoricalEvent {
    int year;
    int month;
    int day;
    int winner;
    int loser;
    void (*effect)(const HistoricalEvent&);
    /// The city that the event is about, if there is one: the loser must hold it, or it becomes the capital.
    int city = 0;
    // Null means that nothing is tested beyond both factions still standing.
    bool (*condition)(const HistoricalEvent&) = nullptr;
    std::string_view news;
    // Shown when the draw goes against the event; while it is empty, that outcome passes in
    // silence.
    std::string_view newsOfRefusal{};
};

/// The winner's lord, who governs in person wherever a governor is replaced. Asked of his faction, so that he
/// is one of the roster.
int governorOf(const HistoricalEvent& event) {
    return ShiLiData::获取势力领导者(event.winner);
}

void handOver(城池属性& city, const HistoricalEvent& event) {
    city.归属势力 = event.winner;
    city.太守序号 = governorOf(event);
}

void handOverGenerals(const HistoricalEvent& event) {
    for (武将属性& general : generals())
        if (general.归属势力 == event.loser)
            general.归属势力 = event.winner;
}

/// The loser submits with all that he has.
void submit(const HistoricalEvent& event) {
    for (城池属性& city : citiesOf(event.loser))
        handOver(city, event);
    handOverGenerals(event);
}

/// The winner takes the loser's place: he moves his capital there and leaves the other governors in office.
void supplant(const HistoricalEvent& event) {
    for (城池属性& city : citiesOf(event.loser)) {
        city.归属势力 = event.winner;
        // The capital moves only if the loser still holds `event.city`, as the loop visits no
        // other faction's cities. In the event of 214, 蜀郡 becomes the winner's capital with his
        // lord as governor, while the loser's other cities change only their faction.
        if (city.城池序号 == event.city) {
            city.太守序号 = governorOf(event);
            CityManager::设置首府城池(event.winner, event.city);
        }
    }
    handOverGenerals(event);
}

void inherit(const HistoricalEvent& event) {
    supplant(event);
    // Treasury and granary sit on the faction's record and not in its cities, so `supplant` does
    // not carry them over.
    ShiLiManager::势力钱财操作(StockChange::Add, event.winner, ShiLiManager::返回府库钱财(event.loser));
    ShiLiManager::势力粮食操作(StockChange::Add, event.winner, ShiLiManager::返回府库粮食(event.loser));
}

void seizeCity(const HistoricalEvent& event) {
    // The lookup is used unchecked, so an event with this effect must name a city that exists. The
    // loser keeps his generals.
    handOver(*findCity(event.city), event);
}

void seizeJingProvince(const HistoricalEvent& event) {
    // Takes every city the loser holds in the province, not just the one named in the event, and
    // leaves him his generals.
    for (城池属性& city : citiesOf(event.loser))
        if (city.归属州 == kJingProvince)
            handOver(city, event);
}

bool liuBeiRulesShuAndLoserHoldsCity(const HistoricalEvent& event) {
    // 刘备 is named outright because he is the winner in one event that uses this test and the loser
    // in the other.
    return ShiLiManager::返回势力首府城池(FactionOf::刘备) == City::蜀郡 &&
           CityManager::返回城池势力(event.city) == event.loser;
}

// clang-format off
constexpr std::array<HistoricalEvent, 6> kEvents{{
    {.year = 208, .month = 8, .day = 2,
     .winner = FactionOf::刘备, .loser = FactionOf::刘表,
     .effect = inherit, .city = City::南郡,
     .news = "听闻：刘表欲将荆州交托予刘备管理，刘备接受了，刘备成为了新的荆州牧，天下局势发生了巨大的变化！",
     .newsOfRefusal = "听闻：刘表欲将荆州交托予刘备管理，刘备拒绝了...."},
    {.year = 210, .month = 8, .day = 10,
     .winner = FactionOf::孙权, .loser = FactionOf::士燮,
     .effect = submit,
     .news = "士燮归顺了孙权！"},
    {.year = 214, .month = 6, .day = 5,
     .winner = FactionOf::刘备, .loser = FactionOf::刘璋,
     .effect = supplant, .city = City::蜀郡,
     .news = "听闻：刘备吞并了刘璋所有城池，天下局势发生了巨大的变化！"},
    {.year = 215, .month = 6, .day = 8,
     .winner = FactionOf::曹操, .loser = FactionOf::张鲁,
     .effect = submit,
     .news = "张鲁归顺了曹操！"},
    {.year = 219, .month = 5, .day = 10,
     .winner = FactionOf::刘备, .loser = FactionOf::曹操,
     .effect = seizeCity, .city = City::汉中, .condition = liuBeiRulesShuAndLoserHoldsCity,
     .news = "刘备占据了汉中！"},
    {.year = 219, .month = 11, .day = 10,
     .winner = FactionOf::孙权, .loser = FactionOf::刘备,
     .effect = seizeJingProvince, .city = City::南郡, .condition = liuBeiRulesShuAndLoserHoldsCity,
     .news = "孙权袭取了刘备的荆州！"},
}};
// clang-format on

void play(const HistoricalEvent& event) {
    if (!ShiLiManager::势力是否存在(event.winner) || !ShiLiManager::势力是否存在(event.loser))
        return;
    if (event.condition && !event.condition(event))
        return;
    // Drawn after the tests, so that a refusal is not announced for an event that could not have
    // happened. A 0 applies the effect; a 1 leaves the world as it was.
    if (platform::Random::between(0, 1) == 0) {
        event.effect(event);
        GameUIManager::系统提示(event.news);
    } else if (!event.newsOfRefusal.empty()) {
        GameUIManager::系统提示(event.newsOfRefusal);
    }
}

} // namespace

void LishiManager::判断历史事件() {
    for (const HistoricalEvent& event : kEvents)
        if (TimeManager::Instance->年 == event.year && TimeManager::isToday(event.month, event.day))
            play(event);
}
