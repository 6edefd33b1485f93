#pragma once

// The rigid-body simulation of a World, on Bullet. Components register themselves with the
// physics world of their object's World: colliders, bodies and hinges as they are enabled, and
// their moves, layer and shape changes as they happen, so that a step touches only what moves.
// Idle static colliders cost nothing per step.
//
// A step: pending changes, kinematic sweeps and forces, contacts (our own for spheres: every
// nearby triangle's nearest point, filtered so that seams between faces are not felt), the solver,
// integration, write-back of poses, then trigger and collision events through World::Call.
// Nothing is ordered by address, so equal inputs give equal runs, bit for bit.

#include "engine/core/Mat4.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/core/World.h"

#include <memory>

namespace tw {

class Collider;
class Rigidbody;
class HingeJoint;

class PhysicsWorld final : public PhysicsSystem {
public:
    static constexpr Vec3 DefaultGravity{0.0f, -9.81f, 0.0f};

    // Becomes world's physics system until destroyed.
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of a World, or null when it has none.
    static PhysicsWorld* Of(const World& world);

    Vec3 gravity() const;
    void SetGravity(Vec3 gravity);

    void Step(float seconds) override;
    void Clear() override;

    // ---- component registration ----
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderMoved(Collider& collider);
    void ColliderChanged(Collider& collider); // shape, trigger flag or material
    void ColliderLayerChanged(Collider& collider);
    void ColliderReparented(Collider& collider);
    Ref<Rigidbody> AttachedBody(const Collider& collider) const;

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyMoved(Rigidbody& body);
    void BodyChanged(Rigidbody& body); // kinematic flag or mass
    void BodyReparented(Rigidbody& body);

    void AddJoint(HingeJoint& joint);
    void RemoveJoint(HingeJoint& joint);
    // Degrees and degrees per second; 0 for a joint not yet made.
    float JointAngle(const HingeJoint& joint) const;

    // Where to draw an object: for an interpolated body (and what it carries) the pose between its
    // last two steps that matches the game time, one step behind; otherwise its transform.
    Mat4 DrawPose(const SceneObject& object) const;
    float JointVelocity(const HingeJoint& joint) const;

    struct Impl;

private:
    World& world_;
    std::unique_ptr<Impl> impl_;
};

} // namespace tw
