/*
 * Pairs a page in the stage's service layer with a suspension of the game's timers, so an
 * `openPage` needs its `closePage`.
 */
#include "platform/local/Service.h"

#include "platform/Stage.h"

namespace platform::local {

void openPage(const ui::NodePtr& page) {
    page->show();
    ui::Stage::Instance->serviceLayer.add(page);
    Timers::Instance->suspendGame();
}

void closePage(ui::Node& page) {
    page.destroy();
    Timers::Instance->resumeGame();
}

} // namespace platform::local
