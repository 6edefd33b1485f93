#pragma once

// A simulated body: the colliders on its object and on children without a body of their own form
// its compound shape. Mass in mass units, velocities in units/s and rad/s, forces in
// mass x units/s². The body's pose is its object's world position and rotation; the physics world
// writes it back after every step, and a pose written from outside moves the body there at once
// (a teleport). A kinematic body is moved by MovePosition/MoveRotation or by its object's pose and
// pushes what it meets without being pushed.

#include "engine/core/Component.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace tw {

// Locks on world axes: a frozen position axis keeps its coordinate, a frozen rotation axis its
// angular velocity component at zero.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<std::uint32_t>(a) &
                                             static_cast<std::uint32_t>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) != 0;
}

// Smoothing of the drawn pose between steps; the simulation itself is the same either way.
enum class RigidbodyInterpolation { None, Interpolate };

// Recorded as the game asks. The ball's contacts are made before it touches, whatever the mode,
// so it never tunnels; other bodies are swept in the broadphase and meet by Bullet's discrete
// contacts, enough for the game's speeds.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic };

class Rigidbody final : public ComponentOf<Rigidbody> {
public:
    Rigidbody();

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular drag: the share of velocity lost per second.
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { detection_ = mode; }
    // The spin is clamped to this many rad/s after every step.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }

    Vec3 velocity() const { return *velocity_; }
    void SetVelocity(Vec3 velocity);
    Vec3 angularVelocity() const { return *angularVelocity_; }
    void SetAngularVelocity(Vec3 radiansPerSecond);

    // A force acting through the next physics step only: it changes the velocity by
    // force x step / mass, whatever the time scale.
    void AddForce(Vec3 force);
    // Kinematic bodies: where to be at the end of the next step; they sweep there, pushing.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnHierarchyChanged() override;

    static constexpr float DefaultMaxAngularVelocity = 7.0f;

private:
    friend class PhysicsWorld;
    // What the physics world takes from the body each step and gives back.
    Vec3 pendingForce() const { return *pendingForce_; }
    void ClearPendingForce() { *pendingForce_ = Vec3::Zero(); }
    const std::optional<Vec3>& movePositionTarget() const { return *movePosition_; }
    const std::optional<Quat>& moveRotationTarget() const { return *moveRotation_; }
    void ClearMoveTargets();
    void StoreVelocities(Vec3 velocity, Vec3 angularVelocity) {
        *velocity_ = velocity;
        *angularVelocity_ = angularVelocity;
    }

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    float maxAngularVelocity_ = DefaultMaxAngularVelocity;

    Transient<Vec3> velocity_;
    Transient<Vec3> angularVelocity_;
    Transient<Vec3> pendingForce_;
    Transient<std::optional<Vec3>> movePosition_;
    Transient<std::optional<Quat>> moveRotation_;
    Transient<std::uint64_t> physicsId_;
};

} // namespace tw
