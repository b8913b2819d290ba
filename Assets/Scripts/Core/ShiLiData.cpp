/*
 * Builds the faction, diplomacy, foreign state and mastery tables of a new game from constant
 * seeds, and answers lookups on them by ID. Setup has two stages: 初始化数据 empties the tables and
 * fills those that do not depend on the player, then 初始化执行逻辑 adds the player's own faction, the
 * relations and the foreign states. Relations are read and written through one lookup that ends in
 * a pointer to a single field. The yearly hooks restore the recruitments and collect tribute.
 */
#include "Core/ShiLiData.h"

#include "Career/ShiShiManager.h"
#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "Faction/ShiLiManager.h"
#include "Household/JiaZuManager.h"
#include "platform/Random.h"

using platform::Random;

namespace {

// `leader` is a general's ID and `capital` a city's ID. The two number series overlap, so 1001 in
// the first row stands once for a general and once for a city.
struct FactionSeed {
    int id;
    int leader;
    int capital;
};

// The array has a fixed size: with a row too few it would still compile, and the gap would be
// seeded as a faction with ID 0.
constexpr std::array<FactionSeed, kLordCount> kFactionSeeds{{
    {1, 1001, 1001},
    {2, 1046, 1027},
    {3, 1091, 1077},
    {4, 1092, 1072},
    {5, 1121, 1036},
    {6, 1136, 1091},
    {7, 1143, 1094},
    {8, 1164, 1078},
    {9, 1195, 1085},
    {10, 1204, 1009},
}};

struct ForeignState {
    int id;
    std::string_view name;
    int troops;
    int tribute;
};

// Troops are copied into the game's records and wear down there, while tribute is always read from
// this table and never saved. A changed tribute thus reaches running games, but changed troops
// only new ones.
constexpr std::array<ForeignState, kForeignStateCount> kForeignStates{{
    {1, "南匈奴", 30'000, 30'000},
    {2, "乌桓", 30'000, 30'000},
    {3, "鲜卑汗国", 150'000, 150'000},
    {4, "乌孙", 30'000, 30'000},
    {5, "大宛", 30'000, 30'000},
    {6, "匈奴汗国", 120'000, 50'000},
    {7, "贵霜帝国", 110'000, 80'000},
    {8, "安息帝国", 120'000, 80'000},
    {9, "罗马帝国", 550'000, 200'000},
    {10, "小月氏", 30'000, 30'000},
    {11, "西域诸国", 130'000, 50'000},
    {12, "南洋诸国", 60'000, 50'000},
}};
// The constant is the upper limit for 副本兵力 when a save is read. A larger army here without it
// would give new games whose saves are refused; row 9 sets it now with 550,000.
static_assert(std::ranges::max(kForeignStates, {}, &ForeignState::troops).troops == kLargestForeignArmy);

// The position gives the ID, counted from 1, so a new order would give saved masteries other
// meanings.
constexpr std::array<std::string_view, kMasteryCount> kMasteryNames{
    "铁矿开采", "粮食种植", "战马驯养", "战刀制造", "战弓制造", "战船制造", "盔甲制造", "器械制造",
};

/// By faction ID, which is not the order of the fields.
constexpr std::array<int 外交属性::*, kLordCount + 1> kRelationFields{
    &外交属性::对玩家关系, &外交属性::对曹操关系, &外交属性::对袁绍关系,   &外交属性::对刘备关系,
    &外交属性::对孙权关系, &外交属性::对马腾关系, &外交属性::对张鲁关系,   &外交属性::对刘璋关系,
    &外交属性::对刘表关系, &外交属性::对士燮关系, &外交属性::对公孙度关系,
};

// Null if the first faction has no row or the second ID has no field. The pointer leads into 外交列表,
// so do not keep it while rows are added.
int* findRelation(int factionId, int otherId) {
    外交属性* row = findBy(ShiLiData::Instance->外交列表, &外交属性::势力ID, factionId);
    return row ? row->toward(otherId) : nullptr;
}

} // namespace

int* 外交属性::toward(int factionId) {
    // ID 5 gives 对马腾关系, although the fifth relation declared in the record is 对刘表关系. The table
    // yields a pointer to a member pointer, hence the two steps in `->**`.
    const auto* field = rowOf(kRelationFields, factionId);
    return field ? &(this->**field) : nullptr;
}

势力属性* findFaction(int factionId) {
    return findBy(factions(), &势力属性::势力ID, factionId);
}

势力属性* playerFaction() {
    return findFaction(player().势力序号);
}

// The lists are cleared first because the 新增 methods only append; a second new game would
// otherwise double every row. 外交列表 and 副本列表 stay empty until 初始化执行逻辑 runs.
void ShiLiData::初始化数据() {
    上次登基年份 = 上次登基月份 = 0;
    势力地方自主募兵权限 = false;
    玩家可征兵次数 = kYearlyRecruitments;
    皇帝世系列表.clear();
    副本列表.clear();
    势力列表.clear();
    外交列表.clear();
    精通列表.clear();
    for (const FactionSeed& seed : kFactionSeeds)
        新增势力(seed.id, lordName(seed.id), seed.leader, seed.capital);
    初始化国家官职列表数据();
    for (int id = 1; const std::string_view name : kMasteryNames)
        新增精通(id++, name);
}

