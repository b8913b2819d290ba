// The ends of every checked saved number, written down from the rules: a save whose number stands at an end
// reads, and one whose number stands one past it is refused. A range drawn wider or narrower than the rules
// by a slip fails here, where the survey of the field sweep only takes the range as the record gives it.

#include "support/GameTest.h"

#include "Core/CunDangManager.h"
#include "Core/SaveManager.h"
#include "Core/Taxes.h"
#include "platform/Storage.h"

namespace {

constexpr Amount code(auto value) {
    return static_cast<Amount>(value);
}

template <class Field>
void setTo(Field& field, Amount value) {
    field = static_cast<Field>(value);
}

/// A number of the save, and its ends. A field whose end names another record is tested at each end on a
/// record where that end is legal: the first city's number at the first, the last city's at the last.
struct Ends {
    std::string_view field;
    void (*set)(SaveManager&, Amount);
    std::optional<Amount> first;
    std::optional<Amount> last;
};

Ends endsOf(std::string_view field, void (*set)(SaveManager&, Amount), std::optional<Amount> first,
            std::optional<Amount> last) {
    return {field, set, first, last};
}

#define SETTER(field) [](SaveManager& save, Amount value) { setTo(save.field, value); }
#define ENDS(field, first, last) endsOf(#field, SETTER(field), first, last)
#define FIRST(field, first) ENDS(field, first, std::nullopt)
#define LAST(field, last) ENDS(field, std::nullopt, last)

constexpr Amount kLastBackground = kBackgroundNames.size() - 1;
constexpr Amount kLastTaxLevel = kTaxLevels.size() - 1;
constexpr Amount kLongestMonth = 31;

const std::vector<Ends> kEnds{
    ENDS(身世序号, 0, kLastBackground),
    ENDS(祖籍序号, 0, kProvinceCount - 1),
    ENDS(势力序号, kOwnFactionId, kLordCount),
    ENDS(身份体系, code(Identity::Commoner), code(Identity::Official)),
    ENDS(官职体系, code(Track::None), code(Track::Military)),
    ENDS(官职序号, 0, kTopGrade),
    ENDS(爵位序号, 0, kTopRank),
    ENDS(月, 1, kMonthsInYear),
    ENDS(日, 1, kLongestMonth),
    ENDS(上次登基月份, 0, kMonthsInYear),
    ENDS(我的位置, kFirstCityId, kLastCityId),
    ENDS(状态, 0, 1),
    ENDS(我的家族_农田状态, code(FarmlandUse::Undecided), code(FarmlandUse::Leased)),
    ENDS(俸禄收取渠道, code(SalaryChannel::Household), code(SalaryChannel::OwnPurse)),
    ENDS(长江上游控制势力, kOwnFactionId, kLordCount),
    ENDS(长江中游控制势力, kOwnFactionId, kLordCount),
    ENDS(长江下游控制势力, kOwnFactionId, kLordCount),
    FIRST(城池列表.front().城池序号, kFirstCityId),
    LAST(城池列表.back().城池序号, kLastCityId),
    ENDS(城池列表[0].城池等级, 1, kTopCityLevel),
    ENDS(城池列表[0].归属势力, kOwnFactionId, kLordCount),
    ENDS(城池列表[0].归属州, 0, kProvinceCount - 1),
    ENDS(城池列表[0].城池状态, 0, 1),
    ENDS(已游历地点[0].城池序号, kFirstCityId, kLastCityId),
    FIRST(势力列表.front().势力ID, kOwnFactionId),
    LAST(势力列表.back().势力ID, kLordCount),
    ENDS(势力列表[1].赋税等级, 0, kLastTaxLevel),
    ENDS(势力列表[1].首府序号, kFirstCityId, kLastCityId),
    FIRST(外交列表.front().势力ID, kOwnFactionId),
    LAST(外交列表.back().势力ID, kLordCount),
    ENDS(武将列表[0].归属势力, kOwnFactionId, kLordCount),
    ENDS(武将列表[0].位置, kFirstCityId, kLastCityId),
    ENDS(家族成员列表[0].关系序号, code(Relation::None), code(Relation::DaughterInLaw)),
    ENDS(家族成员列表[0].状态, code(MemberStatus::Free), code(MemberStatus::Dead)),
    ENDS(我的商队列表[0].目的地, code(TradeRoute::None), code(TradeRoute::East)),
    ENDS(我的商队列表[0].状态, code(CaravanStatus::Standby), code(CaravanStatus::Held)),
};

class SavedRanges : public GameTest {};

TEST_F(SavedRanges, EveryCheckedNumberReadsAtItsEndsAndIsRefusedPastThem) {
    startGame(kFounder);
    SaveManager world = CunDangManager::创建存档();
    // A caravan and a visited city, so that their numbers are in the file.
    world.我的商队列表.push_back({.序号 = 1, .状态 = CaravanStatus::Standby});
    world.已游历地点.push_back({.城池序号 = player().我的位置});
    ASSERT_TRUE(SaveManager::fromBytes(world.toBytes()));

    const auto reads = [&](const Ends& ends, Amount value) {
        SaveManager record = world;
        ends.set(record, value);
        return SaveManager::fromBytes(record.toBytes()).has_value();
    };
    for (const Ends& ends : kEnds) {
        const auto before = ends.first ? std::optional(*ends.first - 1) : std::nullopt;
        const auto past = ends.last ? std::optional(*ends.last + 1) : std::nullopt;
        for (const auto& [value, legal] : {std::pair(ends.first, true), std::pair(before, false),
                                           std::pair(ends.last, true), std::pair(past, false)})
            if (value) {
                EXPECT_EQ(reads(ends, *value), legal) << ends.field << " = " << *value;
            }
    }
}

} // namespace
