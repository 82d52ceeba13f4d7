// The touch bridge: lets a scene follow every touch on the screen, while the touch still goes on to what is below.
#pragma once

#include "Scene/Scene.h"

class Interface : public Node {
public:
    static Interface* create() { return make<Interface>(); }

    /// Null stops the forwarding.
    void setScene(Quorin::Scene* receiver) { scene = receiver; }

    bool claimsTouch(Vec2) const override { return scene != nullptr; }
    bool swallowsTouches() const override { return false; }
    bool onTouchBegan(Vec2 location) override {
        if (scene) scene->touch(location);
        return scene != nullptr;
    }
    void onTouchMoved(Vec2 location) override {
        if (scene) scene->touchMoved(location);
    }
    void onTouchEnded(Vec2 location) override {
        if (scene) scene->touchEnded(location);
    }

private:
    Quorin::Scene* scene = nullptr;
};
