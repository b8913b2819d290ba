#include "support/EditedSaves.h"
#include "support/GameTest.h"

namespace {

constexpr std::array kStats{&势力属性::势力军心, &势力属性::势力民心, &势力属性::势力繁荣,
                            &势力属性::势力稳定};
constexpr std::array kArmoury{&势力属性::铁,   &势力属性::战刀, &势力属性::盔甲,   &势力属性::战马,
                              &势力属性::战弓, &势力属性::战船, &势力属性::攻城车, &势力属性::抛石机};

势力属性& factionIn(SaveManager& record, int factionId) {
    return *std::ranges::find(record.势力列表, factionId, &势力属性::势力ID);
}

class FactionSaves : public GameTest {
protected:
    /// Each change of the running game, written to slot 1 and chosen on the slot screen of a fresh launch.
    void expectRefused(const std::vector<SaveEdit>& changes) {
        expectEachRefused(*this, CunDangManager::创建存档(), changes);
    }

    /// The running game as edited, saved, loaded through the slot screen and played for two months, then
    /// saved and loaded once more.
    /// At the top of his career, rich enough to leave his lord, and lucky in the draw.
    void declareIndependence() {
        std::tie(player().官职序号, player().爵位序号, player().钱) = std::tuple(13, 24, 50'000);
        tap("势力");
        tap("官职");
        draws.always(0, 10, 4);
        tapAndConfirm("自立");
        tap("罢了");
    }

    void playEdited(const std::function<void()>& edit) {
        edit();
        save();
        const std::string written = CunDangManager::创建存档().toBytes();
        relaunch();
        load();
        EXPECT_EQ(CunDangManager::创建存档().toBytes(), written);
        dismissNotices();
        passDays(60);
        save();
        relaunch();
        load();
        dismissNotices();
    }
};

TEST_F(FactionSaves, AFounderWhoseFactionsCannotBeIsRefused) {
    startGame(kFounder);
    std::vector<SaveEdit> changes{
        // The player's faction missing: the panels that show it would have nothing to show.
        [](SaveManager& record) {
            std::erase_if(record.势力列表, [](const 势力属性& f) { return f.势力ID == 0; });
        },
        [](SaveManager& record) { record.势力列表.clear(); },
        [](SaveManager& record) { factionIn(record, kOwnFactionId).势力ID = FactionOf::袁绍; },
        [](SaveManager& record) { record.势力列表.push_back(record.势力列表.front()); },
        [](SaveManager& record) { factionIn(record, FactionOf::曹操).领导序号 = 0; },
        [](SaveManager& record) { factionIn(record, kOwnFactionId).领导序号 = kPlayerId - 1; },
    };
    for (int 势力属性::*stat : kStats)
        changes.emplace_back([stat](SaveManager& record) { record.势力列表.back().*stat = kFullStat + 1; });
    for (Amount 势力属性::*stock : kArmoury)
        changes.emplace_back([stock](SaveManager& record) { record.势力列表.back().*stock = -1; });
    expectRefused(changes);
}

TEST_F(FactionSaves, AServantWhoseLordIsGoneIsRefused) {
    startGame(kCommoner);
    expectRefused({
        // His lord's faction renumbered as if taken over: he serves nobody.
        [](SaveManager& record) { factionIn(record, FactionOf::曹操).势力ID = kOwnFactionId; },
        [](SaveManager& record) { record.势力序号 = kOwnFactionId; },
        [](SaveManager& record) { record.城池列表.front().归属势力 = kOwnFactionId; },
        [](SaveManager& record) { record.武将列表.back().归属势力 = kOwnFactionId; },
        [](SaveManager& record) { record.长江中游控制势力 = kOwnFactionId; },
        // Two lords gone where taking one over can retire only one.
        [](SaveManager& record) {
            record.势力序号 = kOwnFactionId;
            std::erase_if(record.势力列表, [](const 势力属性& f) { return f.势力ID == FactionOf::刘备; });
            factionIn(record, FactionOf::曹操).势力ID = kOwnFactionId;
            for (城池属性& city : record.城池列表)
                city.归属势力 = std::max<int>(city.归属势力, FactionOf::孙权);
            for (武将属性& general : record.武将列表)
                general.归属势力 = std::max<int>(general.归属势力, FactionOf::孙权);
        },
    });
}

TEST_F(FactionSaves, TakingOverARiverLordIsSavedAndPlayedOn) {
    startGame({.faction = "刘璋", .office = "文官"});
    declareIndependence();

    playEdited([] {});

    EXPECT_EQ(findFaction(FactionOf::刘璋), nullptr);
    EXPECT_EQ(CityData::Instance->长江上游控制势力, FactionOf::刘璋);
    EXPECT_THAT(screen(), HasSubstr("身份:诸侯"));
}

TEST_F(FactionSaves, IndependenceFromALordGivesTheNumberOfAFormerRealmToTheNewOne) {
    startGame(kFounder);
    const int home = player().我的位置;
    // An edited save: the founder has left his realm to serve 刘璋.
    PlayerData& me = player();
    std::tie(me.势力序号, me.身份体系, me.官职体系) =
        std::tuple(FactionOf::刘璋, Identity::Official, Track::Civil);
    save();
    relaunch();
    load();
    declareIndependence();

    playEdited([] {});

    EXPECT_EQ(std::ranges::count(factions(), kOwnFactionId, &势力属性::势力ID), 1);
    EXPECT_EQ(findFaction(kOwnFactionId)->领导序号, kPlayerId);
    EXPECT_EQ(findFaction(FactionOf::刘璋), nullptr);
    EXPECT_EQ(findCity(home)->归属势力, kOwnFactionId);
}

TEST_F(FactionSaves, AFallenFactionSunkInDebtAndDisorderIsSavedAndPlayedOn) {
    startGame(kCommoner);
    playEdited([] {
        势力属性& fallen = *findFaction(FactionOf::公孙度);
        fallen.势力存在 = false;
        fallen.势力军心 = fallen.势力稳定 = std::numeric_limits<int>::min();
        fallen.钱 = fallen.粮 = std::numeric_limits<Amount>::min();
        for (int 势力属性::*stat : kStats)
            playerFaction()->*stat = kFullStat;
    });

    // Its cities go unpaid and unfed, and its morale can sink no further.
    EXPECT_EQ(findFaction(FactionOf::公孙度)->势力军心, std::numeric_limits<int>::min());
}

} // namespace
