#pragma once

// What a collision-enter callback learns about the contact: the other collider, where the two
// touch, and how fast they met. Built by the physics world for each side of a new touching pair.

#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <vector>

namespace tw {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vec3 point;              // world position on the other collider's surface
    Vec3 normal;             // unit, from the other collider towards this one
    float separation = 0.0f; // negative while the two overlap
};

struct Collision {
    Ref<Collider> collider;   // the other collider
    Ref<Rigidbody> rigidbody; // the other collider's body, empty for a static collider
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity; // this body's velocity minus the other's at the contact, before the impact

    // The other collider's object.
    SceneObject& object() const;
};

} // namespace tw
