/*
 * Hides the current panel, if there is one, and forgets it; a request to show one during a game
 * hides it too.
 */
#include "Manager/AdManager.h"

#include "NativeLauncher.h"
#include "Scene/GameScene.h"

void AdManager::hideNativeMovie() {
    Log::debug("%d", currentPanel);
    if (currentPanel != NO_PANEL) NativeLauncher::hidePanelView(currentPanel);
    NativeLauncher::hideNativeAdvance();
    currentPanel = NO_PANEL;
}

void AdManager::showPanelView() {
    if (GameScene::running()) hideNativeMovie();
}
