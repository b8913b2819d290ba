/*
 * Plays the one stratagem that a siege allows at the walls. 略施计谋 needs a commander with some 智谋值,
 * looks up the odds for the best of them, draws, and lets carryOut apply a success. Losses may
 * overshoot there, so 校正数值 follows before the redraw.
 */
#include "City/BattleCityManager.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "platform/Random.h"

using platform::Random;

namespace {

/// A stratagem succeeds one time in so many.
struct Odds {
    int mostWits;
    int trick;
    int surrender;
};

// Rows must ascend by mostWits, as oddsOf searches them by bisection. The last row takes any
// higher value, so the search always finds one.
constexpr std::array<Odds, 7> kOdds{{
    {0, 21, 501},
    {50, 21, 491},
    {70, 16, 451},
    {80, 11, 401},
    {90, 6, 351},
    {100, 4, 301},
    {std::numeric_limits<int>::max(), 2, 81},
}};

struct Report {
    std::string_view success;
    std::string_view failure;
};

/// In the order of `Stratagem`.
constexpr std::array<Report, 3> kReports{{
    {"敌军中计了！敌军部分兵力出城与我军在城外发生大战！", "敌军并未中计！我军计谋次数用尽！"},
    {"策反成功！部分守军趁机投奔了我军！", "策反失败！我军计谋次数用尽！"},
    {"劝降成功！！", "劝降失败！我军计谋次数用尽！"},
}};

constexpr int kMostDefectors = 20;

} // namespace

int BattleCityManager::判断最高智谋() const {
    int best = std::numeric_limits<int>::min();
    for (const Arm& arm : arms)
        best = std::max(best, 获取武将智谋(arm.commander));
    return best;
}

int BattleCityManager::oddsOf(Stratagem stratagem) const {
    // Finds the first row whose mostWits is not below the best general's: 70 gives 1 in 16 for a
    // trick, 71 already 1 in 11.
    const Odds& odds = *std::ranges::lower_bound(kOdds, 判断最高智谋(), {}, &Odds::mostWits);
    return stratagem == Stratagem::PersuadeToSurrender ? odds.surrender : odds.trick;
}

bool BattleCityManager::canScheme() const {
    return std::ranges::any_of(arms, [](const Arm& arm) { return 获取武将智谋(arm.commander) != 0; });
}

void BattleCityManager::略施计谋(Stratagem stratagem) {
    if (!canScheme())
        return GameUIManager::弹出提示("您没有统兵的将军，无法施计！");
    const Report* report = rowOf(kReports, static_cast<int>(stratagem), 1);
    if (!report)
        return;
    const bool succeeds = Random::between(0, oddsOf(stratagem) - 1) == 0;
    if (succeeds)
        carryOut(stratagem);
    新增破防日志(succeeds ? report->success : report->failure);
    // Spent whether it worked or not; 出征 shows the button again.
    打开施计按钮.hide();
    施计栏目.hide();
    校正数值();
    更新破防界面UI();
}

void BattleCityManager::carryOut(Stratagem stratagem) {
    switch (stratagem) {
    case Stratagem::LureOut:
        strikeOwnTroops(1000, 2000);
        strikeEnemyTroops(1000, 2000);
        break;
    case Stratagem::InciteDefection:
        for (const Arm& arm : arms) {
            // Arms of 20 or fewer lose nobody, so no draw can exceed what is there: of 21 men at
            // least 1 stays.
            const int defectors = arm.enemy > kMostDefectors ? Random::between(10, kMostDefectors) : 0;
            lose(arm.enemy, defectors);
            gain(arm.own, defectors);
        }
        break;
    // Wins at once, with walls and garrison still standing.
    case Stratagem::PersuadeToSurrender: 胜利逻辑(); break;
    }
}
