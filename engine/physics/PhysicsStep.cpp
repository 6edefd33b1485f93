// One physics step: forces and sweeps, contacts, the solver, integration and write-back.

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsImpl.h"
#include "engine/physics/detail/ProxyLookup.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

using detail::BodyRecord;
using detail::ColliderOf;
using detail::ColliderRecord;
using detail::FromBt;
using detail::ObjectOf;
using detail::OwnerOf;
using detail::ProxyKind;
using detail::ProxyOwner;
using detail::ToBt;

namespace {

// Sphere contacts are made this far beyond what the bodies' speeds can close within a step.
constexpr float SpeculativeSlack = 0.004f;
// Bodies' bounds grow by this much beyond their sweep.
constexpr float BoundsSlack = 0.01f;
// Joint limits and motor speeds are multiplied by this on the way into Bullet, and hinge readings
// are divided by it on the way out, so components deal in degrees and the solver in radians.
constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Turns a set of lock flags into a per-axis multiplier of exactly 0 or 1. Integrate compares the
// factor with 0.0f by equality, so these must stay exact. Locking y alone gives (1, 0, 1).
btVector3 AxisFactors(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return {HasAny(set, x) ? 0.0f : 1.0f, HasAny(set, y) ? 0.0f : 1.0f, HasAny(set, z) ? 0.0f : 1.0f};
}

// Stretches the box on the side it moves towards, then widens both sides by the slack. On an axis
// with min 0, max 1, displacement -0.5 and slack 0.01 the result is -0.51 to 1.01.
void Sweep(btVector3& min, btVector3& max, const btVector3& displacement, float slack) {
    for (int i = 0; i < 3; ++i) {
        if (displacement[i] < 0) {
            min[i] += displacement[i];
        } else {
            max[i] += displacement[i];
        }
        min[i] -= slack;
        max[i] += slack;
    }
}

// Overwrites Bullet's own material mix on one contact point with the colliders' combine modes.
// Rolling and spinning friction are zeroed, so a contact resists sliding but not rolling.
void CombineMaterials(btManifoldPoint& point, const PhysicsMaterial& a, const PhysicsMaterial& b) {
    point.m_combinedFriction =
        PhysicsMaterial::Combine(a.friction, a.frictionCombine, b.friction, b.frictionCombine);
    point.m_combinedRestitution =
        PhysicsMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    point.m_combinedRollingFriction = 0.0f;
    point.m_combinedSpinningFriction = 0.0f;
}

} // namespace

// Runs the stages in an order they depend on: PrepareBodies sets the velocities and forces from
// which UpdateBounds sweeps the boxes, the broadphase pairs come from those boxes, and both
// Bullet's narrow phase and MakeSphereContacts work from the pairs. Solve then changes the
// velocities that Integrate turns into poses.
void PhysicsWorld::Step(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times; dt is a
    // divisor in the kinematic sweep.
    if (!(seconds > 0.0f)) {
        return;
    }
    Impl& s = *impl_;
    s.ApplyPending(seconds);
    s.PrepareBodies(seconds);
    s.UpdateBounds(seconds);
    s.broadphase.calculateOverlappingPairs(&s.dispatcher);
    s.dispatchInfo.m_timeStep = seconds;
    // Counted up before the dispatch, so the narrow phase and DropOldPairMemos below see the same
    // step number.
    ++s.dispatchInfo.m_stepCount;
    s.dispatcher.dispatchAllCollisionPairs(s.broadphase.getOverlappingPairCache(), s.dispatchInfo,
                                           &s.dispatcher);
    s.DropOldPairMemos(s.dispatchInfo.m_stepCount);
    s.MakeSphereContacts(seconds);
    s.Solve(seconds);
    s.Integrate(seconds);
    s.FindTouches(seconds);
    // Sphere manifolds are made afresh in each step. Solve finds them in the dispatcher's list, so
    // they must live past it, but one left unreleased would be solved again next step with stale
    // points. The list is then cleared because its pointers no longer refer to live manifolds.
    for (btPersistentManifold* m : s.sphereManifolds) {
        s.dispatcher.releaseManifold(m);
    }
    s.sphereManifolds.clear();
    // Must come before FindOverlaps, since it also carries the bodies' triggers to their
    // end-of-step poses.
    s.WriteBack();
    s.FindOverlaps();
    // Events go out last, when the components already hold the new poses and velocities.
    s.Deliver();
}

