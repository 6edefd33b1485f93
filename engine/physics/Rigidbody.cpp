/*
 * Keeps a body's settings, velocities and requests for the next step, and tells PhysicsWorld about
 * changes it must act on. Enabling and disabling add and remove the body there; a physicsId_ of 0
 * means the world does not hold it, and changes are then only stored. Velocities, forces and move
 * targets send no notice: the world reads them as a friend.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace tw {

namespace {
PhysicsWorld* PhysicsOf(const Component& component) {
    return PhysicsWorld::Of(component.object().world());
}
} // namespace

Rigidbody::Rigidbody() {
    SetWantsObjectNotices(true);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    if (*physicsId_ != 0) {
        if (PhysicsWorld* physics = PhysicsOf(*this)) {
            physics->BodyChanged(*this);
        }
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again sends no BodyChanged, unlike SetMass.
    if (isKinematic_ == kinematic) {
        return;
    }
    isKinematic_ = kinematic;
    if (*physicsId_ != 0) {
        if (PhysicsWorld* physics = PhysicsOf(*this)) {
            physics->BodyChanged(*this);
        }
    }
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    *velocity_ = velocity;
}
void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    *angularVelocity_ = radiansPerSecond;
}
// Forces add up until ClearPendingForce: (0, 10, 0) and then (5, 0, 0) leave (5, 10, 0).
void Rigidbody::AddForce(Vec3 force) {
    *pendingForce_ += force;
}
// A later target replaces an earlier one.
void Rigidbody::MovePosition(Vec3 position) {
    *movePosition_ = position;
}
void Rigidbody::MoveRotation(Quat rotation) {
    *moveRotation_ = rotation;
}

void Rigidbody::ClearMoveTargets() {
    movePosition_->reset();
    moveRotation_->reset();
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->AddBody(*this);
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->RemoveBody(*this);
    }
}

void Rigidbody::OnTransformChanged() {
    if (*physicsId_ == 0) {
        return;
    }
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->BodyMoved(*this);
    }
}

void Rigidbody::OnHierarchyChanged() {
    if (*physicsId_ == 0) {
        return;
    }
    if (PhysicsWorld* physics = PhysicsOf(*this)) {
        physics->BodyReparented(*this);
    }
}

} // namespace tw
