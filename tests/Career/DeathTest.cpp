/*
 * Plays a character's death through the game's own screens, from its cause to the panel that
 * offers revival, inheritance or giving up. The cases write fields of the running game directly,
 * let a day pass so that the game notices, and then read the screen, the toasts and the records.
 * Several relaunch and load in between, because a death has to survive in the save file as well as
 * in memory. The inheritance cases fill the household before the death, since the heirs are picked
 * from it.
 */
#include "support/GameTest.h"

#include "Core/CunDangManager.h"
#include "Core/SaveManager.h"
#include "Faction/ShiLiManager.h"
#include "Household/JiaZuManager.h"
#include "platform/Storage.h"

#include <filesystem>

namespace {

class Death : public GameTest {
protected:
    // Setting the field is not enough: a day has to pass before the game acts on it. The notices
    // that follow are cleared here, so that callers can go straight to the panel's buttons.
    void dieOfIllness() {
        player().健康值 = 0;
        passDays(1);
        dismissNotices();
    }

    bool atDeathPanel() { return canTap("复活") && canTap("继承") && canTap("放弃"); }

    /// A wife, a son of sixteen, one of fifteen and one who has died.
    static void raiseFamily() {
        // The wife takes the counter's present value and the sons the next three, so the counter
        // moves on by four. From 5, the family would be 5 to 8 and the next free number 9. Without
        // that step a second call would hand out the same numbers again.
        const int wife = household().家族序号基数;
        household().家族序号基数 += 4;
        std::vector<家族属性>& family = household().家族成员列表;
        family.push_back({wife, "王婉", 40, 77, Relation::Wife, 21});
        // The closing 7 and 9 are this son's own values. The heir list shows them, and inheritance
        // adds them to the father's share.
        family.push_back(
            {wife + 1, "林承", 16, 100, Relation::Son, 55, MemberStatus::Free, kPlayerId, wife, 7, 9});
        // A year too young to be offered as an heir. The brother below is old enough but dead, so
        // the list of heirs shows the eldest living son alone.
        family.push_back({wife + 2, "林礼", 15, 100, Relation::Son, 60, MemberStatus::Free, kPlayerId, wife});
        family.push_back(
            {wife + 3, "林恭", 20, 0, Relation::Son, kLifeOfTheDead, MemberStatus::Dead, kPlayerId, wife});
    }
};

TEST_F(Death, EveryCauseSavesAndReturnsAfterALoad) {
    const std::vector<ui::Action> causes{
        [] { player().生命值 = 0; },
        [] { player().健康值 = 0; },
        [] { player().统治权 = 0; },
        [] { playerFaction()->势力军心 = 0; },
        [] { player().统治权 = playerFaction()->势力军心 = player().生命值 = 0; },
    };
    for (const ui::Action& cause : causes) {
        // The causes share one fixture, so each begins with a fresh launch and a new game.
        relaunch();
        startGame(kFounder);
        cause();
        passDays(1);
        dismissNotices();
        EXPECT_TRUE(atDeathPanel());
        // The panel demands a choice; the back key must not leave it.
        EXPECT_FALSE(back());

        // Nothing here saves by hand, so the panel can come back after the load only if the death
        // itself wrote the file.
        relaunch();
        load();
        EXPECT_THAT(prompts(), IsEmpty());
        dismissNotices();
        // Real time runs on while the panel is open, but the date must stay at 2 September, one
        // day after the start.
        wait(3s);
        EXPECT_TRUE(atDeathPanel());
        EXPECT_EQ(today(), "公元201年9月2日");
    }
}

TEST_F(Death, AnArrestReturnsAfterALoadAndRevivalBringsTheTravellerHome) {
    startGame();
    tap("城池");
    tap("太原"); // 袁绍's, who is at war with 曹操.
    tapAndConfirm("前往");
    // Pins the draw that decides the journey, so that it ends in the arrest. It has to be queued
    // before the wait in which the journey runs out.
    draws.next(0, 1, {1});
    wait(61s);
    dismissNotices();
    EXPECT_TRUE(atDeathPanel());
    EXPECT_FALSE(back());

    relaunch();
    load();
    dismissNotices();
    EXPECT_THAT(screen(), HasSubstr("林远于太原逝世"));
    tap("复活");
    watchVideo();
    // The game began on 1 September, so reaching the 2nd here shows that neither the journey nor
    // the time at the panel moved the calendar.
    passDays(1);
    EXPECT_THAT(screen(), AllOf(HasSubstr("位置:河南"), HasSubstr("公元201年9月2日")));
}

TEST_F(Death, OnTheDayOfASupplyCardLeavesBothUsable) {
    startGame();
    // Zeroed just before the dawn that also brings the supply card, so that death and card arrive
    // together.
    player().健康值 = 0;
    dawn(9, 15);
    closeInterstitial();
    const Amount grain = household().我的家族_粮食;
    tap("观看领取");
    watchVideo();
    EXPECT_GT(household().我的家族_粮食, grain);
    EXPECT_THAT(screen(), AllOf(HasSubstr("公元201年9月15日\r\n【曹操】百姓林远于河南逝世，终年18岁！..."),
                                HasSubstr("生命是否上限:否")));
    tap("复活");
    watchVideo();
    passDays(1);
    EXPECT_EQ(today(), "公元201年9月16日");
}

TEST_F(Death, AVideoRevivesARulerInHisCapital) {
    startGame({.faction = "自立势力", .office = "文官", .province = "雍州"});
    const std::string capital = player().我的位置返回();
    // Moves him away from the capital, whose name was read first, so that the place shown after
    // the revival proves he was brought back.
    player().我的位置 = 1001;
    // Authority below zero is as deadly as zero, and the revival lifts it to 30 instead of adding
    // to it.
    player().统治权 = -4;
    passDays(1);
    dismissNotices();
    tap("复活");
    // A video that is broken off earns nothing, so the panel must still be there for the second
    // try.
    skipVideo();
    EXPECT_TRUE(atDeathPanel());

    tap("复活");
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("观看完毕，复活成功！"));
    EXPECT_THAT(screen(),
                AllOf(HasSubstr("健康值:90"), HasSubstr("心情值:80"), HasSubstr("位置:" + capital)));
    EXPECT_EQ(player().统治权, 30);
    save();
    relaunch();
    load();
    EXPECT_FALSE(atDeathPanel());
}

