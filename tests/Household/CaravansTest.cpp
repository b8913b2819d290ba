/*
 * Follows caravans from the hiring of a crew through loading, departure and the perils of the road
 * to their return or loss. Tests either tap through the trade screens or put a caravan straight
 * into the manager's list with a status and a number of days, then call the daily step. Random
 * draws are scripted by range, so a test states the bounds of a draw as well as its result.
 * EachRoute repeats its three checks with the figures of the four routes.
 */
#include "support/GameTest.h"

#include "Household/MaoYiManager.h"
#include "Services/ChengJiuManager.h"

namespace {

using enum CaravanStatus;
using enum TradeRoute;

class Caravans : public GameTest {
protected:
    void SetUp() override {
        startGame();
        player().钱 = 0;
    }

    static MaoYiManager& trade() { return *MaoYiManager::Instance; }
    static std::vector<贸易商队属性>& all() { return trade().我的商队列表; }

    /// Thirty members and twenty guards.
    static 贸易商队属性& add(Amount cargo, CaravanStatus status = Standby, TradeRoute route = None,
                             int days = 0) {
        all().push_back({trade().商队序号基数++, cargo, 30, 20, route, days, status});
        // The reference points into the vector, so the next add may leave it dangling. Hold it
        // only while no other caravan joins or leaves the list.
        return all().back();
    }

    void openList() {
        tap("贸易");
        tap("我的商队");
    }

    void open(std::string_view status) {
        openList();
        tap(status);
    }

    // The two hiring buttons are told apart by price: 10铢 takes on a member and 20铢 a guard.
    void tapTimes(int times, std::string_view priceOfRole) {
        for (int done = 0; done < times; ++done)
            tap(priceOfRole);
    }

    // Gives the buttons on offer in the order of this list, not of the screen. 西域 stands for the
    // whole choice of routes.
    Texts offeredOperations() {
        Texts offered;
        for (const char* caption : {"装货", "卸货", "＋", "－", "出行", "解散", "西域", "召回商队",
                                    "缴纳赎金", "拒缴赎金", "免费救出"})
            if (canTap(caption))
                offered.emplace_back(caption);
        return offered;
    }

