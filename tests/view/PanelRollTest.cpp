#include "view/PanelRoll.h"

#include "support/GameTest.h"

namespace {

using PanelRollTest = GameTest;

// It reads what the tours left when they last ran. CTest runs them first.
TEST_F(PanelRollTest, EveryPanelIsCheckedByATour) {
    for (const std::string& panel : PanelRoll::missingFromEveryTour())
        ADD_FAILURE() << "no tour takes a shot of the panel: " << panel;
}

} // namespace