TEST_F(Death, ARulerWithoutACapitalIsRevivedWhereHeFell) {
    startGame(kFounder);
    const int where = player().我的位置;
    dieOfIllness();
    // The save that his death wrote, edited so that his faction has no capital.
    auto record = SaveManager::fromBytes(platform::storage::read(CunDangManager::pathOf(1)).value()).value();
    std::ranges::find(record.势力列表, kOwnFactionId, &势力属性::势力ID)->首府序号 = 0;
    // An assertion, because with the unedited save the rest would pass through the ordinary
    // revival and prove nothing.
    ASSERT_TRUE(platform::storage::replace(CunDangManager::pathOf(1), record.toBytes()));
    relaunch();
    load();
    dismissNotices();
    ASSERT_TRUE(atDeathPanel());

    tap("复活");
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("观看完毕，复活成功！"));
    // With no capital to return to, his location is kept. The save and load that follow show that
    // the record he leaves is still accepted.
    EXPECT_EQ(player().我的位置, where);
    save();
    relaunch();
    load();
    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
}

TEST_F(Death, NothingRevivesASpentLifeAndNothingOutlivesAFallenFaction) {
    startGame();
    player().生命值 = 0;
    dieOfIllness();
    EXPECT_THAT(screen(), HasSubstr("生命是否上限:是"));
    tap("复活");
    EXPECT_THAT(toasts(), ElementsAre("您的生命值已用尽，无法复活！"));

    // The life is still spent at this point, so the new toast shows that the fall of the faction
    // is checked before it.
    playerFaction()->势力存在 = false;
    tap("复活");
    EXPECT_THAT(toasts(), ElementsAre("您的势力已灭亡，无法复活！"));
    tap("继承");
    EXPECT_THAT(toasts(), ElementsAre("您的势力已灭亡！"));
}

TEST_F(Death, GivingUpDeletesOnlyItsOwnSlot) {
    // Fills the second slot first, so that there is a neighbour which the deletion could wrongly
    // take along.
    create(kCommoner);
    tap("存档2");
    relaunch();
    startGame();
    dieOfIllness();
    tapAndConfirm("放弃");
    EXPECT_THAT(toasts(), ElementsAre("期待与主公的再次相遇！"));
    wait(3s);
    EXPECT_EQ(today(), "公元201年9月2日");
    tap("继续游戏");
    EXPECT_THAT(screen(), AllOf(HasSubstr("存档1\r\n无存档"), HasSubstr("存档2\r\n已有存档")));
}