// Loads this step's motion into the Bullet bodies. Kinematic bodies get the velocity that would
// carry them to their target; the others get their component's velocity after drag and locks, plus
// gravity and pending force. It also rebuilds solverBodies, the list Solve hands to Bullet.
void PhysicsWorld::Impl::PrepareBodies(float dt) {
    solverBodies.clear();
    velocitiesBefore.clear();
    for (auto& [id, record] : bodies) {
        // A record can exist before its Bullet body has been made; the loops over bodies in this
        // step skip it until then.
        if (!record->body) {
            continue;
        }
        btRigidBody& body = *record->body;
        Rigidbody& rigidbody = *record->rigidbody;
        const btTransform current = body.getWorldTransform();
        if (record->kinematic) {
            // Sweep from where the physics left it to where it is asked to be.
            const SceneObject& object = rigidbody.object();
            // Position and rotation fall back separately to the object's transform, so a body with
            // only a rotation target still follows a position set directly on its object.
            const Vec3 position = rigidbody.movePositionTarget().value_or(object.position());
            const Quat rotation = rigidbody.moveRotationTarget().value_or(object.rotation());
            const btTransform target(ToBt(Quat::Normalize(rotation)), ToBt(position));
            btVector3 linear, angular;
            // Gives the velocity that covers the gap in one step, so contacts feel a moving
            // platform. Moving 0.1 along x in 0.02 s becomes 5 units per second.
            btTransformUtil::calculateVelocity(current, target, dt, linear, angular);
            body.setLinearVelocity(linear);
            body.setAngularVelocity(angular);
            record->placed = target;
            // Without a move target the pose came from the scene object itself, so there is
            // nothing to write back to it.
            record->writeBack =
                rigidbody.movePositionTarget().has_value() || rigidbody.moveRotationTarget().has_value();
            // Targets last for one step; has_value is read above, before they are cleared.
            rigidbody.ClearMoveTargets();
        } else {
            const RigidbodyConstraints locks = rigidbody.constraints();
            const btVector3 linearFactor =
                AxisFactors(locks, RigidbodyConstraints::FreezePositionX,
                            RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
            const btVector3 angularFactor =
                AxisFactors(locks, RigidbodyConstraints::FreezeRotationX,
                            RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
            // Drag scales the velocity by 1 - drag * dt, held at zero so that strong drag stops a
            // body and does not reverse it. With dt 0.02, drag 0.5 keeps 0.99 of the speed, while
            // drag 60 would give -0.2 and is clamped to 0.
            btVector3 linear = ToBt(rigidbody.velocity()) * std::max(0.0f, 1.0f - rigidbody.drag() * dt);
            btVector3 angular =
                ToBt(rigidbody.angularVelocity()) * std::max(0.0f, 1.0f - rigidbody.angularDrag() * dt);
            // The factors go in before the forces, because applyCentralForce multiplies by the
            // linear factor: a body locked in y then gathers no gravity along y.
            body.setLinearFactor(linearFactor);
            body.setAngularFactor(angularFactor);
            body.setLinearVelocity(linear * linearFactor);
            body.setAngularVelocity(angular * angularFactor);
            // Bullet accumulates applied forces, so last step's total must go before gravity and
            // the pending force are added.
            body.clearForces();
            if (rigidbody.useGravity()) {
                // The solver multiplies force by inverse mass, so dividing by it here makes the
                // fall independent of mass. A mass of 2 under -9.81 receives -19.62.
                body.applyCentralForce(gravity / body.getInvMass());
            }
            body.applyCentralForce(ToBt(rigidbody.pendingForce()));
            rigidbody.ClearPendingForce();
            // Recomputes the world-space inverse inertia for the body's present orientation, which
            // the solver uses for angular response.
            body.updateInertiaTensor();
            // For a body that is not kinematic this is the starting pose, from which Integrate
            // restores locked coordinates. For a kinematic one it is the destination.
            record->placed = current;
            record->writeBack = true;
        }
        // Taken before the solver runs. For a dynamic body it includes drag and locks but not yet
        // this step's gravity, which is still held as a force.
        velocitiesBefore[id] = body.getLinearVelocity();
        // The index is the body's place in solverBodies, so it has to be taken before the push.
        body.setWorldArrayIndex(static_cast<int>(solverBodies.size()));
        solverBodies.push_back(&body);
    }
}

// Passes a box to the broadphase if it differs from the last one sent. The comparison is exact, so
// lastMin and lastMax must be the very values given last time, and callers keep them in the record
// between steps.
void PhysicsWorld::Impl::SetBounds(btBroadphaseProxy& proxy, const btVector3& min, const btVector3& max,
                                   btVector3& lastMin, btVector3& lastMax) {
    // A body that stands still leaves the broadphase alone, so that it can settle among the statics.
    if (min == lastMin && max == lastMax) {
        return;
    }
    lastMin = min;
    lastMax = max;
    broadphase.setAabb(&proxy, min, max, &dispatcher);
}

// Grows the boxes to cover the coming motion, so that the broadphase reports pairs the bodies
// could reach during the step and not just those touching at its start.
void PhysicsWorld::Impl::UpdateBounds(float dt) {
    for (auto& [id, record] : bodies) {
        if (!record->body) {
            continue;
        }
        btRigidBody& body = *record->body;
        const btTransform& pose = body.getWorldTransform();
        btVector3 displacement;
        if (record->kinematic) {
            displacement = record->placed.getOrigin() - pose.getOrigin();
        } else {
            // The force is still unapplied, so its effect on velocity is added by hand. A body at
            // rest under -9.81 with dt 0.02 gains -0.1962 of speed and sweeps about -0.0039.
            displacement = (body.getLinearVelocity() + body.getTotalForce() * body.getInvMass() * dt) * dt;
        }
        if (record->hasProxy) {
            btVector3 min, max;
            record->compound->getAabb(pose, min, max);
            // Allows for turning by the arc travelled at half the box's diagonal. At 2 radians per
            // second, dt 0.02 and a diagonal of 2, this adds 0.04 on all sides.
            const float turn = body.getAngularVelocity().length() * dt * 0.5f * (max - min).length();
            Sweep(min, max, displacement, BoundsSlack + turn);
            SetBounds(*body.getBroadphaseHandle(), min, max, record->boundsMin, record->boundsMax);
        }
        // Triggers are collision objects of their own, outside the compound, so they have to be
        // carried along with the body's pose and given their own boxes.
        for (ColliderRecord* trigger : record->triggers) {
            trigger->world = pose * trigger->localToBody;
            trigger->object->setWorldTransform(trigger->world);
            btVector3 min, max;
            trigger->shape.shape->getAabb(trigger->world, min, max);
            Sweep(min, max, displacement, BoundsSlack);
            SetBounds(*trigger->object->getBroadphaseHandle(), min, max, trigger->boundsMin,
                      trigger->boundsMax);
        }
    }
}

// Builds the contacts of sphere bodies from the broadphase pairs. Surfaces within reach during
// this step are gathered as candidates, filtered, and turned into manifolds that Solve picks up
// from the dispatcher. Contacts may have a positive distance, which lets the solver brake a fast
// sphere before it arrives.
void PhysicsWorld::Impl::MakeSphereContacts(float dt) {
    sphereContacts.clear();
    // What each sphere body may touch, in the pair cache's (deterministic) order.
    std::map<std::uint64_t, std::vector<const ProxyOwner*>> nearby;
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const ProxyOwner* a = OwnerOf(pairs[i].m_pProxy0);
        const ProxyOwner* b = OwnerOf(pairs[i].m_pProxy1);
        // Looks at the pair from both sides, because either proxy may be the sphere; two sphere
        // bodies are each entered under the other. Triggers are left out since they give no push.
        for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
            if (self->kind == ProxyKind::Body && self->body->sphere != nullptr &&
                other->kind != ProxyKind::Trigger) {
                nearby[self->body->id].push_back(other);
            }
        }
    }
    std::vector<detail::SphereCandidate> kept;
    for (auto& [id, others] : nearby) {
        BodyRecord& record = *FindBody(id);
        const ColliderRecord& sphere = *record.sphere;
        btRigidBody& body = *record.body;
        // The sphere may sit off the body's origin, so its centre goes through localToBody.
        const btVector3 centre = (body.getWorldTransform() * sphere.localToBody).getOrigin();
        const float radius = sphere.shape.radius;
        // The farthest the sphere can travel this step, including speed its forces are about to
        // add. At 10 units per second and dt 0.02 it is 0.2, so surfaces up to 0.204 away are
        // considered.
        const float ownReach =
            (body.getLinearVelocity() + body.getTotalForce() * body.getInvMass() * dt).length() * dt;
        detail::SphereStepContacts step;
        step.sphere = &record;
        for (const ProxyOwner* other : others) {
            if (other->kind == ProxyKind::StaticCollider) {
                if (LayersMeet(sphere.layer, other->collider->layer)) {
                    detail::CollectSphereCandidates(centre, radius, ownReach + SpeculativeSlack,
                                                    *other->collider, other->collider->world,
                                                    step.candidates);
                }
                continue;
            }
            // What remains here is a body: triggers were left out when the list was built and
            // static colliders were handled above.
            const btRigidBody& otherBody = *other->body->body;
            const btTransform& otherPose = otherBody.getWorldTransform();
            // Bounds how far the other body's surface can move near this sphere. Turning counts at
            // the distance from that body's origin to the sphere's far side: speed 1, spin 2,
            // distance 1.5 and radius 0.5 give (1 + 2 * 2) * 0.02 = 0.1.
            const float otherReach = (otherBody.getLinearVelocity().length() +
                                      otherBody.getAngularVelocity().length() *
                                          ((centre - otherPose.getOrigin()).length() + radius)) *
                                     dt;
            for (const ColliderRecord* child : other->body->solids) {
                if (LayersMeet(sphere.layer, child->layer)) {
                    detail::CollectSphereCandidates(centre, radius, ownReach + otherReach + SpeculativeSlack,
                                                    *child, otherPose * child->localToBody, step.candidates);
                }
            }
        }
        // The filter works on a copy, so the step's record in sphereContacts keeps the unfiltered
        // candidates.
        std::vector<detail::SphereCandidate> candidates = step.candidates;
        detail::FilterSphereCandidates(candidates, kept);
        const PhysicsMaterial& own = sphere.collider->material();
        for (const detail::SphereCandidate& c : kept) {
            const btCollisionObject* otherObject = ObjectOf(*c.other);
            // One manifold per contact, with the sphere's body first. Solve relies on that order
            // to recognise these manifolds.
            btPersistentManifold* manifold = dispatcher.getNewManifold(&body, otherObject);
            // The normal points from the other surface towards the sphere, as Bullet expects of a
            // normal on B. A surface point at y 0 with an upward normal and distance 0.1 puts the
            // sphere's point at y 0.1; a negative distance means overlap.
            const btVector3 onSphere = c.point + c.normal * c.distance;
            btManifoldPoint point(body.getWorldTransform().invXform(onSphere),
                                  otherObject->getWorldTransform().invXform(c.point), c.normal, c.distance);
            point.m_positionWorldOnA = onSphere;
            point.m_positionWorldOnB = c.point;
            CombineMaterials(point, own, c.other->collider->material());
            // The flag marks the point as predictive, which lets it lie farther away than Bullet's
            // usual contact distance.
            manifold->addManifoldPoint(point, true);
            sphereManifolds.push_back(manifold);
        }
        sphereContacts.push_back(std::move(step));
    }
}

