#include "soak/Starts.h"

#include "Career/Grades.h"
#include "Core/RestRictManager.h"
#include "Core/SaveManager.h"
#include "Core/Text.h"
#include "Core/World.h"
#include "Faction/Government.h"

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
    const int wife = household().家族序号基数;
    addKin(Relation::Wife, "苏婉", 38);
    addKin(Relation::Concubine, "柳青", 22);
    for (int sons = dice.between(1, 4); sons > 0; --sons)
        addKin(Relation::Son, join("林", sons, "郎"), 26 - 5 * sons, kPlayerId, wife);
}

void climb(int grade, int rank) {
    player().官职序号 = grade;
    player().爵位序号 = rank;
}

/// Capitals are spared, so that no lord falls on the first day.
void conquer(int count, Dice& dice) {
    while (std::ssize(citiesOf(kOwnFactionId)) < count) {
        城池属性& city = *findCity(dice.pick(cities()).城池序号);
        if (findFaction(city.归属势力)->首府序号 == city.城池序号)
            continue;
        for (武将属性& general : generals())
            if (general.位置 == city.城池序号 && general.武将序号 > kPlayerId + kLordCount)
                general.归属势力 = kOwnFactionId;
        city.归属势力 = kOwnFactionId;
        city.太守序号 = dice.oneIn(2) ? kPlayerId : 0;
    }
}

void declareWars(Dice& dice) {
    for (int lord = 1; lord <= kLordCount; ++lord) {
        if (dice.oneIn(4))
            continue;
        ShiLiData::setRelation(kOwnFactionId, lord, ShiLiData::kWarRelation);
        ShiLiData::setRelation(lord, kOwnFactionId, ShiLiData::kWarRelation);
    }
}

void becomeFitForTheThrone(Dice& dice) {
    climb(kTopGrade, kTopRank);
    conquer(government::kCitiesOfAnEmpire, dice);
    playerFaction()->钱 = government::kProclamationPrice;
}

void takeStation(Identity identity, TestPlayer& fingers, Dice& dice) {
    switch (identity) {
    case Identity::Commoner: return;
    case Identity::Official:
        climb(dice.between(1, kTopGrade), dice.between(0, kTopRank));
        if (dice.oneIn(2))
            findCity(player().我的位置)->太守序号 = kPlayerId;
        return;
    case Identity::Lord:
        if (dice.oneIn(2))
            becomeFitForTheThrone(dice);
        conquer(dice.between(1, 12), dice);
        return declareWars(dice);
    case Identity::Emperor:
        becomeFitForTheThrone(dice);
        fingers.run(&ShiLiManager::内政_称帝);
        fingers.tap("确定");
        return fingers.dismissNotices();
    }
}

void endowPlayer(const Fortune& fortune, Dice& dice) {
    PlayerData& me = player();
    JiaZuManager& home = household();
    me.钱 = home.我的家族_钱财 = home.我的家族_粮食 = home.我的家族_铁 = fortune.purse;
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
    for (城池属性& city : citiesOf(realm.势力ID)) {
        city.钱财 = city.粮草 = fortune.treasury;
        for (const TroopType& type : kTroopTypes)
            city.*type.soldiers = dice.between(0, fortune.soldiers);
    }
}

} // namespace

Start::Start(std::uint64_t seed)
    : identity(static_cast<Identity>(seed % kStations.size())),
      means(static_cast<Means>(seed / kStations.size() % kFortunes.size())) {}

std::string Start::name() const {
    return join("a ", kFortunes[static_cast<int>(means)].name, " ", kStations[static_cast<int>(identity)]);
}

void Start::begin(TestPlayer& fingers, Dice& dice) const {
    fingers.startGame(characterFor(identity, dice));
    // History runs in the first years, and the lords march from 215.
    TimeManager::Instance->年 = dice.pick({201, 207, 215, 260});
    if (!dice.oneIn(4))
        raiseFamily(dice);
    takeStation(identity, fingers, dice);
    const Fortune& fortune = kFortunes[static_cast<int>(means)];
    endowPlayer(fortune, dice);
    endowRealm(fortune, dice);
    if (dice.oneIn(2))
        player().生命值 = 1;
    fingers.save();
}
