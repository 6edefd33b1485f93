// One physics step: forces and sweeps, contacts, the solver, integration, write-back and events.

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsImpl.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::ContactEvent;
using detail::FromBt;
using detail::ProxyKind;
using detail::ProxyOwner;
using detail::ToBt;

namespace {

// Sphere contacts are made this far beyond what the bodies' speeds can close within a step.
constexpr float SpeculativeSlack = 0.004f;
// Bodies' bounds grow by this much beyond their sweep.
constexpr float BoundsSlack = 0.01f;
// Surfaces closer than this at the end of a step touch (collision-enter); farther ones were only
// speculative contacts.
constexpr float TouchTolerance = 1e-3f;
constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

const ProxyOwner* OwnerOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const ProxyOwner*>(object->getUserPointer());
}

btVector3 AxisFactors(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return {HasAny(set, x) ? 0.0f : 1.0f, HasAny(set, y) ? 0.0f : 1.0f, HasAny(set, z) ? 0.0f : 1.0f};
}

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

// Records whether a pair algorithm finds the two shapes overlapping.
class OverlapResult final : public btManifoldResult {
public:
    OverlapResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
        : btManifoldResult(a, b) {}
    void addContactPoint(const btVector3& /*normal*/, const btVector3& /*point*/, btScalar depth) override {
        if (depth < 0) {
            hit = true;
        }
    }
    bool hit = false;
};

const btCollisionObject* ObjectOf(const ColliderRecord& record) {
    if (record.object) {
        return record.object.get();
    }
    return record.body != nullptr ? record.body->body.get() : nullptr;
}

// The collider of a Bullet contact: a static collider itself, or the child of a compound (Bullet
// numbers the children in the contact's index; a mesh child numbers its triangles there instead).
const ColliderRecord* ColliderOf(const btCollisionObject* object, int index) {
    const auto* owner = static_cast<const ProxyOwner*>(object->getUserPointer());
    if (owner == nullptr) {
        return nullptr;
    }
    if (owner->kind != ProxyKind::Body) {
        return owner->collider;
    }
    const auto& solids = owner->body->solids;
    if (solids.empty()) {
        return nullptr;
    }
    return index >= 0 && index < static_cast<int>(solids.size()) ? solids[index] : solids[0];
}

void CombineMaterials(btManifoldPoint& point, const PhysicsMaterial& a, const PhysicsMaterial& b) {
    point.m_combinedFriction =
        PhysicsMaterial::Combine(a.friction, a.frictionCombine, b.friction, b.frictionCombine);
    point.m_combinedRestitution =
        PhysicsMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    point.m_combinedRollingFriction = 0.0f;
    point.m_combinedSpinningFriction = 0.0f;
}

} // namespace

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0.0f)) {
        return;
    }
    Impl& s = *impl_;
    s.ApplyPending(seconds);
    s.PrepareBodies(seconds);
    s.UpdateBounds(seconds);
    s.broadphase.calculateOverlappingPairs(&s.dispatcher);
    s.dispatchInfo.m_timeStep = seconds;
    ++s.dispatchInfo.m_stepCount;
    s.dispatcher.dispatchAllCollisionPairs(s.broadphase.getOverlappingPairCache(), s.dispatchInfo,
                                           &s.dispatcher);
    s.MakeSphereContacts(seconds);
    s.Solve(seconds);
    s.Integrate(seconds);
    s.FindTouches(seconds);
    for (btPersistentManifold* m : s.sphereManifolds) {
        s.dispatcher.releaseManifold(m);
    }
    s.sphereManifolds.clear();
    s.WriteBack();
    s.FindOverlaps();
    s.Deliver();
}

