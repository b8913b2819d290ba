/*
 * Builds the hospital popup, where the player's health is shown as text and meter, and can be
 * raised by a paid treatment or by watching an advertisement.
 */
#include "Scene/Household/Trades.h"

#include "Core/PlayerData.h"
#include "Household/BaiYeManager/Hospital.h"
#include "Scene/Common.h"

namespace scene {
namespace {

// Text and meter share the scale kHealedHealth. The cast prevents integer division, which would
// leave the meter at 0 for any value below the full one.
Element health() {
    return column({
        ledger([] { return join("健康:", player().健康值, " / ", kHealedHealth); }),
        meter([] { return static_cast<float>(player().健康值) / kHealedHealth; }),
    }).gap(Space::Tight);
}

Element treatments() {
    Elements choices;
    // The handler keeps a reference to the table entry, so kTreatments must outlive the buttons.
    for (const TreatmentTerms& terms : kTreatments)
        choices.push_back(tappable({
            heading(terms.name).centered(),
            text(join("健康+", terms.health)).tone(Tone::Jade).centered(),
            note(join(terms.price, "铢")).centered(),
        }, [&terms] { BaiYeManager::百业_医馆_增加健康(terms.treatment); }).padding(Space::Tight));
    return row(choices).gap(Space::Tight);
}

} // namespace

Element hospitalPanel() {
    return popup(BaiYeManager::Instance->百业_医馆界面, "医馆", onClose(&BaiYeManager::控制医馆界面显示), {
        signboard("hospital", "悬壶济世。\r\n健康逐月衰减，耗尽便是大限。"),
        health(),
        purse(Purse::Own),
        treatments(),
        button(join("义诊\r\n观看广告，健康+", kFreeTreatmentHealth), &BaiYeManager::广告医疗),
        note(join("健康不高于", kFreeTreatmentLimit, "点，方可义诊。")).centered(),
    });
}

} // namespace scene
