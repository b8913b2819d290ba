/*
 * Builds the popup for donating to the faction, showing the player's own purse, the household's
 * grain, and fame and merit. Both buttons call 捐献钱粮 with the kind of donation bound in; the amount
 * isn't passed along but typed into an input field owned by ShiLiManager.
 */
#include "Scene/Faction/GovernmentPanels.h"

#include "Core/PlayerData.h"
#include "Faction/Government.h"
#include "Household/JiaZuManager.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

Element donationPanel() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return popup(realm.钱粮捐献界面, "捐献", onClose(&ShiLiManager::控制钱粮捐献界面显示), {
        purse(Purse::Own),
        stockStrip("grain", ledger([] { return join("家族粮食:", household().我的家族_粮食, "斤"); })),
        ledger([] { return join("名望:", player().名望值, "\r\n功勋:", player().功勋值); }).tone(Tone::Jade),
        amountInput(realm.钱粮捐献_钱粮捐献输入框, "捐献数额"),
        note(join("每捐", government::kDonationPerFame, "钱粮，得1点名望，偶尔还能记功。")),
        actions({
            button("捐粮\r\n出自家族", call(&ShiLiManager::捐献钱粮, Donation::Grain)),
            primary("捐钱\r\n出自个人", call(&ShiLiManager::捐献钱粮, Donation::Money)),
        }),
    });
}

} // namespace scene
