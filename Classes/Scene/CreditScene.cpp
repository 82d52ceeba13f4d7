/*
 * Shows the credits with the native banners hidden, and switches on the tap back to the title once
 * a reading time has passed.
 */
#include "Scene/CreditScene.h"

#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "NativeLauncher.h"

namespace {

constexpr float READING_SECONDS = 3;

}  // namespace

bool CreditScene::init() {
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void CreditScene::createButtons() {
    Node* layout = loadLayout(Constants::CreditScene::NAME);
    addChild(layout);
    auto* sentence = layout->child<Widget>(Constants::CreditScene::SENTENCE);
    // The delay runs on the sentence itself, whose pointer its callback captures.
    sentence->run(after(READING_SECONDS, [sentence] { sentence->setTouchEnabled(true); }));
    sentence->onTap([] { SceneManager::getInstance()->sceneWithFade(SceneType::Title); });
}
