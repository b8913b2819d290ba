/*
 * Pictures the pages by which a ruler governs, for a lord, for an emperor, and with very large
 * sums and long names. Each test sets up the realm's data first and then taps its way through the
 * pages.
 */
#include "view/Tour.h"

#include "Faction/RulerTest.h"
#include "Household/JiaZuManager.h"

namespace {

class GovernmentTour : public Ruling<Tour> {
protected:
    /// Opens a panel of internal affairs and its detail for a city, and comes back.
    void visit(std::string_view entry, const std::string& picture) {
        // Needs the 内政 page to be open. The two steps back return to it, so that visits can follow
        // one another.
        tap(entry);
        shot(picture);
        tap("任城");
        shot(picture + "-detail");
        back();
        back();
    }
};

TEST_F(GovernmentTour, ALord) {
    for (城池属性& city : citiesOf(4))
        city.归属势力 = kOwnFactionId;
    open({"势力", "捐献"});
    shot("government-donation");
    back();
    ShiLiData::Instance->精通列表[1].当前等级 = 5;
    tap("精通");
    shot("government-masteries");
    back();
    tap("内政");
    shot("government");
    visit("分配钱粮", "government-allocation");
    visit("册封太守", "government-governors");
    visit("迁移首府", "government-capital");
    visit("迁移人口", "government-migration");
}

TEST_F(GovernmentTour, AnEmperor) {
    crown();
    open({"势力", "扩张"});
    shot("government-expansion");
    tap("罗马帝国");
    shot("government-conquest");
    // Back from 罗马帝国 and then from 扩张, to the page that holds 内政.
    back();
    back();
    open({"内政", "任命百官", "丞相"});
    shot("government-candidates");
    tap("苟投突");
    shot("government-offices");
    // Choosing a candidate has already led back to the offices, so one step reaches the 内政 page.
    back();
    tap("国号");
    shot("government-state-name");
    back();
    tap("皇帝世系");
    shot("government-lineage-empty");
    back();
    // The list is filled while its page is closed, after the picture of the empty one. The second
    // row has a longer name and longer numbers than the first.
    ShiLiData::Instance->皇帝世系列表 = {
        {1, "林远", "太祖", "武", 66, 220, 10, 249, 3},
        {12, "夏侯长生不老", "世宗", "孝文", 101, 249, 12, 301, 11},
    };
    tap("皇帝世系");
    shot("government-lineage");
}

TEST_F(GovernmentTour, GreatSumsAndLongNames) {
    constexpr Amount kGreat = 9'999'999'999'999'999;
    crown();
    realm().钱 = realm().粮 = player().钱 = household().我的家族_粮食 = kGreat;
    rencheng().钱财 = rencheng().粮草 = rencheng().人口 = capital().步兵 = kGreat;
    realm().势力名称 = "受命于天既寿永昌千秋万代大楚";
    player().姓名 = "夏侯长生不老万寿无疆";
    // The player has just been given a ten-character name, and as governor of 任城 brings it into
    // the pages about governors.
    rencheng().太守序号 = kPlayerId;
    open({"势力", "捐献"});
    shot("government-extreme-donation");
    back();
    open({"扩张", "罗马帝国"});
    shot("government-extreme-conquest");
    back();
    back();
    tap("内政");
    shot("government-extreme");
    visit("分配钱粮", "government-extreme-allocation");
    visit("册封太守", "government-extreme-governors");
    visit("迁移人口", "government-extreme-migration");
    tap("国号");
    shot("government-extreme-state-name");
}

} // namespace
