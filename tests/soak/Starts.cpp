/*
 * Builds the random starting positions of a soak run: a seed picks a station and a fortune, and
 * the player, the faction and the household are then written to match. Start::begin opens a game
 * through the screens, changes the game's shared managers directly, and saves; Start::plunge adds
 * troubles on top and leads to one scene. The station is taken before the riches are handed out,
 * because the riches go to the cities held by then and overwrite the treasury. Choices are drawn
 * from one Dice, so adding or moving a draw shifts those after it.
 */
#include "soak/Starts.h"

#include "Career/Grades.h"
#include "City/BattleCityManager.h"
#include "City/CityManager.h"
#include "Core/RestRictManager.h"
#include "Core/SaveManager.h"
#include "Core/Text.h"
#include "Core/World.h"
#include "Faction/Government.h"
#include "Household/BaiYeManager/Arena.h"
#include "Household/MaoYiManager/Caravans.h"

#include <ranges>

namespace {

/// In the order of `Identity`.
constexpr std::array<std::string_view, 4> kStations{"commoner", "lord", "emperor", "official"};

struct Fortune {
    std::string_view name;
    Amount purse;    ///< The player's and the household's.
    Amount treasury; ///< The faction's and its cities'.
    int merit;
    int talent;
    int soldiers; ///< The most of each type in one city.
};

/// In the order of `Means`. The last stands at the very edge of what each number can hold.
constexpr std::array<Fortune, 3> kFortunes{{
    {"poor", 300, 20'000, 0, 5, 300},
    {"rich", 50'000'000, 900'000'000, 200'000, 150, 20'000},
    {"boundlessly rich", RestRictManager::kMostWealth, std::numeric_limits<Amount>::max() - 1000,
     std::numeric_limits<int>::max() - 10, 5000, 400'000},
}};

// A ruler gets a faction of his own, while the others serve a drawn lord.
Character characterFor(Identity identity, Dice& dice) {
    const bool rules = identity == Identity::Lord || identity == Identity::Emperor;
    return {
        .faction = std::string(rules ? "自立势力" : dice.pick(kLordNames)),
        .office = identity == Identity::Commoner ? "不任官职" : dice.pick({"文官", "武官"}),
        .province = std::string(dice.pick(kProvinceNames)),
        .background = std::string(dice.pick(kBackgroundNames)),
        .lordsAttack = dice.oneIn(2),
    };
}

void addKin(Relation relation, std::string name, int age, int father = 0, int mother = 0) {
    household().家族成员列表.push_back({.序号 = household().家族序号基数++,
                                        .姓名 = std::move(name),
                                        .年龄 = age,
                                        .健康 = kFullHealth,
                                        .关系序号 = relation,
                                        .生命值 = 30,
                                        .父亲序号 = father,
                                        .母亲序号 = mother});
}

void raiseFamily(Dice& dice) {
    player().年龄 = 45;
    // Read before addKin hands out this number and raises the base, so that the pregnancy and the
    // sons can name the wife by it.
    const int wife = household().家族序号基数;
    addKin(Relation::Wife, "苏婉", 38);
    addKin(Relation::Concubine, "柳青", 22);
    household().怀孕列表.push_back({.怀孕成员ID = wife, .剩余天数 = dice.between(1, 60)});
    // Counts down, so the youngest comes first: three sons are 11, 16 and 21 years old, beside a
    // wife of 38.
    for (int sons = dice.between(1, 4); sons > 0; --sons)
        addKin(Relation::Son, join("林", sons, "郎"), 26 - 5 * sons, kPlayerId, wife);
}

/// One at home, one on the road and one in the hands of robbers.
void formCaravans(Dice& dice) {
    MaoYiManager& trade = *MaoYiManager::Instance;
    for (const auto status : {CaravanStatus::Standby, CaravanStatus::Travelling, CaravanStatus::Held}) {
        const int guards = dice.between(0, caravans::kFullCrew);
        const bool travels = status == CaravanStatus::Travelling;
        trade.我的商队列表.push_back({.序号 = trade.商队序号基数++,
                                      .携带总值 = dice.pick({caravans::kLeastCargo, caravans::kMostCargo}),
                                      .成员 = caravans::kFullCrew - guards,
                                      .护卫 = guards,
                                      .目的地 = TradeRoute{travels ? dice.between(1, 4) : 0},
                                      .到达时间 = status == CaravanStatus::Standby ? 0 : 20,
                                      .状态 = status});
    }
}

void climb(int grade, int rank) {
    player().官职序号 = grade;
    player().爵位序号 = rank;
}

/// Capitals are spared, so that no lord falls on the first day.
void conquer(int count, Dice& dice) {
    // Counts the cities held and not the draws, so a city drawn twice counts once. The loop ends
    // when count is reached, so count must not exceed the player's cities together with those that
    // are no capital.
    while (std::ssize(citiesOf(kOwnFactionId)) < count) {
        城池属性& city = *findCity(dice.pick(cities()).城池序号);
        if (findFaction(city.归属势力)->首府序号 == city.城池序号)
            continue;
        // The governor goes over with his city and is placed in it, so that he and the city belong
        // to the same faction.
        if (武将属性* governor = findGeneral(city.太守序号)) {
            governor->归属势力 = kOwnFactionId;
            governor->位置 = city.城池序号;
        }
        city.归属势力 = kOwnFactionId;
        if (dice.oneIn(2))
            city.太守序号 = kPlayerId;
    }
}

void takeSides(Dice& dice) {
    for (int lord = 1; lord <= kLordCount; ++lord) {
        // About half of the lords are at war; the rest stand at 0 or 100. Both directions get the
        // same value, as the relation is set once for each side.
        const int relation = dice.oneIn(2) ? ShiLiData::kWarRelation : dice.pick({0, 100});
        ShiLiData::setRelation(kOwnFactionId, lord, relation);
        ShiLiData::setRelation(lord, kOwnFactionId, relation);
    }
}

void becomeFitForTheThrone(Dice& dice) {
    climb(kTopGrade, kTopRank);
    conquer(government::kCitiesOfAnEmpire, dice);
    playerFaction()->钱 = government::kProclamationPrice;
}

void inheritTheThrone() {
    // The late emperor gets the current generation and the count goes up: from 1, he is stored as
    // 1 and the count becomes 2.
    ShiLiData::Instance->皇帝世系列表.push_back({.代数 = ShiLiManager::Instance->当前皇帝代数++,
                                                 .皇帝名称 = "林承",
                                                 .庙号 = "太祖",
                                                 .谥号 = "武",
                                                 .驾崩年份 = TimeManager::Instance->年,
                                                 .驾崩月份 = TimeManager::Instance->月});
}

/// Closes what stands over the game before the next scripted tap, as a player would. A login made just before
/// the game began may be answered only now, by the store's age check over the game, which a player answers
/// too.
void settle(TestPlayer& fingers, Dice& dice) {
    fingers.dismissNotices();
    while (fingers.canTap("已满十八")) {
        fingers.tap(dice.oneIn(2) ? "已满十八" : "未满十八");
        fingers.dismissNotices();
    }
}

void takeStation(Identity identity, TestPlayer& fingers, Dice& dice) {
    switch (identity) {
    case Identity::Commoner: return;
    case Identity::Official:
        if (dice.oneIn(2))
            climb(kTopGrade, kTopRank);
        else
            climb(dice.between(1, kTopGrade), dice.between(0, kTopRank));
        if (!dice.oneIn(4))
            findCity(player().我的位置)->太守序号 = kPlayerId;
        return;
    case Identity::Lord:
        if (dice.oneIn(2))
            becomeFitForTheThrone(dice);
        // The count is a total, so this adds nothing when the lord already holds as many from the
        // step above.
        conquer(dice.between(1, 12), dice);
        return takeSides(dice);
    case Identity::Emperor:
        // The grade, rank, cities and money are put in place before the game's own command runs,
        // and the notices that it leaves are closed before the next step.
        becomeFitForTheThrone(dice);
        fingers.run(&ShiLiManager::内政_称帝);
        fingers.tap("确定");
        settle(fingers, dice);
        if (dice.oneIn(2))
            inheritTheThrone();
    }
}

void endowPlayer(const Fortune& fortune, Dice& dice) {
    PlayerData& me = player();
    JiaZuManager& home = household();
    me.钱 = home.我的家族_钱财 = home.我的家族_粮食 = home.我的家族_铁 = fortune.purse;
    // The division is in whole numbers: a thousandth of the poor purse of 300 is 0, and of the
    // rich one 50'000.
    home.我的家族_农田 = dice.oneIn(2) ? fortune.purse : fortune.purse / 1000;
    me.名望值 = me.功勋值 = me.政绩值 = me.战功值 = MaoYiManager::Instance->宝珠 = fortune.merit;
    me.武力值 = me.学识值 = me.体力值 = me.敏捷值 = me.聪慧值 = me.魅力值 = fortune.talent;
    for (武将属性& general : generals())
        general.与玩家关系 = dice.pick({0, 50, 100});
}

void endowRealm(const Fortune& fortune, Dice& dice) {
    势力属性& realm = *playerFaction();
    realm.钱 = realm.粮 = realm.铁 = fortune.treasury;
    realm.战刀 = realm.盔甲 = realm.战马 = realm.战弓 = realm.战船 = fortune.treasury;
    realm.攻城车 = realm.抛石机 = dice.between(0, 30);
    // Covers the cities that the station brought, so it must run after takeStation. The soldiers
    // are drawn first, because the growth in people is reckoned from troops().
    for (城池属性& city : citiesOf(realm.势力ID)) {
        city.钱财 = city.粮草 = fortune.treasury;
        for (const TroopType& type : kTroopTypes)
            city.*type.soldiers = dice.between(0, fortune.soldiers);
        // Enough people to recruit from.
        gain(city.人口, 4 * city.troops());
    }
}

/// Each of these comes to a head within a month or two.
void storeUpTrouble(Dice& dice) {
    GuanZhiManager& office = *GuanZhiManager::Instance;
    // Commoners have no such count. 19 stands twice in the list, so it comes up half the time, and
    // 10 and 49 a quarter each.
    if (player().身份体系 != Identity::Commoner)
        (player().isRuler() ? office.领导待办事务 : office.官员待办事务) = dice.pick({10, 19, 19, 49});
    if (dice.oneIn(3))
        for (城池属性& city : citiesOf(player().势力序号))
            city.民心 = city.军心 = city.繁荣值 = dice.between(0, 20);
    if (dice.oneIn(8))
        playerFaction()->势力民心 = playerFaction()->势力繁荣 = 5;
    // Out of health and with a year left, the first of the family dies of the next month's loss.
    if (dice.oneIn(3)) {
        家族属性& member = household().家族成员列表.front();
        member.健康 = 0;
        member.生命值 = 1;
    }
}

// Random taps would seldom get through all that has to come before these.

void musterForASiege(TestPlayer& fingers, Dice& dice) {
    std::vector<int> targets;
    for (int row = 0; const 城池属性& city : cities()) {
        if (ShiLiManager::isAtWarWith(city.归属势力) && CityManager::计算玩家城池归属州相邻逻辑(city.归属州))
            targets.push_back(row);
        // Counts the unsuitable cities too, because the number serves as an index into the rows on
        // the screen.
        ++row;
    }
    if (targets.empty())
        return;
    fingers.tap("城池");
    // The filters must show all provinces and all factions, or the rows would not match the
    // numbers gathered above.
    fingers.choose("全部州郡");
    fingers.choose("全部势力");
    fingers.tap(fingers.rows().at(dice.pick(targets)));
    fingers.tap("攻城");
    BattleCityManager& siege = *BattleCityManager::Instance;
    for (const BattleCityManager::Arm& arm : siege.arms)
        arm.own = dice.pick({100, 50'000, 50'000});
    siege.rams.held = BattleCityManager::kMostEngines;
    if (dice.oneIn(2))
        siege.敌方城防值 = 1;
    for (随军武将属性& general :
         siege.预随军武将列表 | std::views::take(BattleCityManager::kMostGenerals - 1))
        general.武将参战状态 = Duty::InBattle;
    fingers.run(&BattleCityManager::控制调集兵将界面);
    // The draw tells how far to go: no step, 准备完成 alone, or both, so 出征 is not run here without
    // the step before it.
    const std::array steps{&BattleCityManager::准备完成, &BattleCityManager::出征};
    for (const auto step : steps | std::views::take(dice.between(0, 2)))
        fingers.run(step);
}

void setSail(TestPlayer& fingers, Dice& dice) {
    CityManager& towns = *CityManager::Instance;
    fingers.tap("城池");
    fingers.tap("水域");
    fingers.run(ui::call(&CityManager::水域界面_控制水域, dice.between(1, 3)));
    const int ships = dice.pick({1, 100});
    // A thousand more sailors for each ship, so 100 ships bring 100'000, while the number typed
    // below stays 1000.
    gain(findCity(playerFaction()->首府序号)->水军, ships * 1000);
    fingers.type(towns.水域_参战战船输入框, join(ships));
    fingers.type(towns.水域_参战水军输入框, "1000");
}

void goToTheArena(TestPlayer& fingers) {
    TimeManager::Instance->月 = kArenaMonth;
    BaiYeManager::Instance->擂台比武次数 = 1;
    fingers.tap("百业");
    fingers.tap("擂台");
}

void goToTheCaravans(TestPlayer& fingers) {
    fingers.tap("贸易");
    fingers.tap("我的商队");
}

void dieTomorrow(Dice& dice) {
    (dice.oneIn(3) ? player().健康值 : player().生命值) = 0;
}

void setTheScene(TestPlayer& fingers, Dice& dice) {
    // Those who do not rule draw from 1 to 4, one chance in four each for the arena, the caravans,
    // nothing and death. A ruler draws from 1 to 9: death has two chances in nine, sailing one and
    // the siege three.
    switch (dice.between(1, player().isRuler() ? 9 : 4)) {
    case 1: return goToTheArena(fingers);
    case 2: return goToTheCaravans(fingers);
    case 3: return;
    case 4:
    case 5: return dieTomorrow(dice);
    case 6: return setSail(fingers, dice);
    default: return musterForASiege(fingers, dice);
    }
}

} // namespace

// The remainder by 4 picks the station, and the quotient's remainder by 3 the means, so twelve
// seeds in a row cover every pair: 7 gives 7 % 4 = 3, the official, and 7 / 4 = 1, rich. Both
// enums must number their values in the order of the tables.
Start::Start(std::uint64_t seed)
    : identity(static_cast<Identity>(seed % kStations.size())),
      means(static_cast<Means>(seed / kStations.size() % kFortunes.size())) {}

std::string Start::name() const {
    return join("a ", kFortunes[static_cast<int>(means)].name, " ", kStations[static_cast<int>(identity)]);
}

void Start::begin(TestPlayer& fingers, Dice& dice) const {
    fingers.startGame(characterFor(identity, dice));
    settle(fingers, dice);
    // History runs in the first years, and the lords march from 215.
    TimeManager::Instance->年 = dice.pick({201, 207, 215, 260});
    if (!dice.oneIn(4))
        raiseFamily(dice);
    if (!dice.oneIn(4))
        formCaravans(dice);
    takeStation(identity, fingers, dice);
    const Fortune& fortune = kFortunes[static_cast<int>(means)];
    endowPlayer(fortune, dice);
    endowRealm(fortune, dice);
    // Saved last, so the file holds the whole start; the troubles that plunge adds come after it.
    fingers.save();
}

void Start::plunge(TestPlayer& fingers, Dice& dice) const {
    begin(fingers, dice);
    storeUpTrouble(dice);
    setTheScene(fingers, dice);
}
