/*
 * Checks how time changes the family, from the parents made for a new game to monthly health,
 * yearly ageing, deaths and births. Most tests set a few fields, move to a chosen dawn or pass
 * days, and read the members back; the start of the family, the death check and the pregnancy step
 * are also run directly. Random draws are pinned by their range, so names, ages and lifespans come
 * out exact. Several results depend on order: deaths are settled before the servants are counted.
 */
#include "Household/FamilyFixture.h"

namespace {

using testing::FieldsAre;

using FamilyStart = GameTest;
using LifeCycle = FamilyFixture;

TEST_F(FamilyStart, ANewGameBeginsWithFatherAndMother) {
    startGame();
    // Left over on purpose: setting up the family must clear old pregnancies and replace the
    // members of the game already started, with numbers beginning at 1 again.
    household().怀孕列表.push_back({2, 10});

    // The father's first name, 远, is the player's own, and so is drawn again.
    draws.next(0, 69, {5, 69});
    draws.next({{0, 88, 74}, {0, 29, 29}});
    draws.always(18 + 17, 18 + 22, 35);
    draws.always(18 + 16, 18 + 22, 34);
    draws.always(35, 70, 66);
    run(&JiaZuManager::初始化数据);

    EXPECT_THAT(
        household().家族成员列表,
        ElementsAre(FieldsAre(1, "林据", 35, 100, Relation::Father, 66, MemberStatus::Free, 0, 0, 0, 0),
                    FieldsAre(2, "慕容萱", 34, 100, Relation::Mother, 66, MemberStatus::Free, 0, 0, 0, 0)));
    EXPECT_EQ(household().家族序号基数, 3);
    EXPECT_THAT(household().怀孕列表, IsEmpty());
}

// The month takes 2 health. The father can pay it down to 0 and keeps his years; the mother has
// only 1, so her health stays and a year goes instead.
TEST_F(LifeCycle, AMonthCostsHealthAndThenYears) {
    father().健康 = 2;
    mother().健康 = 1;
    dawn(10, 1);
    EXPECT_THAT((std::array{father().健康, father().生命值, father().年龄}), ElementsAre(0, 50, 40));
    EXPECT_THAT((std::array{mother().健康, mother().生命值}), ElementsAre(1, 49));
    EXPECT_EQ(player().年龄, 18);
}

TEST_F(LifeCycle, TheNewYearAgesTheLivingAndTakesThoseWhoseYearsAreSpent) {
    const int buried = add(Relation::Wife, "孙琳", MemberStatus::Dead);
    const int son = add(Relation::Son, "林权");
    father().生命值 = mother().生命值 = 1;
    player().生命值 = 30;

    dawn(1, 1);

    EXPECT_THAT(prompts(),
                testing::IsSupersetOf({"哀讯...您的父亲林承逝世了！...", "哀讯...您的母亲赵静逝世了！..."}));
    EXPECT_THAT(father(),
                FieldsAre(1, "林承", 41, 0, Relation::Father, -100, MemberStatus::Dead, 0, 0, 0, 0));
    EXPECT_THAT((std::array{player().年龄, player().生命值}), ElementsAre(19, 29));
    EXPECT_EQ(household().findMember(son)->生命值, 49);
    EXPECT_EQ(household().findMember(buried)->年龄, 20);
    // The son is the only member of the list still living, and the count is one more than that.
    EXPECT_EQ(household().家族存活人数返回(), 2);

    passDays(1);
    EXPECT_THAT(prompts(), Not(Contains(StartsWith("哀讯"))));
}

// The lower end of the range keeps the dead out: they are marked with -100, so a later check does
// not bury them again.
TEST_F(LifeCycle, TheDeathCheckTakesALifeFromMinusFortyNineToNought) {
    const struct {
        int life;
        bool dies;
    } cases[]{{1, false}, {0, true}, {-49, true}, {-50, false}};
    for (const auto& each : cases) {
        father().生命值 = each.life;
        run(&JiaZuManager::家族成员死亡判断);
        EXPECT_EQ(father().isDead(), each.dies) << each.life;
        EXPECT_EQ(father().生命值, each.dies ? kLifeOfTheDead : each.life) << each.life;
        EXPECT_THAT(prompts(), SizeIs(each.dies ? 1 : 0)) << each.life;
        // Undoes the death so that the next case starts from a living father.
        father().状态 = MemberStatus::Free;
    }
}

// One servant for two living parents is too few, and the month's loss takes 30 to 28. Two are
// enough, because the buried wife is neither counted nor healed.
TEST_F(LifeCycle, ServantsRestoreEveryoneOnlyWhenEachHasOne) {
    const int buried = add(Relation::Wife, "孙琳", MemberStatus::Dead);
    father().健康 = 30;
    household().我的家族_仆役 = 1;
    dawn(10, 1);
    EXPECT_EQ(father().健康, 28);

    household().我的家族_仆役 = 2;
    dawn(11, 1);
    EXPECT_EQ(father().健康, 100);
    EXPECT_EQ(mother().健康, 100);
    EXPECT_EQ(household().findMember(buried)->健康, 0);
}

TEST_F(LifeCycle, OneWhoseYearsEndTodayNeedsNoServant) {
    father().生命值 = 1;
    mother().健康 = 30;
    // Enough for the mother alone, which works only because the father's death comes before the
    // count.
    household().我的家族_仆役 = 1;
    dawn(1, 1);
    EXPECT_TRUE(father().isDead());
    EXPECT_EQ(mother().健康, 100);
}

TEST_F(LifeCycle, ASonIsBornOnTheDueDay) {
    const int wife = add(Relation::Wife, "孙琳");
    // The first day leaves 1, so nothing happens yet; the birth comes when the second brings it to
    // 0.
    household().怀孕列表.push_back({wife, 2});
    passDays(1);
    EXPECT_THAT(members(), SizeIs(3));

    // A day without war, then his name and his lifespan.
    draws.always(0, 20, 0);
    draws.next({{0, 69, 1}, {65, 100, 88}});
    passDays(1);
    EXPECT_THAT(prompts(), Contains("您的儿子出生啦！"));
    EXPECT_THAT(members().back(),
                FieldsAre(4, "林权", 0, 100, Relation::Son, 88, MemberStatus::Free, kPlayerId, wife, 0, 0));
    EXPECT_THAT(household().怀孕列表, IsEmpty());
}

TEST_F(LifeCycle, EveryPregnancyTakesOneStepADayWhateverBecameOfItsMother) {
    constexpr int kGone = 99;
    const int buried = add(Relation::Concubine, "李涵", MemberStatus::Dead);
    const int wife = add(Relation::Wife, "孙琳");
    const int concubine = add(Relation::Concubine, "周琦");
    const int later = add(Relation::Concubine, "吴月");
    // Two of those due bring a son, in the order of this list and not of the family's. The entries
    // of the dead concubine and of the player's mother are dropped without a birth. The one
    // already at 0 passes to -1 and stays.
    household().怀孕列表 = {{kGone, 0}, {buried, 1},        {concubine, 1},
                            {wife, 1},  {mother().序号, 1}, {later, 9}};

    run(&JiaZuManager::孕期检查);

    EXPECT_THAT(prompts(), SizeIs(2));
    // Six members and two births. The size is asserted first because the lines below index the new
    // sons.
    ASSERT_THAT(members(), SizeIs(8));
    EXPECT_EQ(members()[6].母亲序号, concubine);
    EXPECT_EQ(members()[7].母亲序号, wife);
    EXPECT_THAT(household().怀孕列表, ElementsAre(FieldsAre(kGone, -1), FieldsAre(later, 8)));
}

} // namespace
