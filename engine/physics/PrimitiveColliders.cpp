/*
 * Adds a component picked by primitive type and returns a reference to it; the box, sphere and
 * capsule colliders keep the sizes they are constructed with.
 */
#include "engine/physics/PrimitiveColliders.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace tw {

Collider& AddPrimitiveCollider(SceneObject& object, PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Cube:
        return *object.AddComponent<BoxCollider>();
    case PrimitiveType::Sphere:
        return *object.AddComponent<SphereCollider>();
    case PrimitiveType::Cylinder:
    case PrimitiveType::Capsule:
        return *object.AddComponent<CapsuleCollider>();
    case PrimitiveType::Plane:
    case PrimitiveType::Quad:
        break;
    }
    // Reached only by the break above; each call builds a new mesh, shared with no other collider.
    auto collider = object.AddComponent<MeshCollider>();
    collider->SetSharedMesh(std::make_shared<const Mesh>(MakePrimitiveMesh(type)));
    return *collider;
}

} // namespace tw
