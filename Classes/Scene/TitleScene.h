// The first screen: continue, or start over. After the first escape it announces the bear hunt.
#pragma once

#include "Manager/SceneManager.h"
#include "Scene/Scene.h"

class TitleScene : public Quorin::Scene {
public:
    static TitleScene* create() { return make<TitleScene>(); }
    bool init() override;

private:
    void createButtons();
    /// The intro: the picture comes out of the white, and then the name.
    void fadeImages();
    void fadeInName();
    void showPromotion();
    /// Asks before a new game.
    void showFrameLayer();
    void sceneTransition(SceneType type);

    Widget *nameImage = nullptr, *challengeImage = nullptr;
    /// White at first. Once it has cleared, a tap on it continues the game.
    Widget* fadeImage = nullptr;
    WeakRef<Node> confirmation;
    bool leaving = false;
};
