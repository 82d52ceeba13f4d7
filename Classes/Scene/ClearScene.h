// The clear screen.
#pragma once

#include "Scene/Scene.h"

class ClearScene : public Quorin::Scene {
public:
    static ClearScene* create() { return make<ClearScene>(); }
};
