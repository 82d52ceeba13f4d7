// Round bodies that ride on nodes. Lengths are points on the screen.
#pragma once

#include "Node.h"

namespace engine {

/// A body follows its node when actions or a moving parent move that, and a body with velocity moves its node.
class PhysicsBody : public Object {
public:
    /// A circle about the middle of the node's box. Two bodies collide, or report their contacts, when the
    /// category of each meets the other's mask.
    struct Properties {
        float radius = 1, mass = 1, density = 1, restitution = 0, friction = 0, velocityLimit = 1e6;
        uint32_t category = ~0u, collisionMask = ~0u, contactMask = 0;
    };

    static PhysicsBody* create(const Properties& properties);

    Node* getNode() const { return node; }
    const Properties& getProperties() const { return properties; }
    uint32_t getCategory() const { return properties.category; }
    void setCategory(uint32_t category) { properties.category = category; }
    Vec2 getVelocity() const { return velocity; }
    void setVelocity(Vec2 value) { velocity = value; }

private:
    friend class Node;
    void attachTo(Node& owner) { node = &owner; }

    WeakRef<Node> node;
    Properties properties;
    Vec2 velocity;
};

struct PhysicsContact {
    PhysicsBody& a;
    PhysicsBody& b;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // Contacts are delivered between steps, so these may remove nodes and change categories; both bodies are checked
    // again before each call.

    /// False lets the two pass through each other.
    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<void(PhysicsContact&)> onContactPostSolve;

    Vec2 getGravity() const { return gravity; }
    void setGravity(Vec2 value) { gravity = value; }
    void setSpeed(float value) { speed = value; }

    /// Simulates the bodies that are in this tree now.
    void step(Node& root, float dt);

private:
    class Simulation;

    Vec2 gravity{0, -98};
    float speed = 1;
    std::unique_ptr<Simulation> simulation;
};

}  // namespace engine