    void oneDay() { run(&MaoYiManager::每日执行逻辑); }
};

TEST_F(Caravans, AreFormedFromExactlyFiftyPeople) {
    openList();
    tap("组建商队");
    tapBeside("商队护卫:0人", "－");
    EXPECT_THAT(toasts(), ElementsAre("商队护卫人数不足！"));
    tapTimes(30, "10铢");
    tapTimes(21, "20铢");
    EXPECT_THAT(toasts(), ElementsAre("待分配人数不足！"));
    tapBeside("商队成员:30人", "－");
    tap("组建");
    EXPECT_THAT(toasts(), ElementsAre("当前还有待分配人员未被分配！"));

    // 29 members and 21 guards cost 29 × 10 + 21 × 20 = 710, so 709 is one coin short.
    tap("20铢");
    player().钱 = 709;
    tapAndConfirm("组建");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足！"));
    player().钱 = 710;
    tap("组建");
    EXPECT_EQ(question(), "您组建本商队需花费钱710铢...");
    tap("确定");
    EXPECT_EQ(player().钱, 0);
    EXPECT_THAT(rows(), ElementsAre("1 | 0 | 29 | 21 | 待命"));

    // Fills the list to its limit of 30. The limit is answered although all fifty people are
    // unassigned again, so it is tested before the crew.
    all().resize(30);
    tap("组建商队");
    EXPECT_TRUE(sees("待分配:50人") && sees("商队成员:0人") && sees("商队护卫:0人"));
    tap("组建");
    EXPECT_THAT(toasts(), ElementsAre("组建失败，最多可拥有30支商队！"));
}

TEST_F(Caravans, DisbandingRefundsOnlyTheCargoAndRetiresTheNumber) {
    add(4321);
    open("待命");
    tapAndConfirm("解散");
    EXPECT_EQ(player().钱, 4321);
    tap("组建商队");
    tapTimes(50, "10铢");
    tapAndConfirm("组建");
    EXPECT_THAT(rows(), ElementsAre("2 | 0 | 50 | 0 | 待命"));
}

TEST_F(Caravans, CrewIsHiredForMoneyAndDismissedForNothing) {
    // 1 + 49 is a full crew, so the first hire fails on numbers although 29 coins would pay for
    // it. The guard hired later leaves 9, one short of a member's price.
    add(0).护卫 = 1;
    all()[0].成员 = 49;
    player().钱 = 29;
    open("待命");
    tap("10铢");
    EXPECT_THAT(toasts(), ElementsAre("商队总人数最多50人！"));
    tapBeside("商队护卫:1人", "－");
    tapBeside("商队护卫:0人", "－");
    EXPECT_THAT(toasts(), ElementsAre("护卫人数不足！"));
    tapBeside("商队成员:49人", "－");
    tap("20铢");
    EXPECT_THAT(toasts(), ElementsAre("商队成功增加一名护卫！钱支出20铢！"));
    tap("10铢");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足！"));
    back();
    EXPECT_THAT(rows(), ElementsAre("1 | 0 | 48 | 1 | 待命"));
    EXPECT_EQ(player().钱, 9);
}

TEST_F(Caravans, CargoMovesOneForOneUpToItsLimit) {
    add(100);
    player().钱 = 500'000;
    open("待命");
    // The steps build on one another: the cargo starts at 100, so 499,901 would make 500,001 while
    // 499,900 fills it exactly. The purse is tested before the limit, since the largest 64-bit
    // number is answered as too dear. Unloading 1000 then turns the last 100 coins into 1100.
    for (const auto& [button, entry, answer] : {
             std::tuple("装货", "", "请输入有效数额！"),
             {"装货", "9223372036854775808", "请输入有效数额！"},
             {"装货", "9223372036854775807", "您的钱不足！"},
             {"装货", "499901", "商队携带货物总值不可超过50万铢！"},
             {"装货", "499900", "携带货物总值增加成功！"},
             {"卸货", "500001", "此商队携带总值不足！"},
             {"卸货", "1000", "携带货物总值减少成功！"},
         }) {
        type(entry);
        tap(button);
        EXPECT_THAT(toasts(), ElementsAre(answer)) << entry;
    }
    EXPECT_TRUE(sees("商队携带货物总值\r\n钱:499000铢"));
    EXPECT_EQ(player().钱, 1100);
}

TEST_F(Caravans, EachStatusOffersOnlyItsOwnOperations) {
    add(500);
    add(500, Travelling, East, 50);
    add(500, Held, None, 9);
    add(500, Held, None, 9);
    tap("贸易");
    EXPECT_TRUE(sees("我的商队:4\n待命商队:1\n出行商队:1\n被扣商队:2"));
    tap("我的商队");
    tap("待命");
    tap("出行");
    EXPECT_THAT(offeredOperations(), ElementsAre("西域"));
    back(); // Leaving in the middle of the choice must not carry it over to another caravan.
    tap("出行");
    EXPECT_THAT(offeredOperations(), ElementsAre("召回商队"));
    back();
    // Two rows are held, so the caravan is picked by its number instead of its status.
    tap("3");
    EXPECT_THAT(offeredOperations(), ElementsAre("缴纳赎金", "拒缴赎金", "免费救出"));
    back();
    tap("待命");
    EXPECT_THAT(offeredOperations(), ElementsAre("装货", "卸货", "＋", "－", "出行", "解散"));
}

TEST_F(Caravans, DepartureNeedsATripTheFeeAFullCrewAndCargo) {
    // All four obstacles exist from the start and are lifted one at a time, so the answers also
    // fix the order of the checks: trips, fee, crew, cargo.
    贸易商队属性& caravan = add(499);
    caravan.成员 = 29;
    trade().贸易获批出行次数 = 0;
    player().钱 = 999;
    open("待命");
    tap("出行");
    const auto answer = [this] {
        tapAndConfirm("东洋");
        return toasts().at(0);
    };
    EXPECT_EQ(answer(), "贸易获批出行次数不足！");
    ++trade().贸易获批出行次数;
    EXPECT_EQ(answer(), "您的钱不足出行费用！");
    ++player().钱;
    EXPECT_EQ(answer(), "此商队总人数不足50人！");
    ++caravan.成员;
    EXPECT_EQ(answer(), "此商队携带总值须达到钱500铢！");
    ++caravan.携带总值;
    EXPECT_EQ(answer(), "此商队成功出行东洋！钱-1000铢 获批出行次数-1！");

    tap("出行");
    EXPECT_TRUE(sees("此商队已出行东洋，请主公静候佳音！\n此商队于201年9月1日出行东洋"));
    tapAndConfirm("召回商队");
    EXPECT_THAT(rows(), ElementsAre("1 | 500 | 30 | 20 | 待命"));
    // Recall brings back the caravan with its cargo, but neither the trip nor the fee.
    EXPECT_TRUE(sees("贸易获批出行次数:0"));
    EXPECT_EQ(player().钱, 0);
}

TEST_F(Caravans, AVideoBuysATripOnlyWhenNoneIsLeft) {
    openList();
    tap("增加次数");
    EXPECT_THAT(toasts(), ElementsAre("请主公将贸易获批出行次数用尽再来！"));
    trade().贸易获批出行次数 = 0;
    tapAndConfirm("增加次数");
    EXPECT_EQ(trade().贸易获批出行次数, 0);
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("观看完毕，贸易获批出行次数+1！"));
    EXPECT_TRUE(sees("贸易获批出行次数:1"));
}

