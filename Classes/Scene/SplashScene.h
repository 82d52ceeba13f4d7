// The game's emblem, which fades in and then gives way to the title.
#pragma once

#include "Scene/Scene.h"

class SplashScene : public Quorin::Scene {
public:
    static SplashScene* create() { return make<SplashScene>(); }
    bool init() override;
};