TEST_F(Death, GivingUpSaysSoWhenTheFileStays) {
    startGame();
    dieOfIllness();
    // A folder with something in it cannot be removed, even by root.
    std::filesystem::remove(CunDangManager::pathOf(1));
    // Puts a filled folder where the save was, which makes the deletion fail. The player still
    // reaches the main menu, but is told that the file remains.
    std::filesystem::create_directories(CunDangManager::pathOf(1) + "/content");
    tapAndConfirm("放弃");
    EXPECT_THAT(toasts(), ElementsAre("存档删除失败，该存档仍然保留！"));
    EXPECT_TRUE(canTap("新的游戏"));
}

TEST_F(Death, AGrownSonInheritsSixTenthsAndBecomesTheHeadOfTheFamily) {
    startGame(kOfficial);
    raiseFamily();
    // The heir is written into the same object, so this reference reads the father before the
    // succession and the son after it.
    PlayerData& me = player();
    std::tie(me.年龄, me.名望值, me.功勋值, me.武力值, me.学识值, me.我的位置) =
        std::tuple(45, 5, 1, 10, 100, 1050);
    dieOfIllness();
    tap("继承");
    EXPECT_THAT(rows(), ElementsAre("林承 | 16 | 7 | 9"));
    tap("拟定庙号谥号");
    EXPECT_THAT(toasts(), ElementsAre("您不是皇帝，无需拟定！"));

    // Fixes the draw for the courtesy name, which is compared below.
    draws.always(0, 36, 12);
    tapAndConfirm("林承");
    EXPECT_THAT(prompts(), ElementsAre("继承家父遗志，奋勇向前！"));
    dismissNotices();
    for (const char* label :
         {"姓名:林承", "年龄:16岁", "健康值:90", "心情值:80", "官职:羽林郎", "钱:1500铢", "位置:河南"})
        EXPECT_THAT(screen(), HasSubstr(label));
    EXPECT_EQ(me.字号, "元淸");
    // Shares are cut to whole numbers: fame 5 leaves 3 and merit 1 leaves 0. Strength 10 leaves 6,
    // and the son's own 7 makes 13; learning 100 leaves 60, and his 9 makes 69. The life of 55 is
    // the son's own and owes nothing to the father.
    EXPECT_THAT((std::array{me.名望值, me.功勋值, me.武力值, me.学识值, me.体力值, me.生命值}),
                ElementsAre(3, 0, 13, 69, 6, 55));
    tap("家族");
    EXPECT_THAT(rows(), ElementsAre("林远 | 45 | 父亲 | 0 | 逝世", "王婉 | 40 | 母亲 | 77 | 自由"));
}

TEST_F(Death, AConcubinesSonTakesHerAsHisMotherAndEveryWifeConcubineAndSonLeaves) {
    startGame();
    const int first = household().家族序号基数;
    household().家族序号基数 += 5;
    using enum Relation;
    std::vector<家族属性>& family = household().家族成员列表;
    family.push_back({first, "王婉", 40, 77, Wife, 21});
    family.push_back({first + 1, "李涵", 36, 80, Concubine, 30});
    family.push_back({first + 2, "周琦", 25, 100, Concubine, 44});
    family.push_back({first + 3, "林礼", 18, 100, Son, 60, MemberStatus::Free, kPlayerId, first});
    // The last number names the mother. It points to the first concubine, not the wife, and so
    // decides which of the three women stays.
    family.push_back({first + 4, "林承", 17, 100, Son, 55, MemberStatus::Free, kPlayerId, first + 1});
    player().年龄 = 45;
    // 3,495,258 × 0.6 = 2,097,154.8. Past 2^21 single precision keeps quarters, and 0.6F is a little above
    // 0.6, so the share rounds up to 2,097,155; in double it stays below and is cut to 2,097,154.
    player().名望值 = 3'495'258;
    dieOfIllness();
    tap("继承");
    draws.always(0, 36, 0);
    tapAndConfirm("林承");
    EXPECT_EQ(player().名望值, 2'097'155);
    using testing::FieldsAre;
    // The two who remain are numbered afresh from 1, and their links to father, mother and spouse
    // are cleared.
    EXPECT_THAT(
        family,
        ElementsAre(FieldsAre(1, "林远", 45, 0, Father, kLifeOfTheDead, MemberStatus::Dead, 0, 0, 0, 0),
                    FieldsAre(2, "李涵", 36, 80, Mother, 30, MemberStatus::Free, 0, 0, 0, 0)));
}

