// A household edited in a save: the numbers that play cannot make are refused, and the ends of what it can
// make load and play on.

#include "Household/FamilyFixture.h"

#include "Core/CunDangManager.h"
#include "Core/Lookup.h"
#include "Core/RestRictManager.h"
#include "Core/SaveManager.h"
#include "Household/JiaZuManager/Terms.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "platform/Storage.h"

#include <limits>

namespace {

namespace storage = platform::storage;

// Signed limits, so a rule that adds even one to a field holding either would overflow. The cases
// below put fields here just before play moves them.
constexpr int kMost = std::numeric_limits<int>::max();
constexpr Amount kMostAmount = std::numeric_limits<Amount>::max();
/// A steward, and three 铢 a month for each servant and each guard.
constexpr Amount kPalaceWages = 5 + 3 * Amount{kAnyNumberOfStaff} * 2;

/// A household with a wife who is with child, a concubine, and their son.
class HouseholdSaves : public FamilyFixture {
protected:
    // The order of the calls fixes the numbers: the parents hold 1 and 2, so the wife gets 3, the
    // concubine 4 and the son 5, and 6 is the next to be given out.
    void SetUp() override {
        FamilyFixture::SetUp();
        wife = add(Relation::Wife, "孙琳");
        concubine = add(Relation::Concubine, "李涵");
        son = add(Relation::Son, "林权");
        members().back().父亲序号 = kPlayerId;
        members().back().母亲序号 = concubine;
        household().怀孕列表.push_back({wife, 200});
        // Taken last, so that the son's parentage and the pregnancy are part of the snapshot that
        // the tests edit.
        sound = CunDangManager::创建存档();
    }

    /// The household above, changed, from the load screen of a game launched anew.
    void loadChanged(const std::function<void(SaveManager&)>& change) {
        // Works on a copy, so the edits of one case do not pile up on those of another.
        SaveManager record = sound;
        change(record);
        // Writes the bytes straight into the first slot instead of going through the game's own
        // saving. A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(storage::replace(CunDangManager::pathOf(1), record.toBytes()));
        relaunch();
        load();
    }

    /// Saves the game and loads it again in a game launched anew.
    void saveAndLoad() {
        // The toast is the real check: it fails if the game has written a save that its own loader
        // refuses.
        save();
        relaunch();
        load();
        EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
    }

    // The result of the search is dereferenced unchecked, so the number must belong to a member of
    // this record. The reference points into the record's list and holds only until that list is
    // changed.
    static 家族属性& member(SaveManager& record, int number) {
        return *findBy(record.家族成员列表, &家族属性::序号, number);
    }

