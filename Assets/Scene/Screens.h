#pragma once

// The screens, each in the source file of its name. Each is built once.

#include "platform/Kit.h"

namespace scene {

using namespace ui;

// Core/
Element startScreen();
Element creationScreen();
Element groupsScreen();
Element loadScreen();
Element slotScreen();
Element mainScreen();
Element settingsScreen();
Element systemCanvas();

// Faction/
Element factionScreen();

// Career/
Element characterScreen();
Element deathScreen();

// City/
Element citiesScreen();
Element siegeScreen();
Element generalsScreen();
Element actionsScreen();
Element journeyScreen();

// Household/
Element familyScreen();
Element marketScreen();
Element tradesScreen();
Element caravansScreen();

// Services/
Element loginScreen();
Element rollCallScreen();
Element achievementsScreen();

} // namespace scene
