// The ends of every checked saved number, written down from the rules: a save whose number stands at an end
// reads, and one whose number stands one past it is refused by that number's range alone. A range drawn wider
// or narrower than the rules by a slip fails here, where the survey of the field sweep only takes the range
// as the record gives it.

#include "support/GameTest.h"

#include "Core/CunDangManager.h"
#include "Core/Lookup.h"
#include "Core/SaveManager.h"
#include "Core/Taxes.h"
#include "platform/Serializer.h"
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
/// record where that end is legal: the first city's number at the first, the last city's at the last. An end
/// that is the end of the type itself has nothing past it.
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

势力属性& factionOf(SaveManager& save, int id) {
    return *findBy(save.势力列表, &势力属性::势力ID, id);
}

#define SETTER(field) [](SaveManager& save, Amount value) { setTo(save.field, value); }
#define ENDS(field, first, last) endsOf(#field, SETTER(field), first, last)
#define FIRST(field, first) ENDS(field, first, std::nullopt)
#define LAST(field, last) ENDS(field, std::nullopt, last)
/// The same, where another number must first be set so that the ends are legal: `SETUP` is a statement on
/// `save`.
#define ENDS_WHERE(field, first, last, SETUP)                                                                \
    endsOf(                                                                                                  \
        #field,                                                                                              \
        [](SaveManager& save, Amount value) {                                                                \
            SETUP;                                                                                           \
            setTo(save.field, value);                                                                        \
        },                                                                                                   \
        first, last)

constexpr Amount kLastBackground = kBackgroundNames.size() - 1;
constexpr Amount kLastTaxLevel = kTaxLevels.size() - 1;
constexpr Amount kLongestMonth = 31;
constexpr Amount kFirstGeneral = 1001;
constexpr Amount kLastGeneral = 1212;
constexpr Amount kAnyStaff = 999'999'999;
constexpr Amount kLongestJourney = 185;
constexpr Amount kLeastAmount = std::numeric_limits<Amount>::min();
constexpr Amount kMostAmount = std::numeric_limits<Amount>::max();

