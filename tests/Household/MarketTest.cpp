/*
 * Buys pills and lucky boxes on the market screen and compares the toasts, the purse and the
 * player's values with sums worked out beforehand. The fixture starts a game and opens the screen,
 * so a test begins with its first purchase. Random results are pinned through draws before the tap
 * that uses them, which makes every gain exact. Purses are mostly filled with just the price of
 * what is bought, so a wrong charge shows in what is left.
 */
#include "Household/JiaZuManager.h"
#include "support/GameTest.h"

namespace {

class Market : public GameTest {
protected:
    void SetUp() override {
        startGame();
        tap("集市");
    }
};

TEST_F(Market, EachPillRaisesItsValueByOneDrawTimesTheQuantity) {
    struct Case {
        std::string name;
        int price;
        std::string valueName;
        // Bound to the player's own field, so setting it prepares the game and reading it sees
        // what the purchase did.
        int& value;
    };
    PlayerData& me = player();
    const std::vector<Case> cases{
        {"名望丹", 198, "名望值", me.名望值}, {"功勋丹", 598, "功勋值", me.功勋值},
        {"政绩丹", 398, "政绩值", me.政绩值}, {"战功丹", 398, "战功值", me.战功值},
        {"体力丹", 298, "体力值", me.体力值}, {"敏捷丹", 298, "敏捷值", me.敏捷值},
        {"聪慧丹", 298, "聪慧值", me.聪慧值}, {"魅力丹", 298, "魅力值", me.魅力值},
        {"武力丹", 498, "武力值", me.武力值}, {"学识丹", 498, "学识值", me.学识值},
    };
    // A draw from 1 to 2 gives 2, and the quantity multiplies that one draw: 99 + 3 × 2 = 105.
    draws.always(1, 2, 2);
    for (const Case& pill : cases) {
        me.钱 = 3 * pill.price;
        pill.value = 99;
        tap(pill.name);
        type("3");
        tap("购买");
        EXPECT_EQ(question(), "您确定购买" + pill.name + "*3吗？");
        tap("确定");
        EXPECT_THAT(toasts(), ElementsAre("您的" + pill.valueName + "增加了6点！"));
        EXPECT_EQ(pill.value, 105) << pill.name;
        EXPECT_EQ(me.钱, 0) << pill.name;
        back();
    }
}

TEST_F(Market, HealthAndMoodStopAtAHundredThoughTheToastNamesTheWholeGain) {
    player().健康值 = player().心情值 = 10;
    // Pays for three pills at 798 and a single one at 498, so the second purchase of the latter
    // finds the purse empty.
    player().钱 = 3 * 798 + 498;
    // Three pills at 60 make 180, which the toast names in full while health stops at 100. Mood
    // goes from 10 to 70 with one pill.
    draws.always(55, 100, 60);
    tap("活血丹");
    type("3");
    tapAndConfirm("购买");
    EXPECT_THAT(toasts(), ElementsAre("您的健康值增加了180点！"));
    back();
    tap("止抑丹");
    type("1");
    tapAndConfirm("购买");
    tapAndConfirm("购买");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足498铢！"));
    EXPECT_THAT((std::array<Amount, 3>{player().健康值, player().心情值, player().钱}),
                ElementsAre(100, 70, 0));
}

TEST_F(Market, AQuantityWhoseEffectMightNotFitIsRefusedUnpaid) {
    constexpr Amount kFortune = 9'000'000'000'000'000;
    player().钱 = kFortune;
    // Six below the largest int. Three pills can add at most 3 × 2 = 6 and still fit, while four
    // could add 8, so 4 is refused before anything is drawn.
    player().名望值 = 2'147'483'641;
    tap("名望丹");
    // 4294967297 is 2^32 + 1 and would pass as 1 if cut to 32 bits; the last quantity does not fit
    // in 64 bits either.
    for (const char* quantity : {"", "0", "4", "4294967297", "99999999999999999999"}) {
        type(quantity);
        tap("购买");
        EXPECT_THAT(toasts(), ElementsAre("请输入有效数值！")) << quantity;
    }
    EXPECT_EQ(player().钱, kFortune);

    type("3");
    draws.next(1, 2, {2});
    tapAndConfirm("购买");
    EXPECT_EQ(player().名望值, 2'147'483'647);
}

TEST_F(Market, ALuckyBoxPaysByBand) {
    PlayerData& me = player();
    me.体力值 = 0;
    // Twenty boxes: ten bands, each tried at its first and last roll.
    me.钱 = 20 * 198;
    draws.always(80, 217, 90);
    draws.always(80, 110, 100);
    struct Band {
        double first, last;
        std::string toast;
    };
    // Both ends belong to the band, and the next band starts one higher, so a boundary moved by
    // one gives the wrong toast.
    const std::vector<Band> bands{
        {0, 19, "您抽到了钱90铢！"},      {20, 29, "您没有抽到任何奖励！"}, {30, 49, "您抽到了粮食100斤！"},
        {50, 59, "您抽到了名望值1点！"},  {60, 64, "您抽到了体力值1点！"},  {65, 69, "您抽到了敏捷值1点！"},
        {70, 74, "您抽到了聪慧值1点！"},  {75, 89, "您抽到了魅力值1点！"},  {90, 94, "您抽到了学识值1点！"},
        {95, 100, "您抽到了武力值1点！"},
    };
    for (const Band& band : bands) {
        for (const double roll : {band.first, band.last}) {
            draws.next(0, 100, {roll});
            tapAndConfirm("购买宝箱");
            EXPECT_THAT(toasts(), ElementsAre(band.toast)) << roll;
        }
    }
    // Each of these values is won by one band, hence twice, once for either end.
    EXPECT_THAT((std::array{me.名望值, me.体力值, me.敏捷值, me.聪慧值, me.魅力值, me.学识值, me.武力值}),
                testing::Each(2));
    EXPECT_EQ(household().我的家族_粮食, 2500);

    tapAndConfirm("购买宝箱");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足198铢！"));
    // The 3,960 in the purse went on the boxes and 90 came back twice, which leaves 180, too
    // little for another box at 198.
    EXPECT_EQ(me.钱, 180);
}

TEST_F(Market, OneBoxAMonthIsFreeForAWholeVideo) {
    // Skipping the video must leave the month's free box unused, or the second try would already
    // be turned away.
    tapAndConfirm("免费抽取");
    skipVideo();
    tapAndConfirm("免费抽取");
    draws.next(0, 100, {100});
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("您抽到了武力值1点！"));
    EXPECT_EQ(player().钱, 1500);
    tapAndConfirm("免费抽取");
    EXPECT_THAT(toasts(), ElementsAre("本月抽取过了，请下个月再来吧！"));

    back();
    // The first of the next month renews the free draw, so the video is offered again.
    dawn(10, 1);
    dismissNotices();
    tap("集市");
    tapAndConfirm("免费抽取");
    watchVideo();
}

} // namespace