TEST_F(Death, APregnancyLeftBehindDoesNotDisturbTheNextSuccession) {
    startGame();
    // Uses the number that the first wife is about to receive, since raiseFamily reads the same
    // counter. The entry thus belongs to a woman who turns from wife into mother at the
    // succession.
    household().怀孕列表.push_back({household().家族序号基数, 5});
    for (int generation = 0; generation < 2; ++generation) {
        raiseFamily();
        dieOfIllness();
        tap("继承");
        tapAndConfirm("林承");
        passDays(6);
    }
    dismissNotices();
    tap("家族");
    // The dead father is the first heir, who had a son of the same name. The founder is no longer
    // listed, as the household reaches back one generation.
    EXPECT_THAT(rows(), ElementsAre("林承 | 16 | 父亲 | 0 | 逝世", "王婉 | 40 | 母亲 | 77 | 自由"));
}

TEST_F(Death, AnEmperorsHeirMustNameHisFatherWhoEntersTheLineage) {
    startGame(kFounder);
    ShiLiData& realm = *ShiLiData::Instance;
    player().身份体系 = Identity::Emperor;
    ShiLiManager::Instance->当前皇帝代数 = 1;
    std::tie(realm.上次登基年份, realm.上次登基月份) = std::tuple(200, 3);
    raiseFamily();
    dieOfIllness();
    tap("继承");
    tap("拟定庙号谥号");
    type("如：太", "世");
    choose("宗");
    // Leaves the naming page with a temple name but no posthumous one, which is not enough to
    // inherit.
    back();
    tapAndConfirm("林承");
    EXPECT_THAT(toasts(), ElementsAre("请您点击左下方选项拟定庙号及谥号！"));
    EXPECT_THAT(realm.皇帝世系列表, IsEmpty());

    // The temple name typed earlier is kept, so the other half completes the pair and 世宗 appears
    // in the lineage.
    tap("拟定庙号谥号");
    type("如：武", "文");
    tap("拟定完毕");
    tapAndConfirm("林承");
    EXPECT_THAT(prompts(), ElementsAre("吾皇万岁，万岁，万万岁！"));
    // The entry holds the old reign: its number, the names, his age, the accession in March 200
    // and the end in September 201. The heir's accession then takes the year of the death.
    EXPECT_THAT(realm.皇帝世系列表,
                ElementsAre(testing::FieldsAre(1, "林远", "世宗", "文", 18, 200, 3, 201, 9)));
    EXPECT_EQ(realm.上次登基年份, 201);
    EXPECT_EQ(ShiLiManager::Instance->当前皇帝代数, 2);
    EXPECT_EQ(player().身世判断(), "皇族后裔");
    EXPECT_EQ(player().统治权, 36);

    raiseFamily();
    dieOfIllness();
    tap("继承");
    tapAndConfirm("林承");
    EXPECT_THAT(toasts(), ElementsAre("请您点击左下方选项拟定庙号及谥号！"))
        << "each emperor gets his own names";
}

TEST_F(Death, NamesTypedInAGameThatWasGivenUpAreNotTheNextEmperors) {
    const auto dieAsEmperor = [this] {
        startGame(kFounder);
        player().身份体系 = Identity::Emperor;
        raiseFamily();
        dieOfIllness();
        tap("继承");
    };
    dieAsEmperor();
    tap("拟定庙号谥号");
    type("如：太", "世");
    type("如：武", "文");
    backOut();
    tapAndConfirm("放弃");

    // No relaunch is asked for between the two games, so names left in memory would still be there
    // to let the heir through.
    dieAsEmperor();
    tapAndConfirm("林承");
    EXPECT_THAT(toasts(), ElementsAre("请您点击左下方选项拟定庙号及谥号！"));
}

} // namespace
