// The title screen.
#pragma once

#include "Scene/Scene.h"

class TitleScene : public Quorin::Scene {
public:
    static TitleScene* create() { return make<TitleScene>(); }
};
