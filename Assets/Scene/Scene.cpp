/*
 * Calls the builder of every screen once and stacks the results on the stage. Builders such as
 * that of the trades dereference their manager's instance, so the managers have to exist first.
 */
#include "Scene/Scene.h"

#include "Scene/Screens.h"
#include "platform/Stage.h"

namespace scene {

void build() {
    // From bottom to top: a shown screen blocks every screen before it.
    const Elements screens{
        startScreen(),
        creationScreen(),
        loadScreen(),
        loginScreen(),
        mainScreen(),
        characterScreen(),
        factionScreen(),
        citiesScreen(),
        siegeScreen(),
        generalsScreen(),
        familyScreen(),
        tradesScreen(),
        caravansScreen(),
        actionsScreen(),
        marketScreen(),
        rollCallScreen(),
        achievementsScreen(),
        settingsScreen(),
        groupsScreen(),
        slotScreen(),
        journeyScreen(),
        deathScreen(),
        systemCanvas(),
    };
    // The position in the list decides what covers what: the death screen lies over all the game's
    // screens, and only the system canvas lies over it.
    stack(Stage::Instance->scene, screens);
}

} // namespace scene
