/*
 * Pictures the family, market and achievement pages. The tests change the household's and the
 * player's data directly, open a page by tapping its words, and take a picture of it. A shared
 * helper first plays through a wedding and a birth for the tests that need a wife and a son.
 */
#include "view/Tour.h"

#include "Household/JiaZuManager.h"

namespace {

class FamilyTour : public Tour {
protected:
    void marryAndHaveASon() {
        tap("家族");
        tap("家族管理");
        tap("娶妻");
        tap("挑选");
        tap("聘娶");
        // The bride is the newest member, so this must come after the wedding. Writing the
        // pregnancy straight into the list means that one day is enough for the son whom the tests
        // tap later.
        household().怀孕列表.push_back({household().家族成员列表.back().序号, 1});
        passDays(1);
        dismissNotices();
    }
};

TEST_F(FamilyTour, Members) {
    startGame();
    marryAndHaveASon();
    household().家族成员列表[1].状态 = MemberStatus::Dead;
    household().家族成员列表[0].健康 = 64;
    tap("家族");
    shot("family");
    tap("父亲");
    shot("family-parent");
    back();
    tap("夫人");
    shot("family-spouse");
    back();
    tap("儿子");
    shot("family-son");
    tap("改名");
    shot("family-rename");
    back();
    back();
    tap("玩法");
    shot("family-help");
}

TEST_F(FamilyTour, Management) {
    startGame();
    household().我的家族_农田 = 12;
    tap("家族");
    tap("家族管理");
    shot("family-management");
    // Only the first entry names std::pair: the element type is deduced from it, and the plain
    // braces after it are converted.
    for (const auto& [entry, name] : {std::pair{"存取", "family-purse"},
                                      {"农田", "family-farmland"},
                                      {"雇佣", "family-staff"},
                                      {"娶妻", "family-wife"}}) {
        tap(entry);
        shot(name);
        back();
    }
    tap("娶妻");
    tap("挑选");
    shot("family-bride");
    // Two steps back, from the bride and from 娶妻, return to the page that holds 纳妾. The single
    // step further down leaves the 纳妾 page open for its own picture.
    back();
    back();
    tap("纳妾");
    tap("挑选");
    shot("family-candidate");
    back();
    shot("family-concubine");
}

TEST_F(FamilyTour, MarketAndAchievements) {
    startGame(kFounder);
    player().钱 = 1'000'000;
    dawn(10, 1);
    dismissNotices();
    tap("集市");
    shot("market");
    tap("活血丹");
    type("3");
    shot("market-purchase");
    backOut();
    tap("成就");
    shot("achievements");
}

TEST_F(FamilyTour, GreatSumsAndLongNames) {
    startGame({.surname = "爱新觉罗叶赫那拉"});
    marryAndHaveASon();
    JiaZuManager& home = household();
    player().钱 = home.我的家族_钱财 = home.我的家族_粮食 = home.我的家族_农田 = 9'999'999'999'999'999;
    home.我的家族_房屋 = 4;
    home.我的家族_仆役 = home.我的家族_护卫 = 999'999'999;
    tap("家族");
    shot("family-extreme");
    tap("儿子");
    shot("family-son-extreme");
    back();
    tap("家族管理");
    shot("family-management-extreme");
    tap("农田");
    shot("family-farmland-extreme");
    back();
    tap("雇佣");
    shot("family-staff-extreme");
    backOut();
    tap("集市");
    tap("名望丹");
    type("1000000000");
    shot("market-purchase-extreme");
}

} // namespace