struct RouteCase {
    TradeRoute route;
    const char* name;
    int fee;
    std::pair<int, int> days, bonus, robbers;
    /// A route bonus and a bulk bonus a thousand that make 55,695 on 200,000 of cargo.
    int bonusDrawn, bulkDrawn;
    const char* weather;
    // The highest draws from 0 to 100 that still bring the peril. One more and it stays away.
    int weatherRisk, robberyRisk;
    std::vector<int> season;
    // Points to the route's own influence counter, so that one test body serves all four.
    int MaoYiManager::*influence;
};

// GoogleTest finds this through the argument's type, so it must stay in the namespace of
// RouteCase. It puts the route's name into failure reports.
void PrintTo(const RouteCase& route, std::ostream* out) {
    *out << route.name;
}

class EachRoute : public Caravans, public testing::WithParamInterface<RouteCase> {};

TEST_P(EachRoute, HasItsFeeItsLengthAndItsProfit) {
    const RouteCase& route = GetParam();
    add(200'000);
    player().钱 = route.fee;
    draws.always(route.days.first, route.days.second, route.days.second);
    // 100 is above all the risks, so neither weather nor robbers disturb the trip.
    draws.always(0, 100, 100);
    open("待命");
    tap("出行");
    tapAndConfirm(route.name);
    backOut();
    for (int day = 1; day < route.days.second; ++day)
        oneDay();
    EXPECT_EQ(player().钱, 0);

    // Thirty members at 10 each bring 300. The parts add up to 240,000, and 3% tax, 7200, leaves
    // 232,800.
    draws.always(8, 15, 10);
    draws.always(route.bonus.first, route.bonus.second, route.bonusDrawn);
    draws.always(214, 305, route.bulkDrawn);
    passDays(1);
    // 184,000 for the cargo, 300 for the members, 55,695 for the route and in bulk, and 5 for the influence.
    EXPECT_THAT(prompts(),
                Contains("启禀主公，您派出的一支商队已成功返回，由于货物交易总值达到20万铢,将收取交易税"
                         "7200铢，\r\n此商队本次出行税后收入为:232800铢！"));
    EXPECT_EQ(player().钱, 232'800);
    EXPECT_EQ(trade().*route.influence, 1);
    EXPECT_EQ(trade().宝珠, route.route == North ? 1 : 0);
    EXPECT_EQ(ChengJiuManager::record().贸易成功次数, 1);
    dismissNotices();
    openList();
    EXPECT_THAT(rows(), ElementsAre("1 | 0 | 30 | 20 | 待命"));
}

TEST_P(EachRoute, HasWeatherThatSpoilsATenthInSeasonAndKeepsRobbersAway) {
    const RouteCase& route = GetParam();
    贸易商队属性& caravan = add(0, Travelling, route.route);
    std::vector<int> season;
    for (int month = 1; month <= 12; ++month) {
        TimeManager::Instance->月 = month;
        // Both fields are reset each month: the loss is measured on 1009, where a tenth is cut to
        // 100, and ten days out keeps the caravan travelling and within reach of the perils.
        caravan.携带总值 = 1009;
        caravan.到达时间 = 10;
        // The first draw is the highest that still brings bad weather. The second, 0, is low
        // enough for robbers, yet none appear even in the months when the weather does no harm.
        draws.next(0, 100, {static_cast<double>(route.weatherRisk), 0});
        oneDay();
        if (caravan.携带总值 == 909)
            season.push_back(month);
    }
    EXPECT_EQ(season, route.season);
    EXPECT_THAT(log(), HasSubstr(join("您派往", route.name, "的商队遭遇了", route.weather, "，我们的货物")));
    EXPECT_THAT(log(), Not(HasSubstr("抢劫")));
}

TEST_P(EachRoute, HasRobbersWhoWinOnlyWhenTheyOutnumberTheGuards) {
    const RouteCase& route = GetParam();
    贸易商队属性& caravan = add(1000, Travelling, route.route, 12);
    trade().*route.influence = 4;
    const auto dayWith = [&](int robberyDraw) {
        draws.next(0, 100, {route.weatherRisk + 1.0, static_cast<double>(robberyDraw)});
        oneDay();
    };
    // Twenty robbers meet twenty guards, and a tie goes to the guards. With 21 the robbers win.
    draws.always(route.robbers.first, route.robbers.second, 20);
    dayWith(route.robberyRisk);
    EXPECT_THAT(log(), HasSubstr(join("您派往", route.name, "的商队遭到抢劫，幸好商队护卫将劫匪击退！...")));
    EXPECT_EQ(caravan.状态, Travelling);
    draws.always(route.robbers.first, route.robbers.second, 21);
    dayWith(route.robberyRisk + 1); // Robbers who would win, but stay away.
    EXPECT_EQ(caravan.状态, Travelling);
    dayWith(route.robberyRisk);
    EXPECT_THAT(log(), HasSubstr(join("您派往", route.name, "的商队遭到抢劫，由于敌众我寡")));
    EXPECT_EQ(caravan.状态, Held);
    // For a held caravan this field counts the days until its people are killed, not until
    // arrival.
    EXPECT_EQ(caravan.到达时间, 19);
    EXPECT_EQ(trade().*route.influence, 3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Caravans, EachRoute, testing::Values(
    RouteCase{West, "西域", 5000, {150, 185}, {5156, 6015}, {3, 37}, 5695, 250, "尘卷风", 10, 10, {3, 4, 5, 6, 7, 8, 9}, &MaoYiManager::贸易影响_西域},
    RouteCase{North, "塞北", 3000, {90, 105}, {3486, 5355}, {3, 54}, 5295, 252, "暴雪", 15, 20, {1, 2, 3, 4, 10, 11, 12}, &MaoYiManager::贸易影响_塞北},
    RouteCase{South, "南洋", 2000, {105, 115}, {2186, 2560}, {3, 39}, 2495, 266, "台风", 5, 5, {5, 6, 7, 8, 9, 10, 11}, &MaoYiManager::贸易影响_南洋},
    RouteCase{East, "东洋", 1000, {75, 100}, {1106, 1370}, {2, 27}, 1295, 272, "台风", 3, 3, {5, 6, 7, 8, 9, 10, 11}, &MaoYiManager::贸易影响_东洋}));
// clang-format on

TEST_F(Caravans, AreInPerilOnlyFromFifteenToFiveDaysOut) {
    // The step takes a day off, so 16 becomes 15 and 6 becomes 5, the two ends of the dangerous
    // stretch, while 17 becomes 16 and 5 becomes 4, just outside it.
    for (const int days : {17, 16, 6, 5})
        add(1000, Travelling, East, days);
    // Those at 16 and 6 days: no weather, and more robbers than guards.
    for (int struck = 0; struck < 2; ++struck)
        draws.next({{0, 100, 50}, {0, 100, 0}, {2, 27, 27}});
    oneDay();
    openList();
    EXPECT_THAT(rows(),
                ElementsAre(HasSubstr("出行"), HasSubstr("被扣"), HasSubstr("被扣"), HasSubstr("出行")));
    EXPECT_EQ(trade().贸易影响_东洋, 0);
}

// Bulk counts only full thousands, so 9999 earns 9 × 75. Influence grows by one from 50,000 of
// cargo and stops at 100, and the new value is the one that pays: 99 becomes 100 and brings 500.
// Tax depends on the gross income, not the cargo: 199,999 is free, while 200,000 pays 3%.
TEST_F(Caravans, IncomeFollowsTheBandOfTheCargoTheInfluenceAndTheTax) {
    const struct {
        Amount cargo;
        std::pair<int, int> band;
        int perThousand;
        int influenceBefore, influenceAfter;
        int routeBonus;
        Amount income;
    } cases[]{
        // Each income is 92% of the cargo + 240 + the route's bonus + the bulk bonus + 5 a point.
        {9999, {60, 75}, 75, 0, 0, 4000, 9199 + 4240 + 9 * 75},
        {10'000, {85, 105}, 100, 0, 0, 4000, 9200 + 4240 + 1000},
        {49'999, {85, 105}, 100, 7, 7, 4000, 45'999 + 4240 + 4900 + 35},
        {50'000, {85, 115}, 100, 99, 100, 4000, 46'000 + 4240 + 5000 + 500},
        {100'000, {161, 185}, 185, 100, 100, 4000, 92'000 + 4240 + 18'500 + 500},
        {181'000, {161, 185}, 161, 0, 1, 4093, 166'520 + 4333 + 29'141 + 5},
        {181'000, {161, 185}, 161, 0, 1, 4094, 200'000 - 6000},
        {199'999, {161, 185}, 161, 0, 1, 4000, 220'283 - 6608},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.cargo);
        // With one day to go the caravan arrives in this step and is past the perils, so the
        // scripted draws all go to its income.
        add(each.cargo, Travelling, North, 1);
        player().钱 = 0;
        trade().贸易影响_塞北 = each.influenceBefore;
        draws.always(each.band.first, each.band.second, each.perThousand);
        draws.next({{8, 15, 8}, {3486, 5355, static_cast<double>(each.routeBonus)}});
        oneDay();
        EXPECT_EQ(player().钱, each.income);
        EXPECT_EQ(trade().贸易影响_塞北, each.influenceAfter);
        EXPECT_THAT(prompts(), ElementsAre(HasSubstr(join("收入为:", each.income, "铢！"))));
    }
    EXPECT_EQ(trade().宝珠, 0);

    // No draw needs a script here: the cargo brings 460, thirty members at most 450 and the route
    // at most 1370, far below 200,000.
    add(500, Travelling, East, 1);
    oneDay();
    EXPECT_THAT(prompts(), ElementsAre(HasSubstr("由于货物交易总值未达到20万铢，将免除交易税，\r\n")));
}

// Two entries leave the list in one pass, and the third must still go from 2 days to 1. A loop
// that stepped on after a removal would pass over the caravan that moved into the gap.
TEST_F(Caravans, ThoseLostOnOneDayCostNoOtherItsStep) {
    add(1000, Held, None, 1);
    add(1000, Held, None, 1);
    add(1000, Held, None, 2);
    oneDay();
    EXPECT_THAT(prompts(), AllOf(SizeIs(2), testing::Each("启禀主公，您被扣的一支商队已全部遇害！....")));
    ASSERT_THAT(all(), SizeIs(1));
    EXPECT_EQ(all()[0].到达时间, 1);
}

TEST_F(Caravans, ARansomIsPaidWatchedAwayOrRefused) {
    for (int count = 0; count < 3; ++count)
        add(100'000, Held, None, 5);
    player().钱 = 60'249;
    open("1");
    EXPECT_TRUE(sees("汝需缴纳赎金钱60250铢，"));
    tap("缴纳赎金");
    EXPECT_THAT(toasts(), ElementsAre("您的钱不足！"));
    ++player().钱;
    tap("缴纳赎金");
    EXPECT_EQ(player().钱, 0);
    EXPECT_TRUE(canTap("装货"));
    back();

    tap("2");
    tapAndConfirm("免费救出");
    // Skipping the video leaves the caravan held, so the same button must work again.
    skipVideo();
    tapAndConfirm("免费救出");
    watchVideo();
    EXPECT_THAT(toasts(), ElementsAre("观看广告完毕，成功救出商队！"));
    back();

    tap("3");
    tap("拒缴赎金");
    EXPECT_THAT(rows(), ElementsAre("1 | 100000 | 30 | 20 | 待命", "2 | 100000 | 30 | 20 | 待命"));
}

TEST_F(Caravans, EachPearlBuysOneGood) {
    PlayerData& me = player();
    // Nine pearls pay for eight attributes and the money. The tenth purchase is refused and the
    // money stays at 100.
    trade().宝珠 = 9;
    tap("贸易");
    tap("宝珠商铺");
    EXPECT_TRUE(sees("宝珠:9"));
    for (const auto& [name, stat] : {std::pair("名望", &me.名望值),
                                     {"功勋", &me.功勋值},
                                     {"武力", &me.武力值},
                                     {"学识", &me.学识值},
                                     {"体力", &me.体力值},
                                     {"敏捷", &me.敏捷值},
                                     {"聪慧", &me.聪慧值},
                                     {"魅力", &me.魅力值}}) {
        *stat = 100;
        tap(join(name, "+2"));
        EXPECT_EQ(*stat, 102) << name;
    }
    tap("钱+100铢");
    EXPECT_THAT(toasts(), ElementsAre("兑换成功，钱+100铢 宝珠-1！"));
    EXPECT_TRUE(sees("宝珠：0"));
    tap("钱+100铢");
    EXPECT_THAT(toasts(), ElementsAre("您的宝珠不足！"));
    EXPECT_EQ(me.钱, 100);
}

} // namespace
