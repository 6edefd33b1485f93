/*
 * Ties a hinge component to its world's physics: enabling adds the joint there, disabling removes
 * it, and angle and velocity are asked of the physics on each call, not stored here.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

namespace {
// May return null, so each caller tests the result before using it.
PhysicsWorld* PhysicsOf(const Component& component) {
    return PhysicsWorld::Of(component.object().world());
}
} // namespace

void HingeJoint::SetAnchor(Vec3 anchor) {
    // Only stores the value; a joint already added is not told of the change here.
    anchor_ = anchor;
}
void HingeJoint::SetAxis(Vec3 axis) {
    axis_ = axis;
}

float HingeJoint::angle() const {
    const PhysicsWorld* physics = PhysicsOf(*this);
    // Without physics this gives 0, which a caller cannot tell from a hinge resting at its zero
    // pose.
    return physics != nullptr ? physics->JointAngle(*this) : 0.0f;
}

float HingeJoint::velocity() const {
    const PhysicsWorld* physics = PhysicsOf(*this);
    return physics != nullptr ? physics->JointVelocity(*this) : 0.0f;
}

void HingeJoint::Awake() {
    if (!object().GetComponent<Rigidbody>()) {
        object().AddComponent<Rigidbody>();
    }
}

void HingeJoint::OnEnable() {
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->AddJoint(*this);
    }
}

void HingeJoint::OnDisable() {
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->RemoveJoint(*this);
    }
}

} // namespace tw
