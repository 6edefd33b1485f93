/*
 * Keeps the physics world in step with the colliders on scene objects. Enabling a collider
 * registers it and disabling removes it; in between, setters store their value and call
 * ShapeChanged, while transform, layer and hierarchy notices go to their own world calls. Those
 * notices are dropped while physicsId_ is 0, and every call is skipped where the object's world
 * has no physics. Box, capsule and mesh colliders also take their first shape in Awake from a mesh
 * on the same object.
 */
#include "engine/physics/Collider.h"

#include "engine/core/MeshFilter.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace tw {

namespace {
PhysicsWorld* PhysicsOf(const Component& component) {
    return PhysicsWorld::Of(component.object().world());
}
} // namespace

void Collider::SetIsTrigger(bool trigger) {
    // An unchanged flag sends no notice; SetSharedMaterial, by contrast, notifies even when given
    // the same material again.
    if (isTrigger_ != trigger) {
        isTrigger_ = trigger;
        ShapeChanged();
    }
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
    material_ = std::move(material);
    ShapeChanged();
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        return physics->AttachedBody(*this);
    }
    return {};
}

void Collider::ShapeChanged() {
    // Nothing is lost by returning here: the new value is already in its field, and shape() reads
    // the fields each time it is called.
    if (*physicsId_ == 0) {
        return;
    }
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->ColliderChanged(*this);
    }
}

void Collider::OnEnable() {
    SetWantsObjectNotices(true);
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->AddCollider(*this);
    }
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->RemoveCollider(*this);
    }
}

void Collider::OnTransformChanged() {
    if (*physicsId_ == 0) {
        return;
    }
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->ColliderMoved(*this);
    }
}

void Collider::OnLayerChanged() {
    if (*physicsId_ == 0) {
        return;
    }
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->ColliderLayerChanged(*this);
    }
}

void Collider::OnHierarchyChanged() {
    if (*physicsId_ == 0) {
        return;
    }
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->ColliderReparented(*this);
    }
}

void BoxCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::FitTo(const Mesh& mesh) {
    center_ = mesh.bounds().center;
    size_ = mesh.bounds().Size();
    ShapeChanged();
}

namespace {

// The mesh held by the collider's own object, if any.
const Mesh* HeldMesh(const Collider& collider) {
    // The result is null without a MeshFilter or without a mesh in it. The pointer owns nothing,
    // so use it at once, as FitTo does, which reads the bounds and keeps no pointer.
    const auto holder = collider.object().GetComponent<MeshFilter>();
    return holder && holder->mesh() ? holder->mesh().get() : nullptr;
}

} // namespace

void BoxCollider::Awake() {
    if (!fitted_) {
        // Set even when no mesh is found, so the fit is tried once and a later Awake leaves the
        // box alone.
        fitted_ = true;
        if (const Mesh* mesh = HeldMesh(*this)) {
            FitTo(*mesh);
        }
    }
}

void SphereCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Values out of range go to the nearest axis: -1 becomes 0 and 5 becomes 2.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::FitTo(const Mesh& mesh) {
    const Vec3 size = mesh.bounds().Size();
    // Ties go to the earlier axis, so sides (2, 2, 1) choose x.
    direction_ = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    center_ = mesh.bounds().center;
    height_ = size[direction_];
    // The modulo picks the two axes that are not the capsule's own. Sides (1, 4, 2) give direction
    // 1, height 4 and radius 0.5 * max(2, 1) = 1.
    radius_ = 0.5f * std::max(size[(direction_ + 1) % 3], size[(direction_ + 2) % 3]);
    ShapeChanged();
}

void CapsuleCollider::Awake() {
    if (!fitted_) {
        fitted_ = true;
        if (const Mesh* mesh = HeldMesh(*this)) {
            FitTo(*mesh);
        }
    }
}

void MeshCollider::Awake() {
    // A mesh that is already set wins over the object's own.
    if (!mesh_) {
        const auto holder = object().GetComponent<MeshFilter>();
        if (holder && holder->mesh()) {
            SetSharedMesh(holder->mesh());
        }
    }
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ != convex) {
        convex_ = convex;
        ShapeChanged();
    }
}

} // namespace tw
