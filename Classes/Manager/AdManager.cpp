#include "Manager/AdManager.h"

#include "Manager/SceneManager.h"
#include "NativeLauncher.h"

void AdManager::hideNativeMovie() {
    Log::debug("%d", currentPanel);
    if (currentPanel != NO_PANEL) NativeLauncher::hidePanelView(currentPanel);
    NativeLauncher::hideNativeAdvance();
    currentPanel = NO_PANEL;
}

void AdManager::showPanelView() {
    if (SceneManager::getInstance()->getGameScene()) hideNativeMovie();
}
