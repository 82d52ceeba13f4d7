/*
 * Looks for the pad by name in the current scene, so that an existing one returns with its
 * drawing, and creates one otherwise.
 */
#include "Manager/MemoManager.h"

#include "Manager/SceneManager.h"
#include "Scene/MemoLayer.h"

namespace {

constexpr int PAD_Z_ORDER = 200;

}  // namespace

void MemoManager::open() {
    Node* scene = SceneManager::getInstance()->currentScene;
    memoLayer = dynamic_cast<MemoLayer*>(scene->findChild(PAD_NAME));
    if (memoLayer) return memoLayer->show();

    memoLayer = MemoLayer::create();  // which slides in by itself
    if (memoLayer) scene->addChild(memoLayer, PAD_Z_ORDER);
}