const std::vector<Ends> kEnds{
    ENDS(身世序号, 0, kLastBackground),
    ENDS(祖籍序号, 0, kProvinceCount - 1),
    // A lord rules only the player's own faction.
    ENDS_WHERE(势力序号, kOwnFactionId, kLordCount, save.身份体系 = Identity::Official),
    ENDS(身份体系, code(Identity::Commoner), code(Identity::Official)),
    ENDS(官职体系, code(Track::None), code(Track::Military)),
    ENDS(官职序号, 0, kTopGrade),
    ENDS(爵位序号, 0, kTopRank),
    ENDS(月, 1, kMonthsInYear),
    ENDS_WHERE(日, 1, kLongestMonth, save.月 = 1),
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
    // The player's own faction and the last lord's, each at its own number.
    endsOf(
        "势力ID of the player's own",
        [](SaveManager& save, Amount value) { setTo(factionOf(save, kOwnFactionId).势力ID, value); },
        kOwnFactionId, std::nullopt),
    endsOf(
        "势力ID of the last lord",
        [](SaveManager& save, Amount value) { setTo(factionOf(save, kLordCount).势力ID, value); },
        std::nullopt, kLordCount),
    ENDS(势力列表[1].赋税等级, 0, kLastTaxLevel),
    ENDS(势力列表[1].首府序号, kFirstCityId, kLastCityId),
    FIRST(外交列表.front().势力ID, kOwnFactionId),
    LAST(外交列表.back().势力ID, kLordCount),
    ENDS(武将列表[0].归属势力, kOwnFactionId, kLordCount),
    ENDS(武将列表[0].位置, kFirstCityId, kLastCityId),
    ENDS(家族成员列表[0].关系序号, code(Relation::None), code(Relation::DaughterInLaw)),
    ENDS(家族成员列表[0].状态, code(MemberStatus::Free), code(MemberStatus::Dead)),
    // A caravan at home goes nowhere; one on its way goes as far as the last route.
    FIRST(我的商队列表[0].目的地, code(TradeRoute::None)),
    ENDS_WHERE(我的商队列表[0].目的地, std::nullopt, code(TradeRoute::East),
               (save.我的商队列表[0].状态 = CaravanStatus::Travelling, save.我的商队列表[0].到达时间 = 1)),
    ENDS_WHERE(我的商队列表[0].状态, code(CaravanStatus::Standby), std::nullopt,
               save.我的商队列表[0].到达时间 = 0),
    ENDS_WHERE(我的商队列表[0].状态, std::nullopt, code(CaravanStatus::Held),
               save.我的商队列表[0].到达时间 = 1),

    // The player, the calendar and the services.
    FIRST(年龄, 0),
    ENDS(健康值, kLowestPoints, 100),
    FIRST(生命值, 0),
    ENDS(心情值, 0, 100),
    FIRST(钱, 0),
    FIRST(名望值, 0),
    FIRST(功勋值, 0),
    FIRST(政绩值, 0),
    FIRST(战功值, 0),
    FIRST(武力值, 0),
    FIRST(学识值, 0),
    FIRST(体力值, 0),
    FIRST(敏捷值, 0),
    FIRST(聪慧值, 0),
    FIRST(魅力值, 0),
    ENDS(统治权, kLowestPoints, 100),
    FIRST(年, 201),
    ENDS(点卯次数, 0, 7),
    FIRST(食邑户数, 0),
    ENDS(官员待办事务, 0, 49),
    FIRST(领导待办事务, 0),
    ENDS(剩余主动弹出广告次数, 0, 70),
    FIRST(成就列表[0].贸易成功次数, 0),
    ENDS(免费抽奖次数, 0, 1),
    ENDS(行动次数, 0, 3),

    // Cities and generals.
    ENDS(城池列表[0].城防值, 0, 8000),
    FIRST(城池列表[0].人口, 0),
    ENDS(城池列表[0].民心, kLowestPoints, 100),
    ENDS(城池列表[0].军心, 0, 100),
    FIRST(城池列表[0].步兵, 0),
    FIRST(城池列表[0].弓兵, 0),
    FIRST(城池列表[0].骑兵, 0),
    FIRST(城池列表[0].水军, 0),
    FIRST(城池列表[0].钱财, 0),
    ENDS(城池列表[0].繁荣值, kLowestPoints, 110),
    ENDS(城池列表[0].农业值, -20'000, 400),
    ENDS(城池列表[0].稳定值, kLowestPoints, 100),
    ENDS(城池列表[0].箭塔数, 0, 4),
    ENDS(城池列表[0].太守序号, kPlayerId, kLastGeneral),
    ENDS(城池列表[0].势力值, 50, 300),
    ENDS(城池列表[0].粮草, kLeastAmount, kMostAmount),
    FIRST(武将列表.front().武将序号, kFirstGeneral),
    LAST(武将列表.back().武将序号, kLastGeneral),
    ENDS(武将列表[0].武力值, 0, 140),
    ENDS(武将列表[0].智谋值, 0, 140),
    ENDS(武将列表[0].生命值, 100, 100),
    ENDS(武将列表[0].与玩家关系, 0, 100),
    ENDS(武将数值增长次数, 0, 20),

    // Factions and the court.
    LAST(势力列表[1].势力军心, 100),
    LAST(势力列表[1].势力民心, 100),
    LAST(势力列表[1].势力繁荣, 100),
    LAST(势力列表[1].势力稳定, 100),
    ENDS(势力列表[1].钱, kLeastAmount, kMostAmount),
    ENDS(势力列表[1].粮, kLeastAmount, kMostAmount),
    FIRST(势力列表[1].铁, 0),
    FIRST(势力列表[1].战刀, 0),
    FIRST(势力列表[1].盔甲, 0),
    FIRST(势力列表[1].战马, 0),
    FIRST(势力列表[1].战弓, 0),
    FIRST(势力列表[1].战船, 0),
    FIRST(势力列表[1].攻城车, 0),
    FIRST(势力列表[1].抛石机, 0),
    FIRST(外交列表[1].对曹操关系, -100),
    FIRST(外交列表[1].对袁绍关系, -100),
    FIRST(外交列表[1].对刘备关系, -100),
    FIRST(外交列表[1].对孙权关系, -100),
    FIRST(外交列表[1].对刘表关系, -100),
    FIRST(外交列表[1].对刘璋关系, -100),
    FIRST(外交列表[1].对马腾关系, -100),
    FIRST(外交列表[1].对张鲁关系, -100),
    FIRST(外交列表[1].对公孙度关系, -100),
    FIRST(外交列表[1].对士燮关系, -100),
    FIRST(外交列表[1].对玩家关系, -100),
    FIRST(副本列表.front().副本id, 1),
    LAST(副本列表.back().副本id, 12),
    ENDS(副本列表[0].副本兵力, 0, 550'000),
    FIRST(精通列表.front().精通id, 1),
    LAST(精通列表.back().精通id, 8),
    ENDS(精通列表[0].当前等级, 0, 5),
    ENDS(精通列表[0].上限等级, 5, 5),
    FIRST(皇帝世系列表[0].代数, 0),
    FIRST(皇帝世系列表[0].终年, 0),
    FIRST(皇帝世系列表[0].登基年份, 0),
    ENDS(皇帝世系列表[0].登基月份, 0, kMonthsInYear),
    FIRST(皇帝世系列表[0].驾崩年份, 0),
    ENDS(皇帝世系列表[0].驾崩月份, 1, kMonthsInYear),
    FIRST(当前皇帝代数, 0),
    FIRST(上次登基年份, 0),
    ENDS(玩家可征兵次数, 0, 5),

    // The family and its house.
    FIRST(我的家族_钱财, 0),
    FIRST(我的家族_粮食, 0),
    FIRST(我的家族_铁, 0),
    FIRST(我的家族_农田, 0),
    ENDS_WHERE(家族序号基数, 1, std::nullopt, (save.家族成员列表.clear(), save.怀孕列表.clear())),
    ENDS(我的家族_房屋, 1, 4),
    ENDS(我的家族_管家, 0, 1),
    ENDS(我的家族_护卫, 0, kAnyStaff),
    ENDS(我的家族_仆役, 0, kAnyStaff),
    ENDS(互动点, 0, 20),
    ENDS(培养点, 0, 5),
    FIRST(家族成员列表[0].序号, 1),
    FIRST(家族成员列表[0].年龄, 0),
    ENDS(家族成员列表[0].健康, 0, 100),
    ENDS(家族成员列表[0].生命值, 1, 100),
    ENDS(家族成员列表[0].父亲序号, kPlayerId, kPlayerId),
    FIRST(家族成员列表[0].武力, 0),
    FIRST(家族成员列表[0].智谋, 0),
    LAST(怀孕列表[0].剩余天数, 310),

    // Banks, loans, the arena and the caravans.
    ENDS_WHERE(存款序号基数, 1, std::nullopt, save.系统钱庄存款列表.clear()),
    FIRST(系统钱庄存款列表[0].序号, 1),
    FIRST(系统钱庄存款列表[0].存款额, 1000),
    ENDS_WHERE(系统钱庄存款列表[0].存入年份, 201, std::nullopt,
               setTo(save.系统钱庄存款列表[0].到期年份, value + 1)),
    ENDS(系统钱庄存款列表[0].存入月份, 1, kMonthsInYear),
    ENDS(系统钱庄存款列表[0].存入日份, 1, kLongestMonth),
    FIRST(借款剩余还款钱数, 0),
    FIRST(借款抵押农田数, 0),
    ENDS_WHERE(借款剩余还款天数, 0, 365, (save.借款剩余还款钱数 = save.借款抵押农田数 = 1)),
    ENDS(擂台比武次数, 0, 1),
    ENDS_WHERE(商队序号基数, 1, std::nullopt, save.我的商队列表.clear()),
    FIRST(我的商队列表[0].序号, 1),
    ENDS(我的商队列表[0].携带总值, 0, 500'000),
    ENDS(我的商队列表[0].成员, 0, 50),
    ENDS(我的商队列表[0].护卫, 0, 50),
    ENDS_WHERE(我的商队列表[0].到达时间, std::nullopt, kLongestJourney,
               (save.我的商队列表[0].状态 = CaravanStatus::Travelling,
                save.我的商队列表[0].目的地 = TradeRoute::West)),
    FIRST(我的商队列表[0].到达时间, 0),
    FIRST(我的商队列表[0].出发年, 201),
    ENDS(我的商队列表[0].出发月, 0, kMonthsInYear),
    ENDS(我的商队列表[0].出发日, 0, kLongestMonth),
    FIRST(贸易获批出行次数, 0),
    ENDS(贸易影响_西域, 0, 100),
    ENDS(贸易影响_塞北, 0, 100),
    ENDS(贸易影响_南洋, 0, 100),
    ENDS(贸易影响_东洋, 0, 100),
    FIRST(宝珠, 0),
};

class SavedRanges : public GameTest {};

TEST_F(SavedRanges, EveryCheckedNumberReadsAtItsEndsAndIsRefusedPastThem) {
    startGame(kFounder);
    SaveManager world = CunDangManager::创建存档();
    // A record in each list that a new game leaves empty, so that its numbers are in the file: a caravan at
    // home, a visited city, a deposit, a child on the way whose mother has left, and an emperor of the line.
    world.我的商队列表.push_back({.序号 = world.商队序号基数++, .状态 = CaravanStatus::Standby});
    world.已游历地点.push_back({.城池序号 = player().我的位置});
    world.系统钱庄存款列表.push_back({.序号 = world.存款序号基数++,
                                      .存款额 = 1000,
                                      .存入年份 = 201,
                                      .存入月份 = 9,
                                      .存入日份 = 1,
                                      .到期年份 = 202});
    world.怀孕列表.push_back({.怀孕成员ID = world.家族序号基数++, .剩余天数 = 300});
    world.皇帝世系列表.push_back({.代数 = 1,
                                  .皇帝名称 = "林远",
                                  .庙号 = "太祖",
                                  .谥号 = "武皇帝",
                                  .终年 = 60,
                                  .登基年份 = 201,
                                  .登基月份 = 9,
                                  .驾崩年份 = 201,
                                  .驾崩月份 = 9});
    ASSERT_TRUE(SaveManager::fromBytes(world.toBytes()));

    // An end reads through the whole reader, and a number past it is refused by its range alone: a check
    // between records, such as a faction whose leader is no longer in the list, would hide a range drawn
    // too wide.
    const auto reads = [&](const Ends& ends, Amount value, bool legal) {
        SaveManager record = world;
        ends.set(record, value);
        const std::string bytes = record.toBytes();
        return legal ? SaveManager::fromBytes(bytes).has_value()
                     : platform::decode<SaveManager>(bytes, SaveManager::version()).has_value();
    };
    for (const Ends& ends : kEnds) {
        const auto before =
            ends.first && *ends.first != kLeastAmount ? std::optional(*ends.first - 1) : std::nullopt;
        const auto past =
            ends.last && *ends.last != kMostAmount ? std::optional(*ends.last + 1) : std::nullopt;
        for (const auto& [value, legal] : {std::pair(ends.first, true), std::pair(before, false),
                                           std::pair(ends.last, true), std::pair(past, false)})
            if (value) {
                EXPECT_EQ(reads(ends, *value, legal), legal) << ends.field << " = " << *value;
            }
    }
}

} // namespace
