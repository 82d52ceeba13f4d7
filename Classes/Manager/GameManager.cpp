/*
 * Puts layers over the current scene to catch taps, and hides or blocks parts of the game scene.
 * The shared block is held in `blockLayer` and reused while it exists, whereas a timed block is
 * known only to the step that removes it. The delays wait on a scene, so they go when it does.
 */
#include "Manager/GameManager.h"

#include "Manager/SceneManager.h"
#include "Scene/GameScene.h"
#include "Scene/TutorialLayer.h"

namespace {

// Reaches from -500 to 1500 across and from 0 to 2000 upwards, so that it covers more than the
// width to the right of the origin.
constexpr Rect BLOCK_AREA{-500, 0, 2000, 2000};
constexpr int BLOCK_Z_ORDER = 1000;
constexpr Color SHARED_BLOCK_COLOR{0, 0, 100, 0}, TIMED_BLOCK_COLOR{100, 0, 100, 0};

SceneManager* scenes() { return SceneManager::getInstance(); }

BaseLayer* addBlock(Color color) {
    // Before the first scene there is nothing to cover, and callers get null.
    if (!scenes()->currentScene) return nullptr;
    BaseLayer* block = BaseLayer::create(color);
    block->setContentSize(BLOCK_AREA.size());
    block->setPosition(BLOCK_AREA.origin());
    block->setGlobalZOrder(BLOCK_Z_ORDER);
    scenes()->currentScene->addChild(block, BLOCK_Z_ORDER);
    return block;
}

}  // namespace

void GameManager::beginIgnoringInteractionEvents() {
    if (!blockLayer) blockLayer = addBlock(SHARED_BLOCK_COLOR);
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    // The timer lifts the shared block whoever began it. After calls for 2 and then 5 seconds, the
    // block goes after 2, and the later timer finds nothing to do.
    beginIgnoringInteractionEvents();
    scenes()->runAfter(seconds, [this] { endIgnoringInteractionEvents(); });
}

void GameManager::endIgnoringInteractionEvents() {
    // An end without a beginning is harmless, which the timers rely on when the block was lifted
    // early.
    if (blockLayer) blockLayer->removeFromParent();
    blockLayer = nullptr;
}

void GameManager::createTouchBlockLayer(float seconds) {
    // The captured reference keeps the layer alive until the step has run. Without a scene `block`
    // is null, but `runAfter` then drops the step too, so null is not dereferenced.
    const Ref<BaseLayer> block = addBlock(TIMED_BLOCK_COLOR);
    scenes()->runAfter(seconds, [block] { block->removeFromParent(); });
}

void GameManager::hiddenButtons(float seconds) {
    if (GameScene* scene = GameScene::running()) {
        scene->hiddenButtons();
        // The delay runs on the scene that the step uses, not on a longer-lived object, because
        // the step holds only a plain pointer to it.
        scene->run(after(seconds, [scene] { scene->showButtons(); }));
    }
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (GameScene* scene = GameScene::running()) scene->setTouchBlockEnabled(enabled);
}

void GameManager::showTutorialLayer() { scenes()->currentScene->addChild(TutorialLayer::create()); }
