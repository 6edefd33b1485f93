#pragma once

// Collision shapes attached to scene objects. A collider belongs to the nearest Rigidbody on its
// own object or above it (all colliders of one body form one compound shape); without one it is
// static. Shapes follow their object's world scale. A trigger takes no part in collisions and
// reports OnTriggerEnter/Stay/Exit instead, when a Rigidbody (kinematic will do) is on one side.
//
// Materials are shared: the collider keeps a std::shared_ptr, and none means the default material.

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/core/Vec3.h"
#include "engine/physics/PhysicsMaterial.h"

#include <cstdint>
#include <memory>
#include <variant>

namespace tw {

class Rigidbody;

namespace detail {
// The shape of a collider in its object's local frame, before scaling.
struct BoxShape {
    Vec3 center;
    Vec3 size;
};
struct SphereShape {
    Vec3 center;
    float radius = 0.5f;
};
struct CapsuleShape {
    Vec3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1; // 0 x, 1 y, 2 z
};
struct MeshShape {
    std::shared_ptr<const Mesh> mesh;
    bool convex = false;
};
using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;
} // namespace detail

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The material set on this collider, or null for the default.
    const std::shared_ptr<PhysicsMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);
    // The material in effect.
    const PhysicsMaterial& material() const { return material_ ? *material_ : DefaultPhysicsMaterial(); }

    // The body this collider is part of, or empty for a static collider.
    Ref<Rigidbody> attachedRigidbody() const;

    virtual detail::ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnLayerChanged() override;
    void OnHierarchyChanged() override;

protected:
    Collider() = default;
    Collider(const Collider& other) = default;
    // Tells the physics world that the shape changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial> material_;
    Transient<std::uint64_t> physicsId_; // the physics world's record, 0 while not registered
};

// A box of the given size about center, in the object's frame.
class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    Vec3 center() const { return center_; }
    Vec3 size() const { return size_; }
    void SetCenter(Vec3 center);
    void SetSize(Vec3 size);
    // Fits the box to a mesh's bounds.
    void FitTo(const Mesh& mesh);
    // When added to an object that holds a mesh, the box fits that mesh's bounds.
    void Awake() override;
    detail::ColliderShape shape() const override { return detail::BoxShape{center_, size_}; }

private:
    Vec3 center_;
    Vec3 size_ = Vec3::One();
    bool fitted_ = false; // copied, so a clone keeps its original's box
};

class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    void SetCenter(Vec3 center);
    void SetRadius(float radius);
    detail::ColliderShape shape() const override { return detail::SphereShape{center_, radius_}; }

private:
    Vec3 center_;
    float radius_ = 0.5f;
};

// A capsule along one local axis; height is the whole length, caps included. One shorter than its
// diameter is a sphere.
class CapsuleCollider final : public ComponentOf<CapsuleCollider, Collider> {
public:
    CapsuleCollider() = default;
    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetCenter(Vec3 center);
    void SetRadius(float radius);
    void SetHeight(float height);
    // 0 along x, 1 along y, 2 along z.
    void SetDirection(int axis);
    // Fits the capsule to a mesh's bounds: along the longest side, as thick as the others allow.
    void FitTo(const Mesh& mesh);
    // When added to an object that holds a mesh, the capsule fits that mesh's bounds.
    void Awake() override;
    detail::ColliderShape shape() const override {
        return detail::CapsuleShape{center_, radius_, height_, direction_};
    }

private:
    Vec3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    bool fitted_ = false;
};

// A triangle mesh, or its convex hull when convex. The mesh is copied when set; an empty mesh
// collides with nothing.
class MeshCollider final : public ComponentOf<MeshCollider, Collider> {
public:
    MeshCollider() = default;
    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    // When added to an object that holds a mesh, the collider takes that mesh.
    void Awake() override;
    detail::ColliderShape shape() const override { return detail::MeshShape{mesh_, convex_}; }

private:
    std::shared_ptr<const Mesh> mesh_;
    bool convex_ = false;
};

} // namespace tw