// Must run once after 初始化数据, when the player's faction and city are settled. A player who serves
// an existing lord gets no faction here.
void ShiLiData::初始化执行逻辑() {
    if (player().势力序号 == kOwnFactionId) {
        const int capital = 判断玩家势力首府();
        新增势力(kOwnFactionId, player().姓名, kPlayerId, capital);
        新增外交(kOwnFactionId);
        LordData::Instance->新增武将(1211, "邢道荣", kOwnFactionId, 56, 11, capital);
        LordData::Instance->新增武将(1212, "苟投突", kOwnFactionId, 12, 87, capital);
    }
    for (const FactionSeed& seed : kFactionSeeds)
        新增外交(seed.id);
    // Needs the rows from the loop above, as setting a relation without a row does nothing. Each
    // direction is stored separately, so war takes two calls. Other pairs start at 0.
    setRelation(FactionOf::曹操, FactionOf::袁绍, kWarRelation);
    setRelation(FactionOf::袁绍, FactionOf::曹操, kWarRelation);
    for (const ForeignState& state : kForeignStates)
        新增副本(state.id, state.name, state.troops);
}

void ShiLiData::新增势力(int id, std::string_view name, int leader, int capital) {
    势力列表.push_back({
        .势力ID = id,
        .势力名称 = std::string(name),
        .领导序号 = leader,
        .势力军心 = Random::between(85, 100),
        .势力民心 = Random::between(85, 100),
        .势力繁荣 = Random::between(85, 100),
        .势力稳定 = Random::between(85, 100),
        .赋税等级 = 2,
        .首府序号 = capital,
        .势力存在 = true,
        .钱 = Random::between(1'550'000, 1'750'000),
        .粮 = Random::between(1'950'000, 2'350'000),
        .铁 = Random::between(10'000, 15'000),
        .战刀 = Random::between(1000, 1500),
        .盔甲 = Random::between(1000, 1500),
        .战马 = Random::between(1000, 1500),
        .战弓 = Random::between(1000, 1500),
        .战船 = id == FactionOf::孙权 || id == FactionOf::刘表 ? Random::between(45, 60) : 0,
        .攻城车 = Random::between(1, 5),
        .抛石机 = Random::between(1, 5),
    });
}

void ShiLiData::新增外交(int factionId) {
    外交列表.push_back({.势力ID = factionId});
    setRelation(factionId, factionId, 100);
}

void ShiLiData::新增副本(int id, std::string_view name, int troops) {
    副本列表.push_back({.副本id = id, .副本名称 = std::string(name), .副本兵力 = troops});
}

void ShiLiData::新增精通(int id, std::string_view name) {
    精通列表.push_back({.精通id = id, .精通名称 = std::string(name), .上限等级 = kMasteryTop});
}

void ShiLiData::初始化国家官职列表数据() {
    国家官职列表.assign(1, {});
}

int ShiLiData::判断玩家势力首府() {
    return firstCityOf(kOwnFactionId);
}

// An unknown pair gives the same 0 as a neutral one.
int ShiLiData::获取势力关系(int factionId, int otherId) {
    const int* relation = findRelation(factionId, otherId);
    return relation ? *relation : 0;
}

void ShiLiData::setRelation(int factionId, int otherId, int relation) {
    if (int* field = findRelation(factionId, otherId))
        *field = relation;
}

int ShiLiData::获取势力领导者(int factionId) {
    const 势力属性* faction = findFaction(factionId);
    return faction ? faction->领导序号 : 0;
}

int ShiLiData::tributeOf(int stateId) {
    const ForeignState* state = findBy(kForeignStates, &ForeignState::id, stateId);
    return state ? state->tribute : 0;
}

void ShiLiData::新增皇帝世系(int generation, std::string name, std::string_view templeStem,
                             std::string posthumousName, int age) {
    // The accession date is read as it stands, so enter the dead emperor before a successor's date
    // replaces it.
    皇帝世系列表.push_back({
        .代数 = generation,
        .皇帝名称 = std::move(name),
        .庙号 = join(templeStem, 返回祖宗()),
        .谥号 = std::move(posthumousName),
        .终年 = age,
        .登基年份 = 上次登基年份,
        .登基月份 = 上次登基月份,
        .驾崩年份 = TimeManager::Instance->年,
        .驾崩月份 = TimeManager::Instance->月,
    });
}

std::string_view ShiLiData::返回祖宗() {
    return ShiShiManager::Instance->祖宗选择框.value() == 0 ? "祖" : "宗";
}

void ShiLiData::每年征兵次数恢复() {
    // Sets the count and does not add to it: with 2 left, the new year gives 5, not 7.
    if (TimeManager::isNewYear())
        玩家可征兵次数 = kYearlyRecruitments;
}

void ShiLiData::朝贡() const {
    if (!TimeManager::isNewYear() || !player().isEmperor())
        return;
    int total = 0;
    for (const 扩张属性& state : 副本列表) {
        if (!state.副本状态)
            continue;
        const int tribute = tributeOf(state.副本id);
        GameUIManager::系统提示(join(state.副本名称,
                                     "派使者前来朝贡，祝吾国国运昌盛，吾皇万寿无疆！\r\n此次朝贡献上钱",
                                     inTenThousands(tribute), "！"));
        total += tribute;
    }
    if (total == 0)
        return;
    // Both shares are taken from the full total. States 1 and 7 together send 30,000 + 80,000 =
    // 110,000, of which 104,500 goes to the treasury and 5,500 to the household.
    const int toTreasury = scaled(total, 0.95);
    const int toHousehold = scaled(total, 0.05);
    ShiLiManager::势力钱财操作(StockChange::Add, player().势力序号, toTreasury);
    gain(household().我的家族_钱财, toHousehold);
    GameUIManager::系统提示(join("诸国朝贡钱财", total, "铢，入库", toTreasury, "铢，为陛下送来", toHousehold,
                                 "铢，请陛下前往家族资产查看！"));
}
