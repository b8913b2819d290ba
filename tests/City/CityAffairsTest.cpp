/*
 * Checks what a ruler can do for a city by hand and what happens to cities by themselves each
 * month. The first cases work on the governed city of the fixture, spending its own treasury on
 * improvements and the faction's on a new name. The monthly cases set the moods of chosen cities,
 * pin the draws and run the manager's steps directly or through a dawn. Prices and limits are
 * tried exactly at their edge, with one coin or one point less as the counterpart.
 */
#include "City/GovernedCity.h"

#include "City/CityManager.h"

namespace {

using CityAffairs = GovernedCity;

TEST_F(CityAffairs, EachImprovementCostsItsPriceAndStopsAtItsLimit) {
    struct Case {
        const char* button;
        // A pointer to member lets one loop read and write a different field of the city for each
        // button.
        int 城池属性::*value;
        int from;
        int to;
        Amount cost;
        const char* success;
        const char* atLimit;
    };
    // Limits grow with the level: walls stop at 5,000 here but at 1,000 in a city of level 1.
    city().城池等级 = 9;
    tap("内政");
    for (const Case& step : std::initializer_list<Case>{
             {"提升军心", &城池属性::军心, 99, 100, 200'000, "您提升了军心*1！", "军心已达到上限！"},
             {"提升民心", &城池属性::民心, 99, 100, 200'000, "您提升了民心*1！", "民心已达到上限！"},
             {"提升繁荣", &城池属性::繁荣值, 99, 100, 100'000, "您提升了繁荣*1！", "繁荣已达到上限！"},
             {"提升稳定", &城池属性::稳定值, 99, 100, 300'000, "您提升了稳定*1！", "稳定已达到上限！"},
             {"提升农业", &城池属性::农业值, 399, 400, 300'000, "您提升了农业*1！", "农业已达到上限！"},
             {"修缮城墙", &城池属性::城防值, 4980, 5000, 200'000, "修缮城墙成功！城池钱财-20万铢",
              "城防值已达到上限！"},
             {"修筑箭塔", &城池属性::箭塔数, 3, 4, 500'000, "修筑箭塔成功！城池钱财-50万铢",
              "箭塔数已达到上限！"},
         }) {
        SCOPED_TRACE(step.button);
        city().*step.value = step.from;
        // One coin short, so the refusal must leave the value untouched. The next line but two
        // adds that coin.
        city().钱财 = step.cost - 1;
        EXPECT_EQ(outcomeOf(step.button), "城池钱财不足！");
        EXPECT_EQ(city().*step.value, step.from);

        ++city().钱财;
        EXPECT_EQ(outcomeOf(step.button), step.success);
        // The treasury is empty by now, yet the toast names the limit: it is checked before the
        // money. For the walls, a repair of 100 from 4,980 would give 5,080 and is cut to 5,000.
        EXPECT_EQ(outcomeOf(step.button), step.atLimit);
        EXPECT_EQ(city().*step.value, step.to);
        EXPECT_EQ(city().钱财, 0);
    }
}

TEST_F(CityAffairs, DetailShowsAnImprovementAtOnce) {
    city().城防值 = 300;
    // The repair takes 200,000, and the 7 left over make the new balance easy to tell from an
    // empty one. The detail page must show it on return, without being opened anew.
    city().钱财 = 200'007;
    tap("内政");
    tapAndConfirm("修缮城墙");
    back();
    EXPECT_THAT(screen(), AllOf(HasSubstr("400/1000"), HasSubstr("城池钱财\r\n7铢")));
}

TEST_F(CityAffairs, UpgradeNamesTheFirstThingMissing) {
    // All four are one short of the first upgrade. Mending them one by one shows the order of the
    // checks, and the money is taken only when the last is met.
    city().钱财 = 499'999;
    city().人口 = 39'999;
    city().繁荣值 = 79;
    city().农业值 = 29;
    tap("内政");
    EXPECT_EQ(outcomeOf("升级城池"), "城池钱财不足！");
    ++city().钱财;
    EXPECT_EQ(outcomeOf("升级城池"), "人口未达到升级标准！");
    ++city().人口;
    EXPECT_EQ(outcomeOf("升级城池"), "繁荣未达到升级标准！");
    ++city().繁荣值;
    EXPECT_EQ(outcomeOf("升级城池"), "农业未达到升级标准！");
    ++city().农业值;
    EXPECT_EQ(outcomeOf("升级城池"), "城池升级成功！");
    EXPECT_EQ(city().城池等级, 2);
    EXPECT_EQ(city().钱财, 0);
}

TEST_F(CityAffairs, NineUpgradesReachTheTop) {
    // Exactly the price of all nine upgrades together, so the treasury must end at zero.
    // Population, prosperity and farming already meet the last level's demands and must not be
    // used up on the way.
    city().钱财 = 23'000'000;
    city().人口 = 200'000;
    city().繁荣值 = 80;
    city().农业值 = 400;
    tap("内政");
    for (int level = 1; level < 9; ++level)
        tapAndConfirm("升级城池");
    // The ninth upgrade is done step by step, because its question has to be read before it is
    // confirmed.
    tap("升级城池");
    EXPECT_EQ(question(), "您确定对此城池进行升级吗？\r\n"
                          "人口达到20万，繁荣达到80，农业达到400，并需花费城池钱财5000000铢！");
    tap("确定");
    EXPECT_EQ(city().钱财, 0);
    EXPECT_EQ(outcomeOf("升级城池"), "城池等级已达到满级！");
    EXPECT_EQ(city().城池等级, 10);
}

class CityRenaming : public GovernedCity {
protected:
    void SetUp() override {
        GovernedCity::SetUp();
        tap("更名");
    }
};

TEST_F(CityRenaming, NeedsAName) {
    // Both the paid and the free way refuse an empty field before any question is asked.
    for (const char* button : {"更名", "免费更名"}) {
        tap(button);
        EXPECT_THAT(toasts(), ElementsAre("请您输入城池名称！"));
        EXPECT_EQ(question(), "");
    }
}

TEST_F(CityRenaming, IsPaidByTheTreasuryAndShowsEverywhere) {
    type("怀州");
    realm().钱 = 1'999'999;
    EXPECT_EQ(outcomeOf("更名"), "势力府库钱财不足！");
    // The typed name outlasts the refusal, so adding the last coin is enough to try again.
    ++realm().钱;
    EXPECT_EQ(outcomeOf("更名"), "您成功将河内更名为怀州！");
    EXPECT_EQ(realm().钱, 0);
    back();
    EXPECT_TRUE(sees("怀州"));
    back();
    EXPECT_THAT(rows(), Contains("怀州 | 司州 | 林远"));
}

TEST_F(CityRenaming, KeepsEveryTypedCharacter) {
    // A word joiner, which the game also uses to keep a typed colour tag from colouring.
    const std::string name = "\u2060<color=red>州\u2060";
    type(name);
    realm().钱 = 2'000'000;
    EXPECT_EQ(outcomeOf("更名"), "您成功将河内更名为" + name + "！");
    back();
    EXPECT_TRUE(sees(name));
    back();
    EXPECT_THAT(rows(), Contains(name + " | 司州 | 林远"));
}

TEST_F(CityRenaming, IsFreeAfterAWholeVideo) {
    type("怀州");
    tapAndConfirm("免费更名");
    skipVideo();
    EXPECT_EQ(city().城池名称, "河内");
    tapAndConfirm("免费更名");
    watchVideo();
    EXPECT_EQ(city().城池名称, "怀州");
    EXPECT_EQ(realm().钱, 0);
}

/// Every city starts content, so only those that a test unsettles draw in their drift.
class CityMonth : public GameTest {
protected:
    /// Prosperity, support, morale and stability.
    using Mood = std::array<int, 4>;

    void SetUp() override { startGame(kFounder); }

    static void setMood(城池属性& city, Mood mood) {
        // The array is turned into a tuple so that it can be assigned to the four fields in one
        // go. The order must match Mood and moodOf.
        std::tie(city.繁荣值, city.民心, city.军心, city.稳定值) = std::tuple_cat(mood);
    }
    static Mood moodOf(const 城池属性& city) { return {city.繁荣值, city.民心, city.军心, city.稳定值}; }
    static 城池属性& home() { return *findCity(player().我的位置); }
};

TEST_F(CityMonth, EachStepOfTheDriftSeesTheOneBefore) {
    setMood(*findCity(1001), {59, 60, 70, 60});
    setMood(*findCity(1002), {60, 60, 60, 60});
    setMood(*findCity(1003), {110, 100, 99, 99});
    draws.next(3, 5, {3, 4, 5, 3});
    run(&CityManager::城池数值增减);
    // Prosperity of 59 is a point under content and falls. The other three fall with it although
    // none stands below 60, because they see the prosperity already lowered.
    EXPECT_EQ(moodOf(*findCity(1001)), (Mood{54, 57, 67, 57}));
    EXPECT_EQ(moodOf(*findCity(1002)), (Mood{61, 61, 61, 62}));
    // Gains stop at 100: stability would go from 99 to 101. A prosperity of 110 that is already
    // past it is neither raised nor cut back.
    EXPECT_EQ(moodOf(*findCity(1003)), (Mood{110, 100, 100, 100}));
}

TEST_F(CityMonth, ACollapsedCityCostsItsFactionSupport) {
    draws.always(3, 5, 5);
    setMood(home(), {2, 2, 2, 2});
    setMood(*findCity(1001), {90, 20, 5, 90}); // Loses its morale.
    setMood(*findCity(1018), {90, 20, 20, 3}); // Loses only its stability.
    // Lies in ruins as well, but belongs to the faction that falls on the next line and so costs
    // it nothing.
    setMood(*findCity(1008), {0, 0, 0, 0});
    findFaction(10)->势力存在 = false;
    for (势力属性& faction : factions())
        faction.势力民心 = 1;
    run(&CityManager::城池数值增减);

    // A loss of 5 from 2 stops at 0 for a city. The support of a faction has no such floor and
    // goes from 1 to -1.
    EXPECT_EQ(moodOf(home()), (Mood{0, 0, 0, 0}));
    EXPECT_EQ(playerFaction()->势力民心, -1);
    EXPECT_EQ(findFaction(1)->势力民心, -1);
    // Its city lost stability alone, which is not among the values that cost support.
    EXPECT_EQ(findFaction(2)->势力民心, 1);
    EXPECT_EQ(findFaction(10)->势力民心, 1);
    EXPECT_THAT(log(), testing::EndsWith(join("由于您势力所管辖的【", home().城池名称,
                                              "】军心或民心或繁荣度为0，导致势力民心下降，请及时处理！")));
    // The other lord's city collapsed too, but the player is told about his own.
    EXPECT_THAT(log(), Not(HasSubstr("河南")));

    const std::string before = log();
    // The home city is still at zero, so it is the change of identity that silences the report.
    player().身份体系 = Identity::Official;
    run(&CityManager::城池数值增减);
    EXPECT_EQ(log(), before);
}

TEST_F(CityMonth, WallsMendAndMoodsDriftOnTheFirstOfTheMonth) {
    home().城防值 = 930;
    setMood(home(), {80, 80, 80, 80});
    dawn(9, 2);
    EXPECT_EQ(home().城防值, 930);
    dawn(10, 1);
    // Walls mend by 50 a month, and not on an ordinary day such as the 2nd. The next 50 would make
    // 1,030 and are cut to the limit of 1,000.
    EXPECT_EQ(home().城防值, 980);
    EXPECT_EQ(moodOf(home()), (Mood{81, 81, 81, 82}));

    findCity(1001)->城池等级 = 1;
    // Above the limit of its level beforehand: mending must leave such walls as they are and not
    // pull them down to 1,000.
    findCity(1001)->城防值 = 1200;
    run(&CityManager::自动修筑城墙逻辑);
    EXPECT_EQ(home().城防值, 1000);
    EXPECT_EQ(findCity(1001)->城防值, 1200);
}

} // namespace
