// Contact events after a step: which solid pairs came to touch, which trigger pairs overlap, and
// their delivery to the components of both objects.

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ConvexCorners.h"
#include "engine/physics/detail/PhysicsImpl.h"
#include "engine/physics/detail/ProxyLookup.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <cmath>

namespace tw {

using detail::BodyRecord;
using detail::ColliderOf;
using detail::ColliderRecord;
using detail::ContactEvent;
using detail::FromBt;
using detail::ObjectOf;
using detail::OwnerOf;
using detail::ProxyKind;
using detail::ProxyOwner;

namespace {

// Surfaces closer than this at the end of a step touch (collision-enter); farther ones were only
// speculative contacts.
constexpr float TouchTolerance = 1e-3f;

// Bounds farther apart than this show two shapes apart, also to a pair algorithm's rounding.
constexpr float BoundsSlack = 1e-3f;

// Whether the two shapes' bounds (which hold their margins) lie apart: then they cannot overlap,
// and the pair algorithm, which would find just that, need not run.
bool BoundsApart(const ColliderRecord& a, const btTransform& aWorld, const ColliderRecord& b,
                 const btTransform& bWorld) {
    btVector3 aMin, aMax, bMin, bMax;
    a.shape.shape->getAabb(aWorld, aMin, aMax);
    b.shape.shape->getAabb(bWorld, bMin, bMax);
    const btVector3 slack(BoundsSlack, BoundsSlack, BoundsSlack);
    return !TestAabbAgainstAabb2(aMin - slack, aMax + slack, bMin - slack, bMax + slack);
}

// Whether no triangle of a mesh comes near a trigger box: none that the mesh's tree reports within
// the box's bounds in the mesh's frame, a little grown, meets those bounds. The pair algorithm,
// which tests only triangles that meet the box's bounds, would meet none then.
bool NoTriangleNear(const ColliderRecord& trigger, const ColliderRecord& mesh, const btTransform& meshWorld) {
    struct Near final : public btTriangleCallback {
        btVector3 min, max;
        bool found = false;
        void processTriangle(btVector3* triangle, int /*part*/, int /*index*/) override {
            found = found || TestTriangleAgainstAabb2(triangle, min, max);
        }
    };
    Near near;
    trigger.shape.shape->getAabb(meshWorld.inverse() * trigger.world, near.min, near.max);
    const btVector3 slack(BoundsSlack, BoundsSlack, BoundsSlack);
    near.min -= slack;
    near.max += slack;
    if (!std::isfinite(near.min.x() + near.min.y() + near.min.z() + near.max.x() + near.max.y() +
                       near.max.z())) {
        return false;
    }
    static_cast<const btConcaveShape&>(*mesh.shape.shape).processAllTriangles(&near, near.min, near.max);
    return !near.found;
}

// Where a box, hull or sphere lies against a trigger box: with a corner inside the box's core, or
// a corner of the box's core inside the shape, they overlap, and with every corner farther than
// both margins beyond one face of either they do not; a sphere by its centre's distance from the
// core; a mesh apart where no triangle comes near. A camera zone about a turning drum needs no GJK
// and EPA on each of its parts then.
detail::AgainstBox AgainstTriggerBox(const ColliderRecord& trigger, const ColliderRecord& other,
                                     const btTransform& otherWorld) {
    if (trigger.shape.kind != detail::BuiltShape::Kind::Box) {
        return detail::AgainstBox::Unknown;
    }
    if (other.shape.kind == detail::BuiltShape::Kind::Mesh) {
        return NoTriangleNear(trigger, other, otherWorld) ? detail::AgainstBox::Apart
                                                          : detail::AgainstBox::Unknown;
    }
    const auto& box = static_cast<const btBoxShape&>(*trigger.shape.shape);
    const btTransform toBox = trigger.world.inverse() * otherWorld;
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    if (other.shape.kind == detail::BuiltShape::Kind::Sphere) {
        const auto& sphere = static_cast<const btSphereShape&>(*other.shape.shape);
        return detail::PlaceSphereAgainstBox(toBox.getOrigin(), sphere.getRadius(), core, box.getMargin(),
                                             BoundsSlack);
    }
    const btScalar margin = other.shape.shape->getMargin();
    const detail::AgainstBox place = detail::PlaceAgainstBox(
        *other.shape.shape, toBox, core, box.getHalfExtentsWithMargin() + btVector3(margin, margin, margin),
        BoundsSlack);
    if (place != detail::AgainstBox::Unknown) {
        return place;
    }
    return detail::PlaceBoxAgainstFaces(*other.shape.shape, toBox, core, box.getMargin(), BoundsSlack);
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

} // namespace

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
        if (BoundsApart(trigger, trigger.world, other, otherWorld)) {
            return;
        }
        const detail::AgainstBox place = AgainstTriggerBox(trigger, other, otherWorld);
        if (place == detail::AgainstBox::Overlapping) {
            now.insert(key);
        }
        if (place != detail::AgainstBox::Unknown) {
            return;
        }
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
        listeners.reserve(object.components().size());
        for (const auto& component : object.components()) {
            listeners.emplace_back(component.get());
        }
        for (const Ref<Component>& listener : listeners) {
            Component* c = listener.get();
            if (c != nullptr && !c->destroyPending() && c->isActiveAndEnabled()) {
                world.StartIfPending(*c);
            }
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
    // Events that the callbacks cause wait for the next delivery; the list keeps its room.
    std::vector<ContactEvent> pending;
    pending.swap(events);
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
    pending.clear();
    if (events.empty()) {
        events.swap(pending);
    }
}

} // namespace tw
