#pragma once

// The panels from which a ruler governs.

#include "Core/CityData.h"
#include "platform/Kit.h"

namespace scene {

/// A field of a city; 0 before one is chosen.
template <class Value>
Value valueIn(int cityId, Value 城池属性::*field) {
    const 城池属性* city = findCity(cityId);
    return city ? city->*field : Value{};
}

// On the faction screen
ui::Element internalAffairsPanel();
ui::Element militaryScreen();
ui::Element diplomacyScreen();
ui::Element masteriesPanel();
ui::Element expansionPanel();
ui::Element donationPanel();

// On the panel of internal affairs: CityRulePanels.cpp
ui::Element allocationPanel();
ui::Element governorsPanel();
ui::Element capitalPanel();
ui::Element migrationPanel();

// On the panel of internal affairs: CourtPanels.cpp
ui::Element stateOfficesPanel();
ui::Element stateNamePanel();
ui::Element lineagePanel();

} // namespace scene