void PhysicsWorld::Impl::PrepareBodies(float dt) {
    solverBodies.clear();
    velocitiesBefore.clear();
    for (auto& [id, record] : bodies) {
        if (!record->body) {
            continue;
        }
        btRigidBody& body = *record->body;
        Rigidbody& rigidbody = *record->rigidbody;
        const btTransform current = body.getWorldTransform();
        if (record->kinematic) {
            // Sweep from where the physics left it to where it is asked to be.
            const SceneObject& object = rigidbody.object();
            const Vec3 position = rigidbody.movePositionTarget().value_or(object.position());
            const Quat rotation = rigidbody.moveRotationTarget().value_or(object.rotation());
            const btTransform target(ToBt(Quat::Normalize(rotation)), ToBt(position));
            btVector3 linear, angular;
            btTransformUtil::calculateVelocity(current, target, dt, linear, angular);
            body.setLinearVelocity(linear);
            body.setAngularVelocity(angular);
            record->placed = target;
            record->writeBack =
                rigidbody.movePositionTarget().has_value() || rigidbody.moveRotationTarget().has_value();
            rigidbody.ClearMoveTargets();
        } else {
            const RigidbodyConstraints locks = rigidbody.constraints();
            const btVector3 linearFactor =
                AxisFactors(locks, RigidbodyConstraints::FreezePositionX,
                            RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
            const btVector3 angularFactor =
                AxisFactors(locks, RigidbodyConstraints::FreezeRotationX,
                            RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
            btVector3 linear = ToBt(rigidbody.velocity()) * std::max(0.0f, 1.0f - rigidbody.drag() * dt);
            btVector3 angular =
                ToBt(rigidbody.angularVelocity()) * std::max(0.0f, 1.0f - rigidbody.angularDrag() * dt);
            body.setLinearFactor(linearFactor);
            body.setAngularFactor(angularFactor);
            body.setLinearVelocity(linear * linearFactor);
            body.setAngularVelocity(angular * angularFactor);
            body.clearForces();
            if (rigidbody.useGravity()) {
                body.applyCentralForce(gravity / body.getInvMass());
            }
            body.applyCentralForce(ToBt(rigidbody.pendingForce()));
            rigidbody.ClearPendingForce();
            body.updateInertiaTensor();
            record->placed = current;
            record->writeBack = true;
        }
        velocitiesBefore[id] = body.getLinearVelocity();
        body.setWorldArrayIndex(static_cast<int>(solverBodies.size()));
        solverBodies.push_back(&body);
    }
}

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
            displacement = (body.getLinearVelocity() + body.getTotalForce() * body.getInvMass() * dt) * dt;
        }
        if (record->hasProxy) {
            btVector3 min, max;
            record->compound->getAabb(pose, min, max);
            const float turn = body.getAngularVelocity().length() * dt * 0.5f * (max - min).length();
            Sweep(min, max, displacement, BoundsSlack + turn);
            SetBounds(*body.getBroadphaseHandle(), min, max, record->boundsMin, record->boundsMax);
        }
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

void PhysicsWorld::Impl::MakeSphereContacts(float dt) {
    sphereContacts.clear();
    // What each sphere body may touch, in the pair cache's (deterministic) order.
    std::map<std::uint64_t, std::vector<const ProxyOwner*>> nearby;
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const ProxyOwner* a = OwnerOf(pairs[i].m_pProxy0);
        const ProxyOwner* b = OwnerOf(pairs[i].m_pProxy1);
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
        const btVector3 centre = (body.getWorldTransform() * sphere.localToBody).getOrigin();
        const float radius = sphere.shape.radius;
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
            const btRigidBody& otherBody = *other->body->body;
            const btTransform& otherPose = otherBody.getWorldTransform();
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
        std::vector<detail::SphereCandidate> candidates = step.candidates;
        detail::FilterSphereCandidates(candidates, kept);
        const PhysicsMaterial& own = sphere.collider->material();
        for (const detail::SphereCandidate& c : kept) {
            const btCollisionObject* otherObject = ObjectOf(*c.other);
            btPersistentManifold* manifold = dispatcher.getNewManifold(&body, otherObject);
            const btVector3 onSphere = c.point + c.normal * c.distance;
            btManifoldPoint point(body.getWorldTransform().invXform(onSphere),
                                  otherObject->getWorldTransform().invXform(c.point), c.normal, c.distance);
            point.m_positionWorldOnA = onSphere;
            point.m_positionWorldOnB = c.point;
            CombineMaterials(point, own, c.other->collider->material());
            manifold->addManifoldPoint(point, true);
            sphereManifolds.push_back(manifold);
        }
        sphereContacts.push_back(std::move(step));
    }
}

void PhysicsWorld::Impl::Solve(float dt) {
    std::vector<btPersistentManifold*> manifolds;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0 || !dispatcher.needsResponse(m->getBody0(), m->getBody1())) {
            continue;
        }
        // Bullet's own pairs take the colliders' materials by our combine rules too (ours have them).
        const auto* first = static_cast<const ProxyOwner*>(m->getBody0()->getUserPointer());
        const bool ours = first != nullptr && first->body != nullptr && first->body->sphere != nullptr;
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
            hinge.setLimit(joint.limits().min * DegreesToRadians, joint.limits().max * DegreesToRadians, 1.0f,
                           0.3f, 0.0f);
        } else {
            hinge.setLimit(1.0f, -1.0f);
        }
        const JointMotor motor = joint.motor();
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
        if (spin > rigidbody.maxAngularVelocity()) {
            angular *= rigidbody.maxAngularVelocity() / spin;
        }
        body.setAngularVelocity(angular);
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        btTransform next;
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
        if (body.getAngularFactor().isZero()) {
            next.setBasis(record->placed.getBasis());
        }
        body.proceedToTransform(next);
    }
}

