/*
 * Finds the other collider's object; the collider reference must not be empty.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace tw {

SceneObject& Collision::object() const {
    return collider->object();
}

} // namespace tw
