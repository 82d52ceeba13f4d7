// The view that holds a mini-game.
#pragma once

#include "Common/BaseLayer.h"
#include "Engine/Physics.h"

class GameLayer : public BaseLayer {
public:
    bool onContactBegin(engine::PhysicsContact&) { return true; }
    void onContactSolve(engine::PhysicsContact&) {}
};
