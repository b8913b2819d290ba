/*
 * Builds the tournament popup with its entry terms and prizes, and nested in it the popup for a
 * bout in progress. Entering, fighting and giving up are BaiYeManager methods; the round, pool and
 * opponent's strength are read from that manager, while the player's strength comes from player().
 * The tiles for season and strength only inform: the button to enter is built regardless and
 * leaves the decision to 擂台_参赛.
 */
#include "Scene/Household/Trades.h"

#include "Core/PlayerData.h"
#include "Core/TimeManager.h"
#include "Household/BaiYeManager.h"
#include "Household/BaiYeManager/Arena.h"
#include "Scene/Common.h"

namespace scene {
namespace {

std::string_view admission(const BaiYeManager& trades) {
    // The month is tested first, so outside kArenaMonth the count of entries has no bearing.
    // Within it, a count above 0 means open and 0 means next year. The month in the returned text
    // is written out and doesn't follow the constant.
    if (TimeManager::Instance->月 != kArenaMonth)
        return "六月开擂";
    return trades.擂台比武次数 > 0 ? "正在开擂" : "来年再战";
}

Element prizes() {
    Elements bouts;
    // bout is incremented before it is used, so the first pool is captioned 1胜 and the second 2胜.
    for (int bout = 0; const int pool : kArenaPools)
        bouts.push_back(tile(join(++bout, "胜:", pool, "铢")).tone(Tone::Bronze));
    return card({
        row(bouts).gap(Space::None),
        note(join(kArenaBouts, "场全胜，另得名望+", kArenaFame, "。")).centered(),
    }).gap(Space::Tight);
}

Element fighter(std::string_view emblemName, const Words& strength, Tone tone) {
    return column({emblem(emblemName).size(56).tone(tone), tile(strength).tone(tone)}).gap(Space::Tight);
}

/// Only the tournament's own endings close it: the entry is spent, and the pool is at stake.
Element bout(BaiYeManager& trades) {
    // The cast in the meter keeps the division from truncating: with 4 bouts, round 1 would give
    // 0.25, where dividing integers would give 0.
    return popup(trades.擂台_比赛界面, trades.擂台_回合数显示, kNoWayOut, {
        meter([&trades] { return static_cast<float>(trades.擂台比武回合数) / kArenaBouts; }),
        card({row({
            fighter("character", [] { return join("我方武力值:", player().武力值); }, Tone::Jade),
            seal("战").width(32),
            fighter("general", trades.擂台_武力值显示, Tone::Cinnabar),
        })}),
        well({ledger(trades.擂台_奖池显示).tone(Tone::Bronze)}),
        note("武力不低于对方，即可获胜。").centered(),
        actions({
            button("放弃比赛", &BaiYeManager::放弃比赛),
            primary("比武", &BaiYeManager::擂台界面_比武),
        }),
    });
}

} // namespace

Element arenaPanel() {
    BaiYeManager& trades = *BaiYeManager::Instance;
    return popup(trades.擂台界面, "擂台", onClose(&BaiYeManager::控制擂台界面显示), {
        signboard("arena", "每年六月可登台一次。每胜一场都可领奖离场；一旦落败，奖池尽失。"),
        row({
            tile([&trades] { return join("擂期:", admission(trades)); }),
            tile(join("所需武力:", kArenaLeastMartial)),
            tile([] { return join("我的武力:", player().武力值); })
                .tonedBy([] { return player().武力值 < kArenaLeastMartial ? Tone::Cinnabar : Tone::Jade; }),
        }),
        prizes(),
        purse(Purse::Own),
        actions({primary(join("参赛\r\n", kArenaFee, "铢"), &BaiYeManager::擂台_参赛)}),
        bout(trades),
    });
}

} // namespace scene
