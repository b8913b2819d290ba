// A caravan on the road, day by day. The order of the draws is part of the rules.

#include "Household/MaoYiManager/Caravans.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/TimeManager.h"
#include "Services/ChengJiuManager.h"
#include "platform/Random.h"

using namespace caravans;

namespace {

/// The days before arrival on which weather and robbers can strike.
constexpr Range kPerilousDays{5, 15};
// Both ends count, which makes 101 values: a risk of 10 strikes on 0 to 10, that is on 11 of them.
constexpr Range kRiskDraw{0, 100};
constexpr float kWeatherLoss = 0.1F;

constexpr double kSaleShare = 0.92;
constexpr Range kEarningsPerMember{8, 15};
constexpr Amount kIncomePerInfluence = 5;
// Reaching this taxes the whole income, not just the part above it.
constexpr Amount kLeastTaxedIncome = 200'000;
constexpr double kTradeTax = 0.03;

struct BulkBand {
    Amount leastCargo;
    Range bonusPerThousand;
};

// From the largest cargo down, because the first band that fits is taken. The last one starts at 0
// and catches the rest.
constexpr std::array<BulkBand, 5> kBulkBands{{
    {kGreatCargo, {214, 305}},
    {100'000, {161, 185}},
    {50'000, {85, 115}},
    {10'000, {85, 105}},
    {0, {60, 75}},
}};

int draw(Range range) {
    return platform::Random::between(range.least, range.most);
}

// A reference into the manager, so callers can raise or lower the influence through it.
int& influenceOn(const Route& route) {
    return MaoYiManager::Instance->*route.influence;
}

void report(const Route& route, std::string_view news) {
    GameUIManager::新增日志(join("启禀主公，您派往", route.name, "的商队", news));
}

void meetWeather(贸易商队属性& caravan, const Route& route) {
    if (!route.weather.isInSeason(TimeManager::Instance->月))
        return;
    lose(caravan.携带总值, scaled(caravan.携带总值, kWeatherLoss));
    report(route, join("遭遇了", route.weather.name, "，我们的货物遭受了损失！..."));
}

// A tie goes to the guards. On the western route the draw ends at 37, so 37 guards beat any band
// there.
void meetRobbers(贸易商队属性& caravan, const Route& route) {
    if (caravan.护卫 >= draw(route.robbers))
        return report(route, "遭到抢劫，幸好商队护卫将劫匪击退！...");
    caravan.状态 = CaravanStatus::Held;
    caravan.目的地 = TradeRoute::None;
    // The arrival counter is reused: from here on it holds the days left to pay. The route is
    // cleared from the caravan, but `route` still refers to the table, so the influence and the
    // message below are unaffected.
    caravan.到达时间 = kDaysOfCaptivity;
    if (influenceOn(route) > 0)
        --influenceOn(route);
    report(route, "遭到抢劫，由于敌众我寡，商队被劫，请主公速救！...\r\n【提示：前往我的商队查看详情】");
}

// Both draws are made each time, even when one goes unused, so the sequence of random numbers
// doesn't depend on the outcome. Weather comes first: a draw within its risk rules out a robbery
// that day, even when `meetWeather` then does nothing out of season.
void facePerils(贸易商队属性& caravan, const Route& route) {
    const int weather = draw(kRiskDraw);
    const int robbery = draw(kRiskDraw);
    if (weather <= route.weather.risk)
        meetWeather(caravan, route);
    else if (robbery <= route.robberyRisk)
        meetRobbers(caravan, route);
}

// The division drops the remainder before multiplying: a cargo of 52,900 counts as 52 thousands
// and brings 52 * 85 to 52 * 115, or 4,420 to 5,980.
Amount bulkBonus(Amount cargo) {
    for (const BulkBand& band : kBulkBands)
        if (cargo >= band.leastCargo)
            return cargo / 1000 * draw(band.bonusPerThousand);
    return 0;
}

void earnStanding(Amount cargo, const Route& route) {
    if (route.yieldsPearls && cargo >= kGreatCargo) {
        gain(MaoYiManager::Instance->宝珠, 1);
        GameUIManager::弹出提示("恭喜主公获得宝珠*1！");
    }
    if (cargo >= kInfluentialCargo && influenceOn(route) < kMostInfluence)
        ++influenceOn(route);
}

// An income of 200,000 pays about 6,000 in tax and leaves about 194,000; one of 199,999 pays
// nothing.
void payAfterTax(Amount income) {
    std::string news = "启禀主公，您派出的一支商队已成功返回，";
    if (income >= kLeastTaxedIncome) {
        const Amount tax = scaled(income, kTradeTax);
        income -= tax;
        news += join("由于货物交易总值达到", inTenThousands(kLeastTaxedIncome), ",将收取交易税<color=red>",
                     tax, "</color>铢，\r\n此商队本次出行税后收入为:");
    } else {
        news += join("由于货物交易总值未达到", inTenThousands(kLeastTaxedIncome),
                     "，将免除交易税，\r\n此商队本次出行全部收入为:");
    }
    GameUIManager::系统提示(join(news, "<color=red>", income, "</color>铢！"));
    gain(player().钱, income);
}

// A cargo of 10,000 on the eastern route sells for 9,200, plus 1,106 to 1,370 for the route and
// 850 to 1,050 for bulk: 11,156 to 11,620 before the members' and influence shares.
void sellCargo(贸易商队属性& caravan, const Route& route) {
    Amount income = scaled(caravan.携带总值, kSaleShare);
    income += Amount{caravan.成员} * draw(kEarningsPerMember);
    income += draw(route.bonus);
    income += bulkBonus(caravan.携带总值);
    earnStanding(caravan.携带总值, route);
    // Read after `earnStanding`, so a point of influence won by this arrival already pays.
    income += influenceOn(route) * kIncomePerInfluence;
    payAfterTax(income);
    // Cleared only now, since the bonus and the standing above are worked out from it.
    caravan.携带总值 = 0;
    gain(ChengJiuManager::record().贸易成功次数, 1);
}

bool isLost(const 贸易商队属性& caravan) {
    return caravan.状态 == CaravanStatus::Held && caravan.到达时间 <= 0;
}

} // namespace

void MaoYiManager::每日执行逻辑() {
    for (贸易商队属性& caravan : 我的商队列表) {
        if (caravan.状态 == CaravanStatus::Travelling)
            travel(caravan);
        // The day of the robbery is already the first day of captivity.
        if (caravan.状态 == CaravanStatus::Held)
            --caravan.到达时间;
        if (isLost(caravan))
            GameUIManager::系统提示("启禀主公，您被扣的一支商队已全部遇害！....");
    }
    // Removal waits until the loop is over, because erasing inside it would invalidate the
    // iteration. The same test picks the caravans that were just announced as lost.
    std::erase_if(我的商队列表, isLost);
}

void MaoYiManager::travel(贸易商队属性& caravan) {
    const Route* route = findRoute(caravan.目的地);
    if (!route)
        return;
    const int daysLeft = --caravan.到达时间;
    // That makes eleven days of risk per trip. They end at five days left, so a caravan seized
    // today cannot also arrive today and sell its cargo below.
    if (daysLeft >= kPerilousDays.least && daysLeft <= kPerilousDays.most)
        facePerils(caravan, *route);
    if (daysLeft <= 0) {
        sellCargo(caravan, *route);
        bringHome(caravan);
    }
}
