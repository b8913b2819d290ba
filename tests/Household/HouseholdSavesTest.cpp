// A household edited in a save: the numbers that play cannot make are refused, and the ends of what it can
// make load and play on.

#include "Household/FamilyFixture.h"

#include "Core/CunDangManager.h"
#include "Core/Lookup.h"
#include "Core/SaveManager.h"
#include "Household/JiaZuManager/Terms.h"
#include "platform/Storage.h"

#include <limits>

namespace {

namespace storage = platform::storage;

constexpr int kMost = std::numeric_limits<int>::max();

/// A household with a wife who is with child, a concubine, and their son.
class HouseholdSaves : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        wife = add(Relation::Wife, "孙琳");
        concubine = add(Relation::Concubine, "李涵");
        son = add(Relation::Son, "林权");
        members().back().父亲序号 = kPlayerId;
        members().back().母亲序号 = concubine;
        household().怀孕列表.push_back({wife, 200});
        sound = CunDangManager::创建存档();
    }

    /// The household above, changed, from the load screen of a game launched anew.
    void loadChanged(const std::function<void(SaveManager&)>& change) {
        SaveManager record = sound;
        change(record);
        ASSERT_TRUE(storage::replace(CunDangManager::pathOf(1), record.toBytes()));
        relaunch();
        load();
    }

    /// Saves the game and loads it again in a game launched anew.
    void saveAndLoad() {
        save();
        relaunch();
        load();
        EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
    }

    static 家族属性& member(SaveManager& record, int number) {
        return *findBy(record.家族成员列表, &家族属性::序号, number);
    }

    SaveManager sound;
    int wife = 0;
    int concubine = 0;
    int son = 0;
};

TEST_F(HouseholdSaves, EachNumberLoadsAtTheEndsOfWhatPlayMakesAndIsRefusedPastThem) {
    using Change = std::function<void(SaveManager&)>;
    struct Case {
        std::string_view what;
        Change change;
        bool loads;
    };
    const auto each = [](auto field, auto value) {
        return [field, value](SaveManager& record) {
            for (家族属性& member : record.家族成员列表)
                member.*field = value;
        };
    };
    const auto stocks = [](Amount amount) {
        return [amount](SaveManager& record) {
            for (Amount* stock :
                 {&record.我的家族_钱财, &record.我的家族_粮食, &record.我的家族_铁, &record.我的家族_农田})
                *stock = amount;
        };
    };
    const auto harvest = [stocks](FarmlandUse use) {
        return [stocks, use](SaveManager& record) {
            stocks(std::numeric_limits<Amount>::max())(record);
            record.我的家族_农田状态 = use;
            record.月 = kHarvestMonth;
            record.日 = kHarvestDay - 1;
        };
    };
    const int next = household().家族序号基数;
    const int grandmother = mother().序号;
    const std::vector<Case> cases{
        {"stocks at nought", stocks(0), true},
        {"stocks at the most", stocks(std::numeric_limits<Amount>::max()), true},
        {"the most land, reaped on the eve of the harvest", harvest(FarmlandUse::Cultivated), true},
        {"the most land, leased on the eve of the harvest", harvest(FarmlandUse::Leased), true},
        {"stocks below nought", stocks(-1), false},
        {"a palace", [](SaveManager& record) { record.我的家族_房屋 = 4; }, true},
        {"past a palace", [](SaveManager& record) { record.我的家族_房屋 = 5; }, false},
        {"below a hut", [](SaveManager& record) { record.我的家族_房屋 = 0; }, false},
        {"a house at the most", [](SaveManager& record) { record.我的家族_房屋 = kMost; }, false},
        {"every servant and guard of a palace",
         [](SaveManager& record) {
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
             member(record, wife).状态 = MemberStatus::Dead;
             member(record, wife).生命值 = kLifeOfTheDead;
         },
         true},
        {"an age at the most, and great strength and wits",
         [this](SaveManager& record) {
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
             record.怀孕列表 = {{wife, kLongestPregnancy}, {concubine, std::numeric_limits<int>::min()}};
         },
         true},
        {"a pregnancy past the longest",
         [](SaveManager& record) { record.怀孕列表.front().剩余天数 = kLongestPregnancy + 1; }, false},
        {"a pregnancy of one who has left the family",
         [this](SaveManager& record) {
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
        if (!edited.loads)
            continue;
        passDays(2);
        dismissNotices();
        saveAndLoad();
    }
}

TEST_F(HouseholdSaves, OnceTheNumbersRunOutNoOneJoinsTheFamily) {
    loadChanged([](SaveManager& record) {
        record.家族序号基数 = kMost;
        record.怀孕列表.front().剩余天数 = 1;
    });
    dismissNotices();
    const std::size_t family = members().size();

    manage("纳妾");
    tap("挑选");
    EXPECT_THAT(toasts(), ElementsAre("家族已无法再添新人！"));
    EXPECT_EQ(household().我的家族_钱财, 1300);
    backOut();
    passDays(1);
    EXPECT_THAT(prompts(), Not(Contains("您的儿子出生啦！")));
    EXPECT_THAT(members(), SizeIs(family));
    EXPECT_THAT(household().怀孕列表, IsEmpty());
    saveAndLoad();
}

TEST_F(HouseholdSaves, TheOldestMemberAgesNoFurther) {
    loadChanged([this](SaveManager& record) {
        member(record, son).年龄 = kMost;
        record.月 = 12;
        record.日 = 31;
    });
    dismissNotices();
    passDays(1);
    dismissNotices();
    EXPECT_EQ(household().findMember(son)->年龄, kMost);
    EXPECT_EQ(father().年龄, 41);
    saveAndLoad();
}

} // namespace
