/*
 * Walks through the preparation of a siege: the conditions for declaring it, scouting, the fee,
 * and the gathering of troops, supplies, engines and generals up to the appointments. What is
 * gathered leaves the city, treasury or armoury at once, and cancelling puts it back, apart from
 * the fee. Most tests go through several refusals in a row on one screen, so the state left by one
 * step is the starting point of the next.
 */
#include "support/SiegeParty.h"

#include "Services/RewardManager.h"

namespace {

class SiegeMuster : public SiegeParty<GameTest> {
protected:
    // The toasts answer the latest tap, so the result should be compared before the next one.
    const Texts& answerTo(std::string_view caption) {
        tap(caption);
        return toasts();
    }

    const Texts& answerTo(std::string_view caption, std::string amount) {
        type(std::move(amount));
        return answerTo(caption);
    }

    /// A second city for the player, far from the target.
    static 城池属性& annex() {
        城池属性& city = *findCity(1009);
        city.归属势力 = kOwnFactionId;
        station(city, {500, 0, 0, 0});
        return city;
    }
};

TEST_F(SiegeMuster, TakesARulerWithinReachAndAtWar) {
    // The relation is stored separately for each direction. Only the player's side towards the
    // target counts: the enemy's -100 does not amount to war, while -1 from our side does.
    ShiLiData::setRelation(kOwnFactionId, target().归属势力, 0);
    ShiLiData::setRelation(target().归属势力, kOwnFactionId, -100);
    // Wrong identity, distance and peace all hold at first and are lifted one by one, which fixes
    // the order of the refusals.
    target().归属州 = 1;
    player().身份体系 = Identity::Official;
    EXPECT_THAT(answerTo("攻城"), ElementsAre("您不是诸侯或皇帝，无法主动进行战争！"));
    player().身份体系 = Identity::Emperor;
    EXPECT_THAT(answerTo("攻城"), ElementsAre(StartsWith("您没有任何城池的所属州与其城池所属州接壤！")));
    target().归属州 = 13;
    EXPECT_THAT(answerTo("攻城"), ElementsAre("双方势力并未开战，若想攻击此城请先通过外交对此势力宣战！"));

    ShiLiData::setRelation(kOwnFactionId, target().归属势力, -1);
    tap("攻城");
    EXPECT_TRUE(canTap("刺探军情"));
    EXPECT_EQ(phone().audio.music, "battle");
    back();
    EXPECT_EQ(phone().audio.music, "cities");
    EXPECT_TRUE(canTap("攻城"));
    EXPECT_EQ(realm().钱, kMoney);
}

TEST_F(SiegeMuster, OnlyAFinishedVideoScoutsOrMustersForFree) {
    tap("攻城");
    for (const char* offer : {"刺探军情", "免费调集"}) {
        tapAndConfirm(offer);
        skipVideo();
        // The garrison has 900 archers, so this number on the screen would betray a report that
        // was not earned.
        EXPECT_THAT(screen(), AllOf(HasSubstr("兵发敌城"), Not(HasSubstr("900"))));
    }
    tapAndConfirm("刺探军情");
    watchVideo();
    EXPECT_THAT(
        prompts(),
        ElementsAre("刺探成功！此城池兵力如下！\r\n步兵:1000人\r\n弓兵:900人\r\n骑兵:800人\r\n水军:700人"));
    dismissNotices();
    tapAndConfirm("免费调集");
    watchVideo();
    EXPECT_TRUE(canTap("准备完成"));
    EXPECT_EQ(realm().钱, kMoney);
}

TEST_F(SiegeMuster, ARewardThatComesLateDoesNotSkipTheNextRequest) {
    tap("攻城");
    tapAndConfirm("免费调集");
    skipVideo();
    back();
    // The reward arrives after the request was skipped and the screen closed. It must not be kept
    // for later: the reopened siege has to start at its first choice, with scouting still on
    // offer.
    run(&RewardManager::SendReward);
    tap("攻城");
    EXPECT_TRUE(canTap("刺探军情"));
}

TEST_F(SiegeMuster, CostsEightHundredThousand) {
    // One short of the fee is refused, and the exact fee leaves a treasury of zero.
    realm().钱 = 799'999;
    openMuster();
    EXPECT_THAT(toasts(), ElementsAre("府库钱财不足！"));
    ++realm().钱;
    tapAndConfirm("调集兵将");
    EXPECT_EQ(realm().钱, 0);
    EXPECT_TRUE(canTap("准备完成"));
}

TEST_F(SiegeMuster, DrawsNoMoreTroopsThanACityHas) {
    openMuster();
    tap("从各城调兵");
    EXPECT_THAT(rows(), SizeIs(1));
    tap(capital().城池名称);
    EXPECT_THAT(answerTo("调骑兵", ""), ElementsAre("请输入人数！"));
    EXPECT_THAT(answerTo("调骑兵", "-5"), ElementsAre("请输入人数！"));
    // Too large for a 64-bit number. No toast appears and nobody moves, as the next two lines
    // prove: 7001 is still too many and 7000 still available.
    EXPECT_THAT(answerTo("调骑兵", "99999999999999999999"), IsEmpty());
    EXPECT_THAT(answerTo("调骑兵", "7001"), ElementsAre("本城骑兵人数不足！"));
    EXPECT_THAT(answerTo("调骑兵", "7000"), ElementsAre("调集成功！"));
    // Nothing is typed here: the field was emptied by the successful draw, so the 7000 cannot be
    // used again by accident.
    EXPECT_THAT(answerTo("调步兵"), ElementsAre("请输入人数！"));
    EXPECT_TRUE(sees("本城兵力详情\r\n步兵:9000人\r\n弓兵:8000人\r\n骑兵:0人\r\n水军:6000人"));
    back();
    EXPECT_THAT(screen(), AllOf(HasSubstr("骑兵:7000人"), HasSubstr("9000 | 8000 | 0 | 6000")));
}

TEST_F(SiegeMuster, TheWarChestHoldsOnlyWhatTheTreasuryGave) {
    openMuster();
    tap("钱粮");
    // The moves build on one another. The fee has left 1,200,000 in the treasury; all of it goes
    // into the chest and 200,000 come back, so the limit on returning is what the chest holds, not
    // what the treasury had.
    const std::initializer_list<std::array<const char*, 3>> moves{
        {"调集钱财", "0", "请您输入有效数额！"},   {"调集钱财", "1200001", "府库钱财不足！"},
        {"调集钱财", "1200000", "钱财调集成功！"}, {"调集粮食", "500001", "府库粮食不足！"},
        {"调集粮食", "300", "粮食调集成功！"},     {"钱财入库", "1200001", "已调钱财不足！"},
        {"钱财入库", "200000", "钱财入库成功！"},  {"粮食入库", "301", "已调粮食不足！"},
        {"粮食入库", "100", "粮食入库成功！"},
    };
    for (const auto& [caption, amount, answer] : moves)
        EXPECT_THAT(answerTo(caption, amount), ElementsAre(answer));
    EXPECT_TRUE(sees("府库钱财:200000铢\r\n府库粮食:499800斤\n已调钱财:1000000铢\r\n已调粮食:200斤"));
}

TEST_F(SiegeMuster, TakesAtMostThreeEnginesOfAKindFromTheArmoury) {
    // With a single catapult in stock, the second request fails on the armoury and not on the
    // limit of three.
    realm().抛石机 = 1;
    openMuster();
    takeEngines(3, 0);
    const std::initializer_list<std::array<const char*, 3>> moves{
        {"攻城车", "＋", "已调攻城车不能超过3辆！"}, {"攻城车", "－", "您成功将一辆攻城车调回势力武库！"},
        {"抛石机", "－", "已调抛石机不足！"},        {"抛石机", "＋", "您从势力武库调来了一架抛石机！"},
        {"抛石机", "＋", "势力武库抛石机不足！"},
    };
    for (const auto& [engine, caption, answer] : moves) {
        // Both engines have buttons with the same captions, so the row has to be named as well.
        tapBeside(engine, caption);
        EXPECT_THAT(toasts(), ElementsAre(answer));
    }
    EXPECT_THAT(siege().调集兵将界面_备战详情.text(),
                StartsWith("备战详情\r\n抛石机:1架\r\n攻城车:2辆\r\n武将:0名"));
    // Four in stock, three taken, one returned.
    EXPECT_EQ(realm().攻城车, 2);
    EXPECT_EQ(realm().抛石机, 0);
}

TEST_F(SiegeMuster, TakesAtMostFourGenerals) {
    for (int id = 2001; const char* name : {"甲", "乙", "丙"})
        LordData::Instance->新增武将(id++, name, kOwnFactionId, 50, 50, kTargetId);
    openMuster();
    enlist("甲");
    tap("武将");
    tap("甲");
    EXPECT_THAT(answerTo("参战"), ElementsAre("当前已处于参战状态！"));
    back();
    back();
    // The first three fill the four places together with 甲; 苟投突 comes fifth and stays on 待命.
    for (const char* name : {"乙", "丙", "邢道荣", "苟投突"})
        enlist(name);

    tap("武将");
    EXPECT_THAT(rows(), AllOf(SizeIs(5), Contains("苟投突 | 87 | 待命")));
    tap("甲");
    // 甲 already marches, yet with four enlisted the limit is reported first. Standing him down
    // frees the place that 苟投突 takes below.
    EXPECT_THAT(answerTo("参战"), ElementsAre("您最多调集4名武将参战！"));
    EXPECT_THAT(answerTo("待命"), ElementsAre("您成功命令此武将待命！"));
    EXPECT_THAT(answerTo("待命"), ElementsAre("当前已处于待命状态！"));
    back();
    tap("苟投突");
    EXPECT_THAT(answerTo("参战"), ElementsAre("您成功命令此武将参战！"));
    EXPECT_TRUE(sees("武将状态:已参战"));
}

TEST_F(SiegeMuster, IsReadyWithARamAndAHundredMenAndShowsWhichIsMissing) {
    openMuster();
    takeEngines(0, 1);
    // 40 + 30 + 20 + 9 is 99: the minimum is met by the sum of the types, not by one of them. The
    // catapult does not stand in for the ram, whose absence is reported before the missing man.
    draw(capital(), {40, 30, 20, 9});
    EXPECT_THAT(screen(), AllOf(HasSubstr("还差1人\n未备"), HasSubstr("须带攻城车\n未备")));
    EXPECT_THAT(answerTo("准备完成"), ElementsAre("尚未攻破敌军城防,请携带攻城车！"));
    takeEngines(1, 0);
    EXPECT_THAT(answerTo("准备完成"), ElementsAre("您的兵力必须达到100人！"));
    draw(capital(), {0, 0, 0, 1});
    EXPECT_FALSE(sees("未备"));
    tap("准备完成");
    EXPECT_TRUE(canTap("出征"));
}

TEST_F(SiegeMuster, AGeneralHoldsOneCommandUntilHeIsReplaced) {
    // Without walls to breach no ram is required, so a hundred men are enough.
    target().城防值 = 0;
    openMuster();
    draw(capital(), {100, 0, 0, 0});
    enlist("邢道荣");
    tap("准备完成");
    appoint("骑兵将军", "邢道荣");
    tap("弓兵将军");
    EXPECT_THAT(rows(), ElementsAre("邢道荣 | 11 | 骑兵将军"));
    // The list for another post still offers him, but picking him is refused and moves him
    // nowhere.
    EXPECT_THAT(answerTo("邢道荣"), ElementsAre("此武将已担任骑兵将军！"));
    back();

    // Escape leads back to the muster, where standby does not cost him his post.
    back();
    enlist("苟投突");
    tap("武将");
    tap("邢道荣");
    tap("待命");
    back();
    back();
    tap("准备完成");
    EXPECT_TRUE(sees("骑兵将军\r\n(邢道荣)"));
    // The replaced general gives up the post and is not shifted to another; the archers remain
    // without a commander.
    appoint("骑兵将军", "苟投突");
    EXPECT_THAT(screen(), AllOf(HasSubstr("骑兵将军\r\n(苟投突)"), HasSubstr("弓兵将军\r\n(未设)")));
}

TEST_F(SiegeMuster, EscapeCanOnlyCancelAndThatReturnsAllButTheFee) {
    城池属性& outpost = annex();
    openMuster();
    draw(capital(), {300, 40, 30, 20});
    draw(outpost, {200, 0, 0, 0});
    takeEngines(2, 3);
    tap("钱粮");
    answerTo("调集钱财", "1234");
    answerTo("调集粮食", "567");
    back();
    // The first step back leaves the supplies, the second raises the question, and the one after
    // it only closes the question, so the 590 men are still assembled.
    back();
    EXPECT_EQ(question(), "您确定要返回吗？您已调集的军队将会回到首府城池，调集费用不会返还！");
    back();
    EXPECT_TRUE(sees("共590人"));

    // The second muster starts empty, so nothing comes back twice.
    for (const Amount money : {1'200'000, 400'000}) {
        back();
        tap("确定");
        // Everybody goes to the capital, including the 200 from the outpost: 9000 + 200, while the
        // outpost stays at 300.
        EXPECT_EQ(troopsOf(capital()), (Troops{9200, 8000, 7000, 6000}));
        EXPECT_EQ(outpost.步兵, 300);
        EXPECT_THAT((std::array{realm().钱, realm().粮, realm().攻城车, realm().抛石机}),
                    ElementsAre(money, kGrain, kEngines, kEngines));
        openMuster();
    }
}

TEST_F(SiegeMuster, TroopsDoNotGoHomeToACapitalThatFellToday) {
    城池属性& lost = annex();
    lost.归属势力 = target().归属势力;
    // The recorded capital now belongs to the enemy. Its garrison must not grow by the 300, who
    // return to the city still held by the player.
    realm().首府序号 = lost.城池序号;
    openMuster();
    draw(capital(), {300, 0, 0, 0});
    back();
    tap("确定");
    EXPECT_EQ(lost.步兵, 500);
    EXPECT_EQ(troopsOf(capital()), kHomeTroops);
}

} // namespace
