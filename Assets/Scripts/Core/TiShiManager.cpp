/*
 * Opens a confirmation dialog by copying its template onto the system canvas, where an open dialog
 * also holds up a journey's countdown.
 */
#include "Core/TiShiManager.h"

#include "Core/GameUIManager.h"

void TiShiManager::打开提示(std::string question, ui::Action action) {
    Instance->提示界面.copyInto(GameUIManager::Instance->系统画布, std::move(question), std::move(action));
}
