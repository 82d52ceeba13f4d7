// Who made the game. After a moment, a tap leads back to the title.
#pragma once

#include "Scene/Scene.h"

class CreditScene : public Quorin::Scene {
public:
    static CreditScene* create() { return make<CreditScene>(); }
    bool init() override;

private:
    void createButtons();
};
