/*
 * Plays a siege from the request to its end in the real window, once with ordinary numbers and
 * once with huge sums and a long city name. The order of the taps is the order of the game's own
 * screens.
 */
#include "support/SiegeParty.h"
#include "view/Tour.h"

namespace {

using SiegeTour = SiegeParty<Tour>;

TEST_F(SiegeTour, FromRequestToVictory) {
    target().城防值 = 400;
    // Pins the draws from these ranges, so that the siege runs the same course every time and the
    // fixed taps below fit it.
    draws.always(0, 9, 1);
    draws.always(0, 5, 1);
    draws.always(500, 780, 600);
    tap("攻城");
    shot("siege-request");
    tapAndConfirm("调集兵将");
    shot("siege-muster");
    draw(capital(), {5000, 4000, 3000, 0});
    takeEngines(3, 1);
    enlist("苟投突");
    shot("siege-muster-ready");

    tap("从各城调兵");
    shot("siege-cities");
    tap(capital().城池名称);
    shot("siege-garrison");
    back();
    back();
    tap("武将");
    shot("siege-generals");
    tap("邢道荣");
    shot("siege-general");
    tap("参战");
    back();
    back();
    tap("钱粮");
    shot("siege-chest");
    back();

    tap("准备完成");
    tap("步兵将军");
    tap("苟投突");
    shot("siege-candidates");
    back();
    shot("siege-commanders");
    tap("出征");
    shot("siege-breach-start");
    tap("组织攻城");
    tap("施计");
    shot("siege-stratagems");
    tap("诱敌");
    shot("siege-breach");
    tap("组织攻城");
    tap("组织攻城");
    tap("攻击敌军");
    shot("siege-assault");
    tap("攻击敌军");
    // A plain shot would first hide any toasts that the last attack raised.
    shotWithToasts("siege-victory");
}

TEST_F(SiegeTour, GreatSumsAndLongNames) {
    constexpr Amount kGreat = 9'999'999'999'999'999;
    // The four kinds add up to 39,999,999,999,999,996, which a signed 64-bit integer still holds.
    constexpr Troops kHost{kGreat, kGreat, kGreat, kGreat};
    station(capital(), kHost);
    station(target(), kHost);
    realm().钱 = realm().粮 = realm().攻城车 = kGreat;
    // With one point of defence a single 组织攻城 leads to the assault, where the 400 above takes
    // three.
    target().城防值 = 1;
    target().城池名称 = "万寿无疆固若金汤之城";
    openMuster();
    tap("从各城调兵");
    shot("siege-cities-extreme");
    back();
    draw(capital(), kHost);
    takeEngines(1, 0);
    shot("siege-muster-extreme");
    tap("钱粮");
    shot("siege-chest-extreme");
    back();
    tap("准备完成");
    shot("siege-commanders-extreme");
    tap("出征");
    shot("siege-breach-extreme");
    tap("组织攻城");
    shot("siege-assault-extreme");
}

} // namespace
