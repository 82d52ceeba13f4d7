// The credit screen.
#pragma once

#include "Scene/Scene.h"

class CreditScene : public Quorin::Scene {
public:
    static CreditScene* create() { return make<CreditScene>(); }
};
