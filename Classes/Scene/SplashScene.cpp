/*
 * Hides both banners, fades the emblem in over two seconds, holds it for one more and then asks
 * for the fade to the title.
 */
#include "Scene/SplashScene.h"

#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "NativeLauncher.h"

bool SplashScene::init() {
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    Node* layout = loadLayout(Constants::SplashScene::NAME);
    addChild(layout);
    const auto leave = [] { SceneManager::getInstance()->sceneWithFade(SceneType::Title); };
    layout->child(Constants::SplashScene::SPLASH)->run(sequence({fadeIn(2), after(1, leave)}));
    return true;
}
