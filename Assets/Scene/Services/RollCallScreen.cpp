/*
 * Builds the daily roll call: seven cards for the cycle of pay, and the button that answers the
 * call. The cards store no state; each works out its look from the manager's place for today and
 * whether today is answered.
 */
#include "Scene/Screens.h"

#include "Core/Text.h"
#include "Services/QianDaoManager.h"

namespace scene {
namespace {

/// One place of the cycle: ticked off, due today, or still to come.
Element dayCard(int place, std::string_view emblemName) {
    const QianDaoManager& roll = *QianDaoManager::Instance;
    // Places before today's are paid, and today's joins them once answered. On place 3, cards 1
    // and 2 are paid; after the answer 3 < 3 + 1 holds for card 3 too.
    const auto isPaid = [&roll, place] { return place < roll.todaysPlace() + (roll.hasAnsweredToday() ? 1 : 0); };
    // Paid is tested first, so today's card turns from cinnabar to jade once it is answered.
    const auto tone = [&roll, place, isPaid] {
        return isPaid() ? Tone::Jade : place == roll.todaysPlace() ? Tone::Cinnabar : Tone::Ink;
    };
    // Places count from 1 and the pay table from 0, so place 7 reads entry 6.
    return card({
        note([place, isPaid] { return isPaid() ? "已领取" : join("第", place, "日"); }).centered(),
        emblem(emblemName).tonedBy(tone),
        text(join(QianDaoManager::kPay[place - 1], "铢")).centered().tonedBy(tone),
    }).padding(Space::Tight).gap(Space::None).tonedBy(tone);
}

} // namespace

Element rollCallScreen() {
    QianDaoManager& roll = *QianDaoManager::Instance;
    return popup(roll.点卯界面, "每日点卯", onClose(&QianDaoManager::控制点卯界面显示), {
        heading(roll.点卯次数显示).tone(Tone::Bronze).centered(),
        column({
            grid(3, {
                dayCard(1, "coin"), dayCard(2, "coin"), dayCard(3, "coin"),
                dayCard(4, "coin"), dayCard(5, "coin"), dayCard(6, "coin"),
            }).gap(Space::Tight),
            dayCard(7, "chest"),
        }).gap(Space::Tight),
        note("现实中每日一次，七次一轮，中断不重计").centered(),
        actions({
            primary(roll.点卯状态显示, &QianDaoManager::点卯)
                .tonedBy([&roll] { return roll.hasAnsweredToday() ? Tone::Muted : Tone::Cinnabar; }),
        }),
    });
}

} // namespace scene