void PhysicsWorld::Impl::WriteBack() {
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
            rigidbody.object().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        }
        for (ColliderRecord* trigger : record->triggers) {
            trigger->world = body.getWorldTransform() * trigger->localToBody;
            trigger->object->setWorldTransform(trigger->world);
        }
    }
    writingBack = false;
}

void PhysicsWorld::Impl::FindTouches(float dt) {
    struct Touch {
        std::vector<ContactPoint> contacts;  // as the lower id's collider sees them
        btVector3 relativeVelocity{0, 0, 0}; // lower minus higher
    };
    std::map<detail::IdPair, Touch> now;
    auto velocityBefore = [&](const BodyRecord* body) {
        if (body == nullptr) {
            return btVector3(0, 0, 0);
        }
        auto it = velocitiesBefore.find(body->id);
        return it != velocitiesBefore.end() ? it->second : btVector3(0, 0, 0);
    };
    auto pointVelocity = [](const BodyRecord* body, const btVector3& point) {
        if (body == nullptr || !body->body) {
            return btVector3(0, 0, 0);
        }
        return body->body->getVelocityInLocalPoint(point - body->body->getWorldTransform().getOrigin());
    };
    // Adds a contact seen from collider a (normal from b towards a).
    auto add = [&](const ColliderRecord& a, const ColliderRecord& b, const btVector3& point,
                   const btVector3& normal, float separation) {
        const detail::IdPair key = detail::MakePair(a.id, b.id);
        Touch& touch = now[key];
        const bool aFirst = key.first == a.id;
        touch.contacts.push_back({FromBt(point), FromBt(aFirst ? normal : -normal), separation});
        const btVector3 relative = velocityBefore(a.body) - velocityBefore(b.body);
        touch.relativeVelocity = aFirst ? relative : -relative;
    };
    for (const detail::SphereStepContacts& step : sphereContacts) {
        const ColliderRecord& sphere = *step.sphere->sphere;
        for (const detail::SphereCandidate& c : step.candidates) {
            const btVector3 onSphere = c.point + c.normal * c.distance;
            const btVector3 closing =
                pointVelocity(step.sphere, onSphere) - pointVelocity(c.other->body, c.point);
            if (c.distance + dt * closing.dot(c.normal) <= TouchTolerance) {
                add(sphere, *c.other, c.point, c.normal, c.distance);
            }
        }
    }
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (std::find(sphereManifolds.begin(), sphereManifolds.end(), m) != sphereManifolds.end() ||
            !dispatcher.needsResponse(m->getBody0(), m->getBody1())) {
            continue;
        }
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > TouchTolerance) {
                continue;
            }
            const ColliderRecord* a = ColliderOf(m->getBody0(), p.m_index0);
            const ColliderRecord* b = ColliderOf(m->getBody1(), p.m_index1);
            if (a != nullptr && b != nullptr) {
                add(*a, *b, p.getPositionWorldOnB(), p.m_normalWorldOnB, p.getDistance());
            }
        }
    }
    for (auto& [key, touch] : now) {
        if (touching.contains(key)) {
            continue;
        }
        ColliderRecord* first = FindCollider(key.first);
        ColliderRecord* second = FindCollider(key.second);
        auto collision = [&](const ColliderRecord& other, bool flip) {
            Collision result;
            result.collider = Ref<Collider>(other.collider);
            if (other.body != nullptr) {
                result.rigidbody = Ref<Rigidbody>(other.body->rigidbody);
            }
            for (const ContactPoint& c : touch.contacts) {
                result.contacts.push_back({c.point, flip ? -c.normal : c.normal, c.separation});
            }
            result.relativeVelocity = FromBt(flip ? -touch.relativeVelocity : touch.relativeVelocity);
            return result;
        };
        events.push_back({ContactEvent::Kind::CollisionEnter, Ref<Collider>(first->collider),
                          Ref<Collider>(second->collider), collision(*second, false)});
        events.push_back({ContactEvent::Kind::CollisionEnter, Ref<Collider>(second->collider),
                          Ref<Collider>(first->collider), collision(*first, true)});
    }
    touching.clear();
    for (auto& [key, touch] : now) {
        touching.insert(key);
    }
}

