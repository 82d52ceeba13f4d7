// Which screen the player is on, and the fade from one to the next.
#pragma once

#include "Engine/Scene.h"
#include "Scene/Scene.h"

class SceneManager : public engine::Object {
public:
    enum class SceneType { Title = 0, Game = 1, Clear = 2, Credit = 3, Splash = 4 };

    static constexpr float FADE_SECONDS = 2;

    static SceneManager* getInstance() { return director().instance<SceneManager>(); }

    /// Builds a scene for the director to run, and makes it the current one.
    engine::Scene* scene(SceneType type);
    /// Fades through white. Ignored while another fade is under way.
    void sceneWithFade(SceneType type, float seconds = FADE_SECONDS) { fade(type, seconds, Color::WHITE); }
    void sceneWithFade(SceneType type, Color color) { fade(type, FADE_SECONDS, color); }

    SceneType getSceneType() const { return sceneType; }
    /// Waits on the current scene, so that the step outlives the view that asks for it, but not the scene.
    void runAfter(float seconds, std::function<void()> step);

    void setGravity(Vec2 gravity, float speed);
    // Contacts go to the mini-game while that is the top view, and are resolved whatever it answers.
    bool onContactBegin(engine::PhysicsContact& contact);
    void onContactPostSolve(engine::PhysicsContact& contact);

    /// The scene last built. It changes when a fade begins, but only after the new scene's `init` has returned.
    WeakRef<Quorin::Scene> currentScene;

private:
    void fade(SceneType type, float seconds, Color color);

    WeakRef<engine::Scene> physicsScene;
    SceneType sceneType = SceneType::Title;
};

using SceneType = SceneManager::SceneType;