// Collects the manifolds and hinges that need solving and runs Bullet's solver over them once. It
// changes the bodies' velocities; poses move later, in Integrate.
void PhysicsWorld::Impl::Solve(float dt) {
    std::vector<btPersistentManifold*> manifolds;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // Empty manifolds are dropped, as are pairs where Bullet wants no response, such as two
        // bodies that are both static or kinematic.
        if (m->getNumContacts() == 0 || !dispatcher.needsResponse(m->getBody0(), m->getBody1())) {
            continue;
        }
        // Bullet's own pairs take the colliders' materials by our combine rules too (ours have them).
        const auto* first = static_cast<const ProxyOwner*>(m->getBody0()->getUserPointer());
        const bool ours = first != nullptr && first->body != nullptr && first->body->sphere != nullptr;
        // Bullet keeps manifolds between steps, so materials are combined again here and a changed
        // friction takes hold on contacts that already exist. Points without a collider record on
        // both sides keep Bullet's values.
        for (int j = 0; !ours && j < m->getNumContacts(); ++j) {
            btManifoldPoint& point = m->getContactPoint(j);
            const ColliderRecord* a = ColliderOf(m->getBody0(), point.m_index0);
            const ColliderRecord* b = ColliderOf(m->getBody1(), point.m_index1);
            if (a != nullptr && b != nullptr) {
                CombineMaterials(point, a->collider->material(), b->collider->material());
            }
        }
        manifolds.push_back(m);
    }
    std::vector<btTypedConstraint*> constraints;
    for (auto& [id, record] : joints) {
        if (!record->hinge) {
            continue;
        }
        btHingeConstraint& hinge = *record->hinge;
        const HingeJoint& joint = *record->joint;
        // Bullet's hinge angle and motor speed follow the right-hand turn about the axis, as ours do.
        if (joint.useLimits()) {
            // Limits and motor are set anew each step, so changes to the joint act without
            // rebuilding the hinge. The final zero, Bullet's relaxation factor, makes the hinge
            // stop at a limit without bouncing.
            hinge.setLimit(joint.limits().min * DegreesToRadians, joint.limits().max * DegreesToRadians, 1.0f,
                           0.3f, 0.0f);
        } else {
            // A lower limit above the upper one is Bullet's way of saying that the hinge turns
            // freely.
            hinge.setLimit(1.0f, -1.0f);
        }
        const JointMotor motor = joint.motor();
        // Bullet takes the largest impulse per step, not a force, hence the multiplication by dt:
        // a force of 50 at dt 0.02 allows an impulse of 1. A negative force counts as zero.
        hinge.enableAngularMotor(joint.useMotor(), motor.targetVelocity * DegreesToRadians,
                                 std::max(0.0f, motor.force) * dt);
        constraints.push_back(&hinge);
    }
    std::vector<btCollisionObject*> objects(solverBodies.begin(), solverBodies.end());
    solverInfo.m_timeStep = dt;
    solver.solveGroup(objects.data(), static_cast<int>(objects.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), constraints.data(),
                      static_cast<int>(constraints.size()), solverInfo, nullptr, &dispatcher);
}

