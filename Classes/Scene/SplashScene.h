// The splash screen.
#pragma once

#include "Scene/Scene.h"

class SplashScene : public Quorin::Scene {
public:
    static SplashScene* create() { return make<SplashScene>(); }
};
