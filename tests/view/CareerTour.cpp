/*
 * Walks through the career screens and calls `shot` with a name at each stop. One tour leads a
 * commoner into office and up in rank, the other takes a ruler with extreme figures to his death
 * and succession. Both write the figures straight into the game's data before they open the panels
 * by tapping.
 */
#include "view/Tour.h"

#include "Career/GuanZhiManager.h"
#include "Household/JiaZuManager.h"

namespace {

using CareerTour = Tour;

TEST_F(CareerTour, FromCommonerToOfficial) {
    startGame();
    player().名望值 = 420;
    player().功勋值 = 160;
    player().政绩值 = 130;
    player().学识值 = 64;
    tap("角色");
    shot("career-character");
    back();
    tap("势力");
    tap("官职");
    shot("career-no-office");
    tap("出任文官");
    shot("career-office");
    tap("升迁");
    shot("career-promotion");
    back();
    back();
    tap("爵位");
    tap("升爵");
    tap("升爵");
    shot("career-rank");
    tap("爵位一览");
    shot("career-ranks");
    back();
    back();
    GuanZhiManager::Instance->官员待办事务 = 12;
    tap("官员事务");
    shot("career-officials-affairs");
    tap("处理事务");
    shot("career-card");
}

TEST_F(CareerTour, ARulersLastDays) {
    startGame({.faction = "自立势力", .office = "武官", .surname = "夏侯", .givenName = "长生不老万寿无疆"});
    // Sixteen digits of money, the largest signed 32-bit integer and a given name of eight
    // characters put very long texts on the panels.
    player().钱 = playerFaction()->钱 = 9'999'999'999'999'999;
    player().名望值 = player().战功值 = player().武力值 = 2'147'483'647;
    GuanZhiManager::Instance->领导待办事务 = 23;
    household().家族成员列表.push_back({99, "夏侯承", 19, 100, Relation::Son, 50});
    tap("角色");
    shot("career-character-extreme");
    back();
    tap("势力");
    tap("君主事务");
    shot("career-rulers-affairs");
    back();
    tap("官职");
    tap("升迁");
    shot("career-promotion-extreme");
    backOut();

    player().身份体系 = Identity::Emperor;
    player().生命值 = 0;
    passDays(1);
    // `passDays` dismisses notices only before a day, so those that this day raised are closed
    // here, ahead of the picture.
    dismissNotices();
    shot("death");
    tap("继承");
    shot("death-succession");
    tap("拟定庙号谥号");
    shot("death-naming");
}

} // namespace
