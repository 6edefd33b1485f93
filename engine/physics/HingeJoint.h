#pragma once

// A hinge that holds its object's body to the world: the body turns only about axis through
// anchor (both in the object's frame). The hinge's world frame and its zero angle are taken from
// the object's pose at the first physics step after the joint is enabled, so a clone can be turned
// after it is activated. Adding a hinge adds a Rigidbody when the object has none.
//
// Angles are degrees, positive by the usual right-hand turn about the axis; motor speeds are
// degrees per second and the motor's force (a torque) does not depend on the step length.

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

#include <cstdint>

namespace tw {

struct JointLimits {
    float min = 0.0f; // degrees
    float max = 0.0f;
};

struct JointMotor {
    float targetVelocity = 0.0f; // degrees per second
    float force = 0.0f;          // the largest torque the motor applies
    bool freeSpin = false;       // kept for callers; the motor always brakes towards its target
};

class HingeJoint final : public ComponentOf<HingeJoint> {
public:
    HingeJoint() = default;

    Vec3 anchor() const { return anchor_; }
    void SetAnchor(Vec3 anchor);
    Vec3 axis() const { return axis_; }
    void SetAxis(Vec3 axis);
    // The world anchor is always where the object stands at the first step; the flag is kept
    // for callers that switch it off after placing a clone.
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool on) { autoConfigureConnectedAnchor_ = on; }

    JointLimits limits() const { return limits_; }
    void SetLimits(JointLimits limits) { limits_ = limits; }
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use) { useLimits_ = use; }
    JointMotor motor() const { return motor_; }
    void SetMotor(JointMotor motor) { motor_ = motor; }
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use) { useMotor_ = use; }

    // The angle from the zero pose in degrees, and its rate in degrees per second; 0 before the
    // first step.
    float angle() const;
    float velocity() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vec3 anchor_;
    Vec3 axis_ = Vec3::Right();
    bool autoConfigureConnectedAnchor_ = true;
    JointLimits limits_;
    bool useLimits_ = false;
    JointMotor motor_;
    bool useMotor_ = false;
    Transient<std::uint64_t> physicsId_;
};

} // namespace tw
