#include "Scene/Scene.h"

#include "Scene/Screens.h"
#include "platform/Stage.h"

#include "Career/JueSeManager.h"
#include "City/CityManager.h"
#include "City/LordManager.h"
#include "City/XingDongManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/ChengJiuManager.h"
#include "Services/QianDaoManager.h"

namespace scene {

void build() {
    //> Panels that the clock watches and that have no screen yet start hidden. Goes with the last `//>`.
    for (Panel* panel : {&JueSeManager::Instance->角色界面, &CityManager::Instance->城池界面,
                         &LordManager::Instance->武将界面, &XingDongManager::Instance->行动界面,
                         &XingDongManager::Instance->行动途中界面, &BaiYeManager::Instance->百业界面,
                         &JiaZuManager::Instance->家族界面, &MaoYiManager::Instance->贸易界面,
                         &ShopManager::Instance->集市界面, &ChengJiuManager::Instance->成就界面,
                         &QianDaoManager::Instance->点卯界面})
        panel->hide();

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
    stack(Stage::Instance->scene, screens);
}

} // namespace scene