void PhysicsWorld::Impl::FindOverlaps() {
    std::set<detail::IdPair> now;
    auto test = [&](const ColliderRecord& trigger, const ColliderRecord& other) {
        if (trigger.body == nullptr && other.body == nullptr) {
            return; // a trigger needs a body on one side
        }
        if ((trigger.body != nullptr && trigger.body == other.body) ||
            !LayersMeet(trigger.layer, other.layer)) {
            return;
        }
        const detail::IdPair key = detail::MakePair(trigger.id, other.id);
        if (now.contains(key)) {
            return;
        }
        const btTransform otherWorld = ColliderWorld(other);
        btCollisionObjectWrapper a(nullptr, trigger.shape.shape.get(), trigger.object.get(), trigger.world,
                                   -1, -1);
        btCollisionObjectWrapper b(nullptr, other.shape.shape.get(), ObjectOf(other), otherWorld, -1, -1);
        btCollisionAlgorithm* algorithm =
            dispatcher.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
        if (algorithm == nullptr) {
            return;
        }
        OverlapResult result(&a, &b);
        algorithm->processCollision(&a, &b, dispatchInfo, &result);
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
        if (result.hit) {
            now.insert(key);
        }
    };
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const ProxyOwner* a = OwnerOf(pairs[i].m_pProxy0);
        const ProxyOwner* b = OwnerOf(pairs[i].m_pProxy1);
        if (b->kind == ProxyKind::Trigger && a->kind != ProxyKind::Trigger) {
            std::swap(a, b);
        }
        if (a->kind != ProxyKind::Trigger) {
            continue;
        }
        if (b->kind == ProxyKind::Body) {
            for (const ColliderRecord* solid : b->body->solids) {
                test(*a->collider, *solid);
            }
        } else {
            test(*a->collider, *b->collider);
        }
    }
    auto push = [&](ContactEvent::Kind kind, const detail::IdPair& key) {
        ColliderRecord* first = FindCollider(key.first);
        ColliderRecord* second = FindCollider(key.second);
        if (first == nullptr || second == nullptr) {
            return;
        }
        events.push_back({kind, Ref<Collider>(first->collider), Ref<Collider>(second->collider), {}});
        events.push_back({kind, Ref<Collider>(second->collider), Ref<Collider>(first->collider), {}});
    };
    for (const detail::IdPair& key : overlaps) {
        if (!now.contains(key)) {
            push(ContactEvent::Kind::TriggerExit, key);
        }
    }
    for (const detail::IdPair& key : now) {
        if (!overlaps.contains(key)) {
            push(ContactEvent::Kind::TriggerEnter, key);
        }
    }
    for (const detail::IdPair& key : now) {
        push(ContactEvent::Kind::TriggerStay, key);
    }
    overlaps = std::move(now);
}

void PhysicsWorld::Impl::Notify(const Collider& self, const std::function<void(Component&)>& fn,
                                const char* what) {
    auto deliver = [&](const SceneObject& object) {
        std::vector<Ref<Component>> listeners;
        for (const auto& component : object.components()) {
            listeners.emplace_back(component.get());
        }
        for (const Ref<Component>& listener : listeners) {
            Component* c = listener.get();
            if (c != nullptr && !c->destroyPending() && c->isActiveAndEnabled()) {
                world.Call(
                    *c, [&fn, c] { fn(*c); }, what);
            }
        }
    };
    const SceneObject& own = self.object();
    deliver(own);
    const ColliderRecord* record = FindCollider(*self.physicsId_);
    if (record != nullptr && record->body != nullptr && &record->body->rigidbody->object() != &own) {
        deliver(record->body->rigidbody->object());
    }
}

void PhysicsWorld::Impl::Deliver() {
    std::vector<ContactEvent> pending = std::exchange(events, {});
    for (ContactEvent& event : pending) {
        Collider* self = event.self.get();
        Collider* other = event.other.get();
        if (self == nullptr || other == nullptr) {
            continue;
        }
        switch (event.kind) {
        case ContactEvent::Kind::TriggerEnter:
            Notify(
                *self, [other](Component& c) { c.OnTriggerEnter(*other); }, "OnTriggerEnter");
            break;
        case ContactEvent::Kind::TriggerStay:
            Notify(
                *self, [other](Component& c) { c.OnTriggerStay(*other); }, "OnTriggerStay");
            break;
        case ContactEvent::Kind::TriggerExit:
            Notify(
                *self, [other](Component& c) { c.OnTriggerExit(*other); }, "OnTriggerExit");
            break;
        case ContactEvent::Kind::CollisionEnter: {
            const Collision& collision = event.collision;
            Notify(
                *self, [&collision](Component& c) { c.OnCollisionEnter(collision); }, "OnCollisionEnter");
            break;
        }
        }
    }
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
    const btVector3 axis =
        body.getWorldTransform().getBasis() * it->second->hinge->getAFrame().getBasis().getColumn(2);
    return body.getAngularVelocity().dot(axis) / DegreesToRadians;
}

} // namespace tw