// Moves the bodies by their solved velocities. Kinematic bodies are set exactly on their target,
// so rounding in the swept velocity cannot make them drift from it.
void PhysicsWorld::Impl::Integrate(float dt) {
    for (auto& [id, record] : bodies) {
        if (!record->body) {
            continue;
        }
        btRigidBody& body = *record->body;
        if (record->kinematic) {
            body.setWorldTransform(record->placed);
            body.setInterpolationWorldTransform(record->placed);
            continue;
        }
        const Rigidbody& rigidbody = *record->rigidbody;
        btVector3 angular = body.getAngularVelocity() * body.getAngularFactor();
        const float spin = angular.length();
        // Caps the spin while keeping its axis. A spin of 10 with a maximum of 7 is scaled by 0.7.
        if (spin > rigidbody.maxAngularVelocity()) {
            angular *= rigidbody.maxAngularVelocity() / spin;
        }
        body.setAngularVelocity(angular);
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        btTransform next;
        // Predicts from the velocities stored in the body, so the capped and locked values must be
        // set first.
        body.predictIntegratedTransform(dt, next);
        // Locked coordinates stay exactly where they were.
        const btVector3& factor = body.getLinearFactor();
        btVector3 origin = next.getOrigin();
        for (int axis = 0; axis < 3; ++axis) {
            if (factor[axis] == 0.0f) {
                origin[axis] = record->placed.getOrigin()[axis];
            }
        }
        next.setOrigin(origin);
        // The old basis is kept when all three rotation axes are locked, which avoids rounding
        // from renewed normalisation. With one or two locked, the factor on the angular velocity
        // alone limits the turn.
        if (body.getAngularFactor().isZero()) {
            next.setBasis(record->placed.getBasis());
        }
        body.proceedToTransform(next);
    }
}

