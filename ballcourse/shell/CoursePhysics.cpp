/*
 * Equips a ball object with its collider and rigid body from the shared course constants.
 */
#include "ballcourse/shell/CoursePhysics.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

void AddCourseBallPhysics(SceneObject& ball) {
    ball.AddComponent<SphereCollider>()->SetRadius(CoursePhysics::BallRadius);
    auto body = ball.AddComponent<Rigidbody>();
    body->SetMass(CoursePhysics::BallMass);
    body->SetDrag(CoursePhysics::BallDrag);
    body->SetAngularDrag(CoursePhysics::BallAngularDrag);
    // At a radius of 0.05, 12 radians per second is a rolling speed of 0.6 units per second.
    body->SetMaxAngularVelocity(CoursePhysics::BallSpinLimit);
    body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
}

} // namespace tw
