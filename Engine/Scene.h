// The root of a tree that the director can run, with the physics world of that tree.
#pragma once

#include "Physics.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }

    PhysicsWorld& physics() { return world; }

private:
    PhysicsWorld world;
};

}  // namespace engine