void PhysicsWorld::Impl::WriteBack() {
    // Setting the object's pose below reports moves back to this physics world. While the flag is
    // up, ColliderMoved and BodyMoved ignore them, so the step's own results are not queued as
    // outside changes.
    writingBack = true;
    for (auto& [id, record] : bodies) {
        if (!record->body) {
            continue;
        }
        btRigidBody& body = *record->body;
        Rigidbody& rigidbody = *record->rigidbody;
        rigidbody.StoreVelocities(FromBt(body.getLinearVelocity()), FromBt(body.getAngularVelocity()));
        if (record->writeBack) {
            const btTransform& pose = body.getWorldTransform();
            SceneObject& object = rigidbody.object();
            // Read before the new pose is set, as the starting point for DrawPose's blend.
            const Vec3 previousPosition = object.position();
            const Quat previousRotation = object.rotation();
            object.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            if (rigidbody.interpolation() == RigidbodyInterpolation::Interpolate) {
                // The end pose is read back from the object and not taken from Bullet, because
                // DrawPose later compares it with the object's pose by exact identity to detect a
                // teleport.
                interpolated[&object] = {previousPosition, previousRotation, object.position(),
                                         object.rotation()};
            }
        }
        // UpdateBounds placed the triggers at the start-of-step pose; this brings them to where
        // the body ended up.
        for (ColliderRecord* trigger : record->triggers) {
            trigger->world = body.getWorldTransform() * trigger->localToBody;
            trigger->object->setWorldTransform(trigger->world);
        }
    }
    writingBack = false;
}

float PhysicsWorld::JointAngle(const HingeJoint& joint) const {
    auto it = impl_->joints.find(*joint.physicsId_);
    if (it == impl_->joints.end() || !it->second->hinge) {
        return 0.0f;
    }
    btHingeConstraint& hinge = *it->second->hinge;
    return hinge.getHingeAngle() / DegreesToRadians;
}

float PhysicsWorld::JointVelocity(const HingeJoint& joint) const {
    auto it = impl_->joints.find(*joint.physicsId_);
    if (it == impl_->joints.end() || !it->second->hinge) {
        return 0.0f;
    }
    const btRigidBody& body = it->second->hinge->getRigidBodyA();
    // A Bullet hinge turns about the z axis of its frame, which is column 2 of the basis; the
    // body's rotation brings it into world space. A spin of 2 radians per second along it reads as
    // about 114.6 degrees per second.
    const btVector3 axis =
        body.getWorldTransform().getBasis() * it->second->hinge->getAFrame().getBasis().getColumn(2);
    return body.getAngularVelocity().dot(axis) / DegreesToRadians;
}

} // namespace tw