    // The unedited save, together with the numbers of the three relatives added to it. The numbers
    // outlast each relaunch because they live in the fixture and not in the game.
    SaveManager sound;
    int wife = 0;
    int concubine = 0;
    int son = 0;
};

// Each case makes one edit to the sound save and states whether the loader takes it. A refused
// save needs only its toast; an accepted one must also survive two days of play and a second round
// of saving and loading, so a value that loads but breaks the daily rules is caught as well.
TEST_F(HouseholdSaves, EachNumberLoadsAtTheEndsOfWhatPlayMakesAndIsRefusedPastThem) {
    using Change = std::function<void(SaveManager&)>;
    struct Case {
        std::string_view what;
        Change change;
        bool loads;
    };
    // Sets one field to the same value in all members of the record, the parents included. The
    // field is passed as a pointer to member, so one helper serves health, life, age, strength and
    // wits.
    const auto each = [](auto field, auto value) {
        return [field, value](SaveManager& record) {
            for (家族属性& member : record.家族成员列表)
                member.*field = value;
        };
    };
    // Money, grain, iron and farmland share the same bounds, so one edit puts all four at the same
    // amount.
    const auto stocks = [](Amount amount) {
        return [amount](SaveManager& record) {
            for (Amount* stock :
                 {&record.我的家族_钱财, &record.我的家族_粮食, &record.我的家族_铁, &record.我的家族_农田})
                *stock = amount;
        };
    };
    // Sets the date one day before the harvest, so the first of the two days played afterwards
    // brings the reaping or the rent while the land still starts from the largest amount a save
    // can hold.
    const auto harvest = [stocks](FarmlandUse use) {
        return [stocks, use](SaveManager& record) {
            stocks(kMostAmount)(record);
            record.我的家族_农田状态 = use;
            record.月 = kHarvestMonth;
            record.日 = kHarvestDay - 1;
        };
    };
    // Read before the first case relaunches the game, and captured by value. It is 6, the first
    // number nobody has had: a counter of 6 loads, while 5 is refused because the son already
    // holds it.
    const int next = household().家族序号基数;
    const int grandmother = mother().序号;
    const std::vector<Case> cases{
        {"stocks at nought", stocks(0), true},
        {"stocks at the most", stocks(kMostAmount), true},
        {"the most land, reaped on the eve of the harvest", harvest(FarmlandUse::Cultivated), true},
        {"the most land, leased on the eve of the harvest", harvest(FarmlandUse::Leased), true},
        {"stocks below nought", stocks(-1), false},
        {"a palace", [](SaveManager& record) { record.我的家族_房屋 = 4; }, true},
        {"past a palace", [](SaveManager& record) { record.我的家族_房屋 = 5; }, false},
        {"below a hut", [](SaveManager& record) { record.我的家族_房屋 = 0; }, false},
        {"a house at the most", [](SaveManager& record) { record.我的家族_房屋 = kMost; }, false},
        {"every servant and guard of a palace",
         [](SaveManager& record) {
             // One steward and the full count of both kinds of staff is the upper end; the cases
             // that follow go one past each of these in turn.
             record.我的家族_管家 = 1;
             record.我的家族_仆役 = record.我的家族_护卫 = kAnyNumberOfStaff;
         },
         true},
        {"a second steward", [](SaveManager& record) { record.我的家族_管家 = 2; }, false},
        {"a servant too many", [](SaveManager& record) { record.我的家族_仆役 = kAnyNumberOfStaff + 1; },
         false},
        {"a guard too many", [](SaveManager& record) { record.我的家族_护卫 = kAnyNumberOfStaff + 1; },
         false},
        {"a guard fewer than none", [](SaveManager& record) { record.我的家族_护卫 = -1; }, false},
        {"a month's points, or none",
         [](SaveManager& record) {
             record.互动点 = kInteractionPoints;
             record.培养点 = 0;
         },
         true},
        {"a point more than a month's", [](SaveManager& record) { record.互动点 = kInteractionPoints + 1; },
         false},
        {"a training point more", [](SaveManager& record) { record.培养点 = kTrainingPoints + 1; }, false},
        {"points below none", [](SaveManager& record) { record.互动点 = -1; }, false},
        {"the numbers given out", [next](SaveManager& record) { record.家族序号基数 = next; }, true},
        {"a number given out twice", [next](SaveManager& record) { record.家族序号基数 = next - 1; }, false},
        {"the last number left", [](SaveManager& record) { record.家族序号基数 = kMost; }, true},
        {"two members of one number", [this](SaveManager& record) { member(record, son).序号 = concubine; },
         false},
        {"full health", each(&家族属性::健康, kFullHealth), true},
        {"health past full", each(&家族属性::健康, kFullHealth + 1), false},
        {"health below none", each(&家族属性::健康, -1), false},
        {"the longest life", each(&家族属性::生命值, kLongestLife), true},
        {"a life past the longest", each(&家族属性::生命值, kLongestLife + 1), false},
        {"one year left", each(&家族属性::生命值, 1), true},
        {"a living member with no years left", each(&家族属性::生命值, 0), false},
        {"a living member marked dead", each(&家族属性::生命值, kLifeOfTheDead), false},
        {"a dead member",
         [this](SaveManager& record) {
             // Status and life have to agree. The same life on a member who is not marked dead is
             // refused by the case above. The wife's pregnancy stays in the record, and her death
             // does not make it invalid.
             member(record, wife).状态 = MemberStatus::Dead;
             member(record, wife).生命值 = kLifeOfTheDead;
         },
         true},
        {"an age at the most, and great strength and wits",
         [this](SaveManager& record) {
             // These three have no upper bound below the limit of the type, so only negative
             // values are refused. The two days of play must cope with them as they are.
             member(record, son).年龄 = member(record, son).武力 = member(record, son).智谋 = kMost;
         },
         true},
        {"an age below nought", each(&家族属性::年龄, -1), false},
        {"strength below nought", each(&家族属性::武力, -1), false},
        {"wits below nought", each(&家族属性::智谋, -1), false},
        {"a father who is not the player", [this](SaveManager& record) { member(record, son).父亲序号 = 1; },
         false},
        {"a son of the wife", [this](SaveManager& record) { member(record, son).母亲序号 = wife; }, true},
        {"a son of his grandmother",
         [this, grandmother](SaveManager& record) { member(record, son).母亲序号 = grandmother; }, false},
        {"a son of nobody in the family",
         [next](SaveManager& record) { record.家族成员列表.back().母亲序号 = next; }, false},
        // A succession would take her away and leave him behind.
        {"a mother in the family for one who is no son",
         [this](SaveManager& record) { member(record, 1).母亲序号 = wife; }, false},
        {"a pregnancy at its longest, and one long overdue",
         [this](SaveManager& record) {
             // The days left are bounded above but not below: a count may run on past its day,
             // down to the smallest int. Two more days must not push it beyond that.
             record.怀孕列表 = {{wife, kLongestPregnancy}, {concubine, std::numeric_limits<int>::min()}};
         },
         true},
        {"a pregnancy past the longest",
         [](SaveManager& record) { record.怀孕列表.front().剩余天数 = kLongestPregnancy + 1; }, false},
        {"a pregnancy of one who has left the family",
         [this](SaveManager& record) {
             // Her pregnancy remains under number 3, which no member holds any more. That is valid
             // because 3 is below the counter. The cases after this one refuse 6, which was not
             // given out, and 0, as well as members who cannot be with child, the grandmother and
             // the son.
             std::erase_if(record.家族成员列表, [this](const 家族属性& one) { return one.序号 == wife; });
         },
         true},
        {"a pregnant grandmother",
         [grandmother](SaveManager& record) { record.怀孕列表.front().怀孕成员ID = grandmother; }, false},
        {"a pregnant son", [this](SaveManager& record) { record.怀孕列表.front().怀孕成员ID = son; }, false},
        {"a pregnancy of a number never given out",
         [next](SaveManager& record) { record.怀孕列表.front().怀孕成员ID = next; }, false},
        {"a pregnancy of nobody", [](SaveManager& record) { record.怀孕列表.front().怀孕成员ID = 0; }, false},
    };

    for (const Case& edited : cases) {
        loadChanged(edited.change);
        EXPECT_THAT(toasts(), ElementsAre(edited.loads ? "存档读取成功！" : "该存档已损坏，无法读取！"))
            << edited.what;
        // A refused save leaves no household to play on, so the rest of the loop is for accepted
        // ones.
        if (!edited.loads)
            continue;
        // Two days carry the harvest cases from the eve across the harvest day itself and one day
        // beyond.
        passDays(2);
        dismissNotices();
        saveAndLoad();
    }
}

// A counter at the largest int counts as used up, since giving that number out would leave no next
// one. Both ways into the family are tried, marriage and birth.
TEST_F(HouseholdSaves, OnceTheNumbersRunOutNoOneJoinsTheFamily) {
    loadChanged([](SaveManager& record) {
        record.家族序号基数 = kMost;
        // Due on the next day, so the birth falls while no number is left.
        record.怀孕列表.front().剩余天数 = 1;
    });
    dismissNotices();
    const std::size_t family = members().size();

    manage("纳妾");
    tap("挑选");
    EXPECT_THAT(toasts(), ElementsAre("家族已无法再添新人！"));
    // The starting money is untouched: the refusal comes before the fee for choosing a candidate
    // is taken.
    EXPECT_EQ(household().我的家族_钱财, 1300);
    backOut();
    // The pregnancy reaches its day and is removed from the list, but no son is added and no birth
    // announced. Keeping the entry would leave a birth waiting that cannot happen.
    passDays(1);
    EXPECT_THAT(prompts(), Not(Contains("您的儿子出生啦！")));
    EXPECT_THAT(members(), SizeIs(family));
    EXPECT_THAT(household().怀孕列表, IsEmpty());
    saveAndLoad();
}

// Here the accepted extremes are put through the very rules that would move them, and the exact
// result is checked. Where the test above asks whether a value loads, this one asks whether it
// stays at its end instead of wrapping round.
TEST_F(HouseholdSaves, EachNumberAtItsEndStaysThereThroughTheRulesThatMoveIt) {
    struct Case {
        std::string_view what;
        std::function<void(SaveManager&)> change;
        std::function<void()> play;
        /// Checked after the play, and again once its save has been read back.
        std::function<void()> expect;
    };
    // Changes the month and day only; the rest of the date stays as in the sound save. One day of
    // play then lands on the day the rule applies.
    const auto fromTheEve = [](int month, int day) {
        return [month, day](SaveManager& record) {
            record.月 = month;
            record.日 = day;
        };
    };
    // Applies the two edits to the same record in order, so the second wins if both set the same
    // field.
    const auto both = [](auto first, auto second) {
        return [first, second](SaveManager& record) {
            first(record);
            second(record);
        };
    };
    // Looks the son up anew on each call and returns a copy, because a relaunch between the two
    // rounds of checks replaces the list he is in. He must still be a member, as the result is
    // dereferenced unchecked.
    const auto sonOf = [this] { return *household().findMember(son); };
    const int next = household().家族序号基数;

    const std::vector<Case> cases{
        {"a new year: a member with no health and a year left dies, and the oldest ages no further",
         both(fromTheEve(12, 31),
              [this](SaveManager& record) {
                  std::tie(member(record, 1).健康, member(record, 1).生命值) = std::tuple(0, 1);
                  std::tie(member(record, concubine).健康, member(record, concubine).生命值) =
                      std::tuple(1, kLongestLife);
                  // The new year adds a year to each living member; at the largest int his age has
                  // to stay where it is.
                  member(record, son).年龄 = kMost;
                  // The three allowances are emptied and the approved trips are set to the top, so
                  // the checks can tell a reset from an addition: the trips must come back as 1,
                  // which adding to them could not give.
                  record.互动点 = record.培养点 = record.免费抽奖次数 = 0;
                  record.贸易获批出行次数 = kMost;
              }),
         [this] {
             // The first of January is both a new month and a new year, so the monthly loss of
             // health and the yearly ageing fall on the same day.
             passDays(1);
             EXPECT_THAT(prompts(), Contains("哀讯...您的父亲林承逝世了！..."));
         },
         [&] {
             // Health 0 costs him a year in the month's loss and his age takes the last.
             EXPECT_EQ(std::tuple(father().年龄, father().健康, father().生命值, father().状态),
                       std::tuple(41, 0, kLifeOfTheDead, MemberStatus::Dead));
             // Health 1 is below the month's loss of 2, so a year goes instead, and another to age.
             const 家族属性& her = *household().findMember(concubine);
             EXPECT_EQ(std::tuple(her.健康, her.生命值), std::tuple(1, kLongestLife - 2));
             EXPECT_EQ(std::tuple(sonOf().年龄, sonOf().健康), std::tuple(kMost, kFullHealth - 2));
             EXPECT_EQ(std::tuple(household().互动点, household().培养点), std::tuple(20, 5));
             EXPECT_EQ(MaoYiManager::Instance->贸易获批出行次数, 1);
             EXPECT_EQ(ShopManager::Instance->免费抽奖次数, 1);
         }},
        {"a son in full health and of the most strength and wits, kept company, healed and trained",
         [this](SaveManager& record) {
             member(record, son).健康 = kFullHealth;
             // Healing and training both aim at values already at their ends, so the visit may
             // spend points and money but must change nothing about the son.
             member(record, son).武力 = member(record, son).智谋 = kMost;
         },
         [this] {
             tap("家族");
             tap("林权");
             tap("陪伴");
             tapAndConfirm("寻医");
             // A draw of 0 trains strength and a draw of 1 trains wits, so the two lessons try
             // both values. The toast read below is that of the second.
             draws.next(0, 1, {0, 1});
             tap("随机培养");
             tap("随机培养");
             EXPECT_THAT(toasts(), ElementsAre("培养成功，其智谋+1，培养点-1！"));
             backOut();
         },
         [&] {
             EXPECT_EQ(std::tuple(sonOf().健康, sonOf().武力, sonOf().智谋),
                       std::tuple(kFullHealth, kMost, kMost));
             // Company and the doctor cost one interaction point each, and the two lessons one
             // training point each. They are spent even though health, strength and wits had no
             // room to rise.
             EXPECT_EQ(std::tuple(household().互动点, household().培养点, household().我的家族_钱财),
                       std::tuple(kInteractionPoints - 2, kTrainingPoints - 2, 1300 - kDoctorsFee));
         }},
        {"a son born under the last number but one, beside a pregnancy long overdue whose mother has left",
         [this, next](SaveManager& record) {
             // Leaves exactly one number to give out. Raising the counter also makes 6 a number
             // that counts as given out, so a pregnancy under it loads although no member holds
             // it.
             record.家族序号基数 = kMost - 1;
             record.怀孕列表 = {{wife, 1}, {next, std::numeric_limits<int>::min()}};
         },
         [this] {
             draws.always(65, kLongestLife, 88);
             passDays(1);
             EXPECT_THAT(prompts(), Contains("您的儿子出生啦！"));
         },
         [this, next] {
             // The son takes the last number but one, which moves the counter to its end. From
             // there on the family is closed, as the test before this one shows.
             const 家族属性& born = members().back();
             EXPECT_EQ(std::tuple(born.序号, born.关系序号, born.年龄, born.健康, born.生命值, born.父亲序号,
                                  born.母亲序号),
                       std::tuple(kMost - 1, Relation::Son, 0, kFullHealth, 88, kPlayerId, wife));
             EXPECT_EQ(household().家族序号基数, kMost);
             ASSERT_THAT(household().怀孕列表, SizeIs(1));
             // Other pregnancies lose a day with each day played; this one is already at the
             // smallest int and must stay there, not wrap round to a huge wait.
             EXPECT_EQ(std::tuple(household().怀孕列表[0].怀孕成员ID, household().怀孕列表[0].剩余天数),
                       std::tuple(next, std::numeric_limits<int>::min()));
         }},
        {"a harvest of the most land into the most grain",
         both(fromTheEve(kHarvestMonth, kHarvestDay - 1),
              [](SaveManager& record) {
                  record.我的家族_钱财 = record.我的家族_粮食 = record.我的家族_铁 = record.我的家族_农田 =
                      kMostAmount;
                  // Land that was cultivated brings a harvest, which also clears the choice, so
                  // the checks expect it to be undecided afterwards.
                  record.我的家族_农田状态 = FarmlandUse::Cultivated;
              }),
         [this] {
             // The frame after the load brought the land down to the cap: a good year of 200 + 20 斤 a 亩 on
             // it, taxed a twentieth.
             draws.always(0, 1, 0);
             draws.always(196, 250, 200);
             draws.always(18, 35, 20);
             passDays(1);
             // The land stands at 9999999999999999 亩 after the cap, and 220 斤 on each gives the
             // yield in this text.
             EXPECT_THAT(prompts(), Contains(HasSubstr(
                                        "共收获粮食2199999999999999780斤，上缴粮食110000000000000000斤")));
         },
         [] {
             // The grain was at the cap before the reaping, so the crop must leave it there.
             EXPECT_EQ(household().我的家族_粮食, RestRictManager::kMostWealth);
             EXPECT_EQ(household().我的家族_农田, RestRictManager::kMostWealth);
             EXPECT_EQ(household().我的家族_农田状态, FarmlandUse::Undecided);
         }},
        {"a palace's every servant and guard, paid to the last 铢",
         both(fromTheEve(3, 31),
              [](SaveManager& record) {
                  record.我的家族_房屋 = 4;
                  record.我的家族_管家 = 1;
                  record.我的家族_仆役 = record.我的家族_护卫 = kAnyNumberOfStaff;
                  // Exactly one month's wages, due on the first of April. Paying them must bring
                  // the money to 0 and count as paid in full, so that no one on the staff leaves.
                  record.我的家族_钱财 = kPalaceWages;
              }),
         [this] { passDays(1); },
         [] {
             EXPECT_EQ(household().我的家族_钱财, 0);
             EXPECT_EQ(
                 std::tuple(household().我的家族_管家, household().我的家族_仆役, household().我的家族_护卫),
                 std::tuple(1, kAnyNumberOfStaff, kAnyNumberOfStaff));
             // The servants restore everyone's health, and the grain that no one can buy takes a point back.
             for (const 家族属性& member : members())
                 EXPECT_EQ(member.健康, kFullHealth - 1) << member.姓名;
         }},
        {"an heir succeeds while his father's wife is with child",
         [](SaveManager& record) { record.健康值 = 0; },
         [this] {
             // With no health left the player dies as the day passes, which opens the choice of an
             // heir. The wife's pregnancy has also gone from 200 days to 199 by then.
             passDays(1);
             dismissNotices();
             tap("继承");
             tapAndConfirm("林权");
             EXPECT_THAT(prompts(), ElementsAre("继承家父遗志，奋勇向前！"));
         },
         [this] {
             // The son leaves with his mother, whose record the mother's now holds; the wife leaves her child
             // on the way.
             EXPECT_EQ(player().姓名, "林权");
             // The succession rewrites the two parents' places: the late player becomes the dead
             // father, and the concubine, formerly number 4, becomes the mother under number 2.
             EXPECT_THAT(members(), SizeIs(2));
             EXPECT_EQ(std::tuple(father().姓名, father().状态), std::tuple("林远", MemberStatus::Dead));
             EXPECT_EQ(std::tuple(mother().序号, mother().姓名, mother().关系序号),
                       std::tuple(2, "李涵", Relation::Mother));
             // The pregnancy stays under the wife's number although she is no longer a member. The
             // reload that follows proves that such a save is still accepted.
             ASSERT_THAT(household().怀孕列表, SizeIs(1));
             EXPECT_EQ(std::tuple(household().怀孕列表[0].怀孕成员ID, household().怀孕列表[0].剩余天数),
                       std::tuple(wife, 199));
         }},
    };

    // The draws pinned by a case stay pinned for those after it.
    for (const Case& edited : cases) {
        // Names the case in failures raised inside the helpers and lambdas, whose own lines would
        // not tell which case was running.
        SCOPED_TRACE(std::string(edited.what));
        loadChanged(edited.change);
        EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
        dismissNotices();
        edited.play();
        // Notices raised by the play are closed here, so that saving starts from a screen without
        // them.
        dismissNotices();
        edited.expect();
        saveAndLoad();
        // The same check on the reloaded game catches a value that was right in memory but was
        // lost or altered on its way through the file.
        edited.expect();
    }
}

} // namespace
