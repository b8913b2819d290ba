/*
 * Tests the cards that officials and rulers draw from their piles of affairs, and what happens
 * when a pile is left to grow. The card tests force the card and any luck, tap an option through
 * the screens, then check the toast and the changed values. The neglect tests set a pile just
 * under a threshold and let a monthly issue or a dawn push it over.
 */
#include "support/GameTest.h"

#include "Career/GuanZhiManager.h"
#include "Career/ShiShiManager.h"

namespace {

class Affairs : public GameTest {
protected:
    static GuanZhiManager& office() { return *GuanZhiManager::Instance; }

    void openPile(const Character& character, const char* entry) {
        startGame(character);
        // Both piles are filled, so either entry has cards and a whole table of cases fits into
        // one opening.
        office().官员待办事务 = office().领导待办事务 = 30;
        tap("势力");
        tap(entry);
    }

    /// One of a pile of so many cards.
    void drawCard(int number, int cards = 3) {
        // Has to be queued before the tap, which draws the card.
        draws.next(1, cards, {static_cast<double>(number)});
        tap("处理事务");
    }
};

TEST_F(Affairs, AnOfficialsCardsChangeTheMeritOfHisTrack) {
    struct Case {
        Track track;
        int card;
        std::string title;
        std::string option;
        // The draws made after the option is tapped, in order, each as lowest, highest and result.
        std::vector<Draw> luck;
        int before;
        int after;
        std::string toast;
    };
    using enum Track;
    const std::vector<Case> cases{
        {Civil, 1, "普查户籍", "委托他人", {}, 5, 6, "您将此事委托给了他人！政绩值+1"},
        {Civil, 2, "清点府库", "亲力亲为", {{0, 2, 0}}, 5, 5, "您亲力亲为完成了任务！最终政绩值+0"},
        {Military, 1, "巡查治安", "派人代巡", {}, 5, 6, "您将此事交给了下属完成！战功值+1"},
        {Military, 1, "巡查治安", "领兵亲巡", {{0, 2, 2}}, 5, 7, "您领兵亲自巡查完成！最终战功值+2"},
        {Military, 2, "清剿匪患", "领兵清剿", {{0, 1, 0}}, 5, 7, "您在此战中获胜了！战功值+2"},
        {Military, 2, "清剿匪患", "领兵清剿", {{0, 1, 1}}, 1, 0, "您在此战中失利了！战功值-1"},
        {Military, 2, "清剿匪患", "领兵清剿", {{0, 1, 1}}, 0, 0, "您在此战中失利了，但主公赦免了你！"},
        {Military, 2, "清剿匪患", "拒接此事", {}, 5, 5, "您拒接了该任务！"},
        {Military,
         3,
         "出行狩猎",
         "随其出行",
         {{0, 1, 1}},
         5,
         6,
         "主公此次出行打了很多猎物，伴主有功！战功值+1"},
        {Military,
         3,
         "出行狩猎",
         "随其出行",
         {{0, 1, 0}, {50, 100, 70}},
         5,
         7,
         "您遇见了刺客并在此战中获胜了,护主有功！战功值+2"},
        {Military,
         3,
         "出行狩猎",
         "随其出行",
         {{0, 1, 0}, {50, 100, 71}},
         5,
         4,
         "您遇见了刺客并在此战中失利了！战功值-1"},
        {Military, 3, "出行狩猎", "称病拒接", {}, 5, 5, "您称病拒绝了此事！"},
    };
    openPile(kOfficial, "官员事务");
    // The fights in the hunting cases turn on this value: a draw of 70 wins and 71 loses.
    player().武力值 = 70;
    for (const Case& affair : cases) {
        player().官职体系 = affair.track;
        // A reference, so the check after the tap sees the live value on the track that the case
        // uses.
        int& merit = affair.track == Civil ? player().政绩值 : player().战功值;
        merit = affair.before;
        // Civil officials draw from two cards, military ones from three.
        drawCard(affair.card, affair.track == Civil ? 2 : 3);
        EXPECT_THAT(screen(), HasSubstr(affair.title));
        // An open card can't be left by going back; it has to be answered.
        EXPECT_FALSE(back());
        for (const Draw& luck : affair.luck)
            draws.next({luck});
        tap(affair.option);
        EXPECT_THAT(toasts(), ElementsAre(affair.toast));
        EXPECT_EQ(merit, affair.after) << affair.toast;
    }
    // The 12 cases above used one affair each: 30 - 12 = 18. Refusing a task uses one up too.
    EXPECT_THAT(screen(), HasSubstr("待办事务:18件"));
    office().官员待办事务 = 0;
    tap("处理事务");
    EXPECT_THAT(toasts(), ElementsAre("您没有待办事务！"));
}

TEST_F(Affairs, ARulersCardsChangeAuthorityMeritAndTreasury) {
    struct Case {
        Track track; ///< None for an emperor.
        int card;
        std::string option;
        // Values after the option, from a start of 50, 0, 20,000 and 90. Merit is the sum of both
        // tracks; the toast tells which one was paid.
        std::array<Amount, 4> authorityMeritMoneySupport;
        std::string toast;
    };
    using enum Track;
    const std::vector<Case> cases{
        {Civil, 1, "已阅", {51, 1, 20'000, 90}, "处理完毕！政绩值+1 统治权+1"},
        {None, 1, "已阅", {51, 0, 20'000, 90}, "处理完毕！统治权+1"},
        {Military, 2, "拨款修缮", {51, 1, 0, 90}, "您选择了拨款，府库支出钱20000铢！统治权+1 战功值+1！"},
        {None, 3, "拨款修缮", {51, 0, 15'000, 90}, "您选择了拨款，府库支出钱5000铢！统治权+1！"},
        {Civil, 3, "置之不顾", {49, 0, 20'000, 88}, "您选择了置之不顾，统治权-1 势力民心-2"},
    };
    openPile(kFounder, "君主事务");
    PlayerData& me = player();
    势力属性& realm = *playerFaction();
    for (const Case& affair : cases) {
        me.官职体系 = affair.track;
        me.身份体系 = affair.track == None ? Identity::Emperor : Identity::Lord;
        // Reset for each case, because they all act on the same player and realm.
        std::tie(me.统治权, me.政绩值, me.战功值, realm.钱, realm.势力民心) =
            std::tuple(50, 0, 0, 20'000, 90);
        drawCard(affair.card);
        tap(affair.option);
        EXPECT_THAT(toasts(), ElementsAre(affair.toast));
        EXPECT_EQ((std::array<Amount, 4>{me.统治权, me.政绩值 + me.战功值, realm.钱, realm.势力民心}),
                  affair.authorityMeritMoneySupport);
    }

    // One coin short of the 20,000 that card 2 costs. The refusal leaves the card open, so it can
    // still be ignored. That takes support from the 88 left by the last case to 86, and the money
    // stays as it was.
    realm.钱 = 19'999;
    drawCard(2);
    tap("拨款修缮");
    EXPECT_THAT(toasts(), ElementsAre("府库没有这么多的钱！"));
    tap("置之不顾");
    back();
    EXPECT_THAT(screen(), AllOf(HasSubstr("钱:19999铢"), HasSubstr("民心\r\n86")));
}

TEST_F(Affairs, EachPileIsOnlyForItsOwnIdentity) {
    openPile(kCommoner, "官员事务");
    EXPECT_THAT(toasts(), ElementsAre("您的身份不是官员！"));
    tap("君主事务");
    EXPECT_THAT(toasts(), ElementsAre("您的身份不是诸侯或皇帝！"));
    back();
    dawn(10, 1);
    // `openPile` had set both piles to 30, so the dawn has cleared them for a commoner.
    EXPECT_EQ(office().官员待办事务 + office().领导待办事务, 0);
}

TEST_F(Affairs, AnOfficialWhoLetsThemPileUpLosesMeritThenEverything) {
    startGame(kOfficial);
    PlayerData& me = player();
    std::tie(me.政绩值, me.名望值, me.爵位序号, me.钱) = std::tuple(10, 10, 3, 7);
    // Makes each monthly issue add one affair: 18 becomes 19 without a penalty, then 20, which
    // costs a point.
    draws.always(1, 2, 1);
    office().官员待办事务 = 18;
    run(&GuanZhiManager::发放官职待办事务);
    EXPECT_EQ(me.政绩值, 10);
    run(&GuanZhiManager::发放官职待办事务);
    EXPECT_EQ(me.政绩值, 9);
    EXPECT_THAT(log(), HasSubstr("待办事务达到或超过20件，政绩值-1，请及时处理！"));

    // One below the limit, so this dawn's issue reaches 50 and brings the dismissal.
    office().官员待办事务 = 49;
    dawn(10, 1);
    EXPECT_THAT(prompts(), ElementsAre("由于您积压事务达到50件，现被贬为庶民，并被罚款！"));
    EXPECT_EQ(me.政绩值 + me.名望值, 0) << "the month's growth comes after the dismissal";
    dismissNotices();
    for (const char* label : {"身份:百姓", "官职:无", "爵位:无", "钱:3铢"})
        EXPECT_THAT(screen(), HasSubstr(label));
}

TEST_F(Affairs, ANeglectfulOfficialLosesAPointAMonthUntilHeHasNone) {
    startGame(kOfficial);
    draws.always(1, 2, 1);
    for (const Track track : {Track::Civil, Track::Military}) {
        player().官职体系 = track;
        const bool civil = track == Track::Civil;
        int& merit = civil ? player().政绩值 : player().战功值;
        const std::string warning =
            join("待办事务达到或超过20件，", civil ? "政绩" : "战功", "值-1，请及时处理！");
        merit = 9;
        // The first issue makes 20, so each of the nine costs a point. The tenth makes 29, still
        // short of the 50 that would dismiss him.
        office().官员待办事务 = 19;
        for (const int left : {8, 7, 6, 5, 4, 3, 2, 1, 0}) {
            run(&GuanZhiManager::发放官职待办事务);
            EXPECT_EQ(merit, left);
            // Matching the end ties the check to the newest entry; an earlier month's warning
            // would not do.
            EXPECT_THAT(log(), testing::EndsWith(warning)) << left;
        }
        // With no merit left to lose, the month closes with the ordinary notice instead of a
        // warning.
        run(&GuanZhiManager::发放官职待办事务);
        EXPECT_EQ(merit, 0);
        EXPECT_THAT(log(), testing::EndsWith("请前往【势力 - 事务】处理！"));
    }
}

TEST_F(Affairs, ARulerWhoLetsThemPileUpLosesAuthorityThenHisLife) {
    startGame(kFounder);
    // Two affairs an issue, so 18 and 48 land exactly on the limits of 20 and 50.
    draws.always(1, 2, 2);
    office().领导待办事务 = 18;
    dawn(10, 1);
    EXPECT_EQ(player().统治权, 55);

    office().领导待办事务 = 48;
    dawn(11, 1);
    EXPECT_THAT(prompts(), ElementsAre(HasSubstr("您被大臣彻底架空了"), "您由于统治权为0,在夜晚被刺杀！"));
    EXPECT_TRUE(ShiShiManager::Instance->死亡状态);
    EXPECT_EQ(office().领导待办事务, 50);
}

} // namespace
