/*
 * Builds each screen inside an engine scene that supplies the physics, and keeps weak references
 * to both. A fade builds the new screen and hands it to the director. Contacts reported by the
 * physics are passed to the mini-game, if one is on top.
 */
#include "Manager/SceneManager.h"

#include "Phone/GameLayer.h"
#include "Room/ObjectLayer.h"
#include "Scene/ClearScene.h"
#include "Scene/CreditScene.h"
#include "Scene/GameScene.h"
#include "Scene/SaveNotice.h"
#include "Scene/SplashScene.h"
#include "Scene/TitleScene.h"

namespace {

Quorin::Scene* createContent(SceneType type) {
    switch (type) {
        case SceneType::Title: return TitleScene::create();
        case SceneType::Game: return GameScene::create();
        case SceneType::Clear: return ClearScene::create();
        case SceneType::Credit: return CreditScene::create();
        case SceneType::Splash: return SplashScene::create();
    }
    return nullptr;
}

GameLayer* miniGameOnTop() {
    const GameScene* scene = GameScene::running();
    // The last object layer is the top one. The cast gives null when it is an ordinary view, and
    // contacts are then ignored.
    return scene ? dynamic_cast<GameLayer*>(scene->getObjectLayers().back().get()) : nullptr;
}

}  // namespace

engine::Scene* SceneManager::scene(SceneType type) {
    physicsScene = engine::Scene::create();
    Quorin::Scene* content = createContent(type);
    if (Log::check(content, "error::未定義のシーンです。")) physicsScene->addChild(content);
    sceneType = type;
    // Set after the content was created, so a `runAfter` called from the new screen's `init` still
    // waits on the old one.
    currentScene = content;
    if (content) SaveNotice::follow(content);

    physicsScene->physics().onContactBegin = [this](auto& contact) { return onContactBegin(contact); };
    physicsScene->physics().onContactPostSolve = [this](auto& contact) { onContactPostSolve(contact); };
    return physicsScene;
}

void SceneManager::fade(SceneType type, float seconds, Color color) {
    // The test must come before `scene`, which already changes the current scene and its type.
    // Otherwise an ignored fade would leave them pointing to a screen that is not shown.
    if (!director().isFading()) director().fadeToScene(scene(type), seconds, color);
}

void SceneManager::runAfter(float seconds, std::function<void()> step) {
    // Without a scene the step is dropped, not run at once.
    if (currentScene) currentScene->run(after(seconds, std::move(step)));
}

void SceneManager::setGravity(Vec2 gravity, float speed) {
    if (!physicsScene) return;
    physicsScene->physics().setGravity(gravity);
    physicsScene->physics().setSpeed(speed);
}

bool SceneManager::onContactBegin(engine::PhysicsContact& contact) {
    if (GameLayer* game = miniGameOnTop()) game->onContactBegin(contact);
    return true;
}

void SceneManager::onContactPostSolve(engine::PhysicsContact& contact) {
    if (GameLayer* game = miniGameOnTop()) game->onContactSolve(contact);
}
