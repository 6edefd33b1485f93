#pragma once

// The collider that each of the engine's standard shapes comes with: a box for the cube, a sphere
// for the sphere, a capsule for the cylinder and the capsule, a mesh collider for the plane and
// the quad. Sizes are those of the shapes' meshes (engine/core/Primitives.h) at scale 1.

#include "engine/core/Primitives.h"

namespace tw {

class Collider;
class SceneObject;

Collider& AddPrimitiveCollider(SceneObject& object, PrimitiveType type);

} // namespace tw
