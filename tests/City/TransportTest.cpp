/*
 * Sends money, grain and troops out of a governed city, to the treasury of its faction or to
 * another city, and checks the generals and troops stationed there. A consignment costs the city a
 * fee of 10'000 coins on top of what is sent, so most cases sit one unit below or exactly at what
 * goods and fee require.
 */
#include "City/GovernedCity.h"

namespace {

constexpr Amount kGreatest = std::numeric_limits<Amount>::max();

class Remittance : public GovernedCity {
protected:
    void SetUp() override {
        GovernedCity::SetUp();
        // The fee leaves 90'000 as the largest sum of money that can be remitted.
        city().钱财 = 100'000;
        city().粮草 = 500;
        tap("内政");
    }
};

TEST_F(Remittance, NeedsAPositiveAmount) {
    // The last text is one more than an Amount holds and is refused like an empty field.
    for (const char* typed : {"", "0", "9223372036854775808"}) {
        type(typed);
        tap("上缴粮食");
        EXPECT_THAT(toasts(), ElementsAre("请输入数值！")) << typed;
    }
}

TEST_F(Remittance, MoneyMustCoverTheFeeToo) {
    // 90'001 and the fee make 100'001, one more than the city has. For the greatest Amount the sum
    // would overflow, so the message names that greatest value instead of a wrapped one.
    type("90001");
    EXPECT_EQ(outcomeOf("上缴钱财"), "城池钱财不足100001铢！");
    type(join(kGreatest));
    EXPECT_EQ(outcomeOf("上缴钱财"), join("城池钱财不足", kGreatest, "铢！"));

    type("90000");
    tap("上缴钱财");
    EXPECT_EQ(question(), "您确定要将城池钱财90000铢上缴势力府库吗？这将耗费城池钱财1万铢！");
    tap("确定");
    EXPECT_THAT(toasts(), ElementsAre("成功上缴势力府库！"));
    EXPECT_EQ(city().钱财, 0);
    EXPECT_EQ(realm().钱, 90'000);

    tap("上缴钱财");
    EXPECT_THAT(toasts(), ElementsAre("请输入数值！")) << "the field is emptied";
}

TEST_F(Remittance, GrainGoesToWhoeverOwnsTheCity) {
    // The player governs a city of faction 2 here, so the grain must reach that faction and leave
    // the player's own realm at 0.
    city().归属势力 = 2;
    city().太守序号 = kPlayerId;
    findFaction(2)->粮 = 0;
    city().钱财 = 9999;
    type("501");
    EXPECT_EQ(outcomeOf("上缴粮食"), "城池粮食不足501斤！");
    type("500");
    EXPECT_EQ(outcomeOf("上缴粮食"), "城池钱财不足1万铢！");
    // Brings the money to exactly 10'000. The refused attempt left the 500 in the field, so
    // nothing is typed again.
    ++city().钱财;
    EXPECT_EQ(outcomeOf("上缴粮食"), "成功上缴势力府库！");
    EXPECT_EQ(city().钱财, 0);
    EXPECT_EQ(city().粮草, 0);
    EXPECT_EQ(findFaction(2)->粮, 500);
    EXPECT_EQ(realm().粮, 0);
}

using Transport = GovernedCity;

TEST_F(Transport, MoneyMustCoverTheFeeToo) {
    city().钱财 = 100'000;
    capital().钱财 = 5;
    tap("运输");
    EXPECT_THAT(rows(), ElementsAre(StartsWith("河内"), StartsWith(capital().城池名称)));
    tap(capital().城池名称);
    EXPECT_EQ(outcomeOf("运钱财"), "请输入数值！");
    type("90001");
    EXPECT_EQ(outcomeOf("运钱财"), "您的城池钱财不足100001铢！");
    type(join(kGreatest));
    EXPECT_EQ(outcomeOf("运钱财"), join("您的城池钱财不足", kGreatest, "铢！"));
    type("90000");
    EXPECT_EQ(outcomeOf("运钱财"), "运输成功！");
    back();
    EXPECT_THAT(rows(), ElementsAre(StartsWith("河内 | 0 |"), HasSubstr(" | 90005 | ")));
    back();
    EXPECT_TRUE(sees("城池钱财\r\n0铢"));
}

TEST_F(Transport, GoodsAreCheckedBeforeTheFee) {
    struct Case {
        const char* name;
        const char* unit;
        // A pointer to member lets one loop run the same checks on five different stocks of both
        // cities.
        Amount 城池属性::*stock;
    };
    tap("运输");
    tap(capital().城池名称);
    // Typed once for all five goods: neither a refusal nor a completed transport empties this
    // field.
    type("5000");
    for (const Case& goods : {Case{"粮食", "斤", &城池属性::粮草}, Case{"步兵", "人", &城池属性::步兵},
                              Case{"弓兵", "人", &城池属性::弓兵}, Case{"骑兵", "人", &城池属性::骑兵},
                              Case{"水军", "人", &城池属性::水军}}) {
        SCOPED_TRACE(goods.name);
        const std::string button = join("运", goods.name);
        // Goods and money both start one short, and the message about the goods must win. With
        // 5000 in stock the fee is refused next, and with 10'000 coins the transport goes through,
        // making 7 + 5000 = 5007 at the capital.
        city().*goods.stock = 4999;
        city().钱财 = 9999;
        capital().*goods.stock = 7;
        EXPECT_EQ(outcomeOf(button), join("您的城池", goods.name, "不足5000", goods.unit, "！"));
        ++(city().*goods.stock);
        EXPECT_EQ(outcomeOf(button), "您的城池钱财不足1万铢！");
        ++city().钱财;
        tap(button);
        EXPECT_EQ(question(), join("您确定要向此城池运输", goods.name, "吗？这将消耗城池钱财1万铢"));
        tap("确定");
        EXPECT_EQ(city().*goods.stock, 0);
        EXPECT_EQ(city().钱财, 0);
        EXPECT_EQ(capital().*goods.stock, 5007);
    }
}

TEST_F(Transport, ToTheSameCityCostsOnlyTheFee) {
    city().钱财 = 30'000;
    city().粮草 = 1000;
    tap("运输");
    tap("河内");
    type("1000");
    // Two consignments cost 2 × 10'000 of the 30'000, while the 1000 sent each time come back to
    // the same city.
    tapAndConfirm("运粮食");
    tapAndConfirm("运钱财");
    EXPECT_EQ(city().粮草, 1000);
    EXPECT_EQ(city().钱财, 10'000);
}

using Garrison = GovernedCity;

TEST_F(Garrison, ListsOurOwnGeneralsAndSendsThemToTheCapital) {
    generals().clear();
    LordData::Instance->新增武将(1, "甲", kOwnFactionId, 80, 70, kCityId);
    // 乙 serves another faction and 丙 stands in another city, so neither may be listed.
    LordData::Instance->新增武将(2, "乙", 1, 80, 70, kCityId);
    LordData::Instance->新增武将(3, "丙", kOwnFactionId, 80, 70, 1003);
    LordData::Instance->新增武将(4, "丁", kOwnFactionId, 80, 70, kCityId);
    tap("驻将");
    EXPECT_THAT(rows(), ElementsAre(StartsWith("甲"), StartsWith("丁")));
    tap("丁");
    EXPECT_EQ(outcomeOf("请离"), "请离成功！");
    EXPECT_EQ(findGeneral(4)->位置, capital().城池序号);
    EXPECT_THAT(rows(), ElementsAre(StartsWith("甲")));
}

TEST_F(Garrison, BarracksShowTheTroops) {
    // Each arm fills a decimal place of its own, so the total of 1234 would betray one left out or
    // counted twice.
    city().步兵 = 1000;
    city().弓兵 = 200;
    city().骑兵 = 30;
    city().水军 = 4;
    tap("军营");
    for (const char* text : {"1234人", "步兵:1000人", "弓兵:200人", "骑兵:30人", "水军:4人"})
        EXPECT_THAT(screen(), HasSubstr(text));
}

} // namespace
