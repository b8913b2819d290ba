/*
 * Builds the achievements sheet from the table kAchievements: a progress well, then one card for
 * each range of feats. The rows are fixed at build time, but the count, the meter and the tones
 * are callables that ask the table again, so a newly granted achievement shows without a rebuild.
 * An achievement whose feat lies outside the four ranges would count in the total but get no line.
 */
#include "Scene/Screens.h"

#include "Core/Text.h"
#include "Services/Achievements.h"

namespace scene {
namespace {

std::ptrdiff_t grantedCount() {
    return std::ranges::count_if(kAchievements, &Achievement::isGranted);
}

// The cast keeps the fraction for the meter: 3 of 12 gives 0.25, where whole numbers would give 0.
Element progress() {
    return well({
        row({
            emblem("achievement").size(48).tone(Tone::Bronze),
            column({
                ledger([] { return join("已达成:", grantedCount(), "/", std::ssize(kAchievements)); }),
                meter([] { return static_cast<float>(grantedCount()) / kAchievements.size(); }),
                note("每月初一评定，达成即发放奖励。"),
            }).gap(Space::Tight),
        }),
    });
}

Element line(const Achievement& achievement, std::string_view emblemName) {
    // Captures a reference that outlives this call, because the argument is an element of
    // kAchievements. A caller passing a local copy would leave it dangling.
    const auto tone = [&achievement] { return achievement.isGranted() ? Tone::Cinnabar : Tone::Muted; };
    // The table holds a pointer to a member, which picks the manager's label for this row.
    return row({
        emblem(emblemName).tonedBy(tone),
        column({
            ledger(ChengJiuManager::Instance->*achievement.label).tonedBy(tone),
            row({
                note(achievement.describeCondition()),
                note(achievement.describePrize()).tone(Tone::Bronze).snug(),
            }),
        }).gap(Space::None),
    });
}

/// The achievements for the feats from `first` to `last`.
Element group(std::string_view caption, std::string_view emblemName, Achievement::Feat first, Achievement::Feat last) {
    // Both ends are included and compared by their order in the enumeration, so Wealth to Wealth
    // selects a single feat, and reordering Feat would move rows between cards. A rule goes before
    // each line, the first one too, which parts it from the caption.
    Elements lines;
    for (const Achievement& achievement : kAchievements)
        if (achievement.feat >= first && achievement.feat <= last)
            lines.insert(lines.end(), {rule(), line(achievement, emblemName)});
    return card(caption, lines).gap(Space::Tight);
}

} // namespace

Element achievementsScreen() {
    return sheet(ChengJiuManager::Instance->成就界面, "成就", onClose(&ChengJiuManager::控制成就界面显示), {
        progress(),
        group("财富", "coin", Achievement::Wealth, Achievement::Wealth),
        group("田产", "farm", Achievement::Farmland, Achievement::Farmland),
        group("商路", "caravan", Achievement::Trips, Achievement::Trips),
        group("霸业（限诸侯与皇帝）", "city", Achievement::Cities, Achievement::Empire),
    });
}

} // namespace scene
