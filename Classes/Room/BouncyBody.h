// The physics body that the dragon's egg and the phone's arrows and balloons all have.
#pragma once

#include "Engine/Physics.h"

inline engine::PhysicsBody* createBouncyBody(float radius, uint32_t category, uint32_t collisionMask,
                                             uint32_t contactMask) {
    return engine::PhysicsBody::create({.radius = radius,
                                        .mass = 50,
                                        .density = 10,
                                        .restitution = 1.2f,
                                        .friction = 10,
                                        .velocityLimit = 300,
                                        .category = category,
                                        .collisionMask = collisionMask,
                                        .contactMask = contactMask});
}
