// The physics world's records: making, changing and dropping the Bullet objects of colliders,
// bodies and hinges, and applying the changes that components reported since the last step.

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ConvexMeshAlgorithm.h"
#include "engine/physics/detail/PhysicsImpl.h"
#include "engine/physics/detail/ProxyLookup.h"
#include "engine/physics/detail/ShapeBuilder.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tw {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::JointRecord;
using detail::OwnerOf;
using detail::ProxyKind;
using detail::ProxyOwner;
using detail::ToBt;

namespace {

// Parts of compound shapes meet only when their own objects' layers do.
bool ChildLayersMeet(const btCollisionShape* a, const btCollisionShape* b) {
    // Resolve stores the record in the shape's user pointer. A body's compound has none, so a pair
    // that includes the compound itself passes here and is judged when its parts are reached.
    const auto* ra = static_cast<const ColliderRecord*>(a->getUserPointer());
    const auto* rb = static_cast<const ColliderRecord*>(b->getUserPointer());
    if (ra == nullptr || rb == nullptr) {
        return true;
    }
    return LayersMeet(ra->layer, rb->layer);
}

// Leaves sphere bodies and triggers to our own contacts and overlap tests.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = OwnerOf(pair.m_pProxy0);
    const auto* b = OwnerOf(pair.m_pProxy1);
    if (a == nullptr || b == nullptr || a->kind == ProxyKind::Trigger || b->kind == ProxyKind::Trigger) {
        return;
    }
    // A static collider's owner has no body, hence the null tests. The sphere pointer is set by
    // RebuildBody for a dynamic body whose one solid is a sphere; a kinematic sphere stays with
    // Bullet.
    if ((a->body != nullptr && a->body->sphere != nullptr) ||
        (b->body != nullptr && b->body->sphere != nullptr)) {
        return;
    }
    // Kinematic bodies push only what is simulated: nothing to solve against statics or each other.
    auto moves = [](const ProxyOwner* o) {
        return o->kind == ProxyKind::Body && !o->body->kinematic;
    };
    if (!moves(a) && !moves(b)) {
        return;
    }
    static_cast<PhysicsWorld::Impl::Dispatcher&>(dispatcher).owner().UpdatePairContacts(pair, info);
}

int ContactCount(btCollisionAlgorithm& algorithm, btManifoldArray& manifolds) {
    // Bullet appends to the array, so it is emptied first. A compound pair can own several
    // manifolds, and their points are added up.
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    int count = 0;
    for (int i = 0; i < manifolds.size(); ++i) {
        count += manifolds[i]->getNumContacts();
    }
    return count;
}

// Bit for bit, all four lanes: a pose written back unchanged is unchanged, and -0 is not +0.
bool SameBits(const btVector3& a, const btVector3& b) {
    for (int i = 0; i < 4; ++i) {
        if (std::bit_cast<std::uint32_t>(a.m_floats[i]) != std::bit_cast<std::uint32_t>(b.m_floats[i])) {
            return false;
        }
    }
    return true;
}

bool SameBits(const btTransform& a, const btTransform& b) {
    static_assert(sizeof(btTransform) == 4 * sizeof(btVector3), "three basis rows and the origin");
    return SameBits(a.getBasis()[0], b.getBasis()[0]) && SameBits(a.getBasis()[1], b.getBasis()[1]) &&
           SameBits(a.getBasis()[2], b.getBasis()[2]) && SameBits(a.getOrigin(), b.getOrigin());
}

// How far a hull's contact point may lie outside the hull's faces: Bullet puts the points of a
// penetrating contact up to twice the margin out, and a little rounding.
constexpr btScalar HullWitnessSlack = 2.0f * detail::ConvexMargin + 2e-4f;

// Whether a contact point, given in its collision object's frame, lies off the hull collider it
// belongs to. A body's solid colliders are children of its compound; a static collider's frame is
// its object's.
bool OffTheHull(const ColliderRecord& hull, const btVector3& pointInObject) {
    // A body's contact points arrive in the body's frame, while the hull's faces are in the
    // collider's own, so the point is brought back through localToBody. Lying beyond a single face
    // by more than the slack is enough to be off; a hull with no faces recorded rejects nothing.
    const btVector3 p = hull.body != nullptr ? hull.localToBody.invXform(pointInObject) : pointInObject;
    // A face's triangles share its plane and their first corner, so its first one stands for all.
    return std::any_of(
        hull.shape.hullFaces.begin(), hull.shape.hullFaces.end(),
        [&](const detail::HullFace& face) { return face.normal.dot(p - face.point) > HullWitnessSlack; });
}

bool IsKind(const ColliderRecord* record, detail::BuiltShape::Kind kind) {
    return record != nullptr && record->shape.kind == kind;
}

// Bullet's distance between a hull and a mesh triangle can give, where a face of the hull lies
// level with an edge of the triangle, a touching point that is no point of the hull, with a normal
// across the true gap. Kept in the manifold it is refreshed every step and stops a box sliding
// past the edge as if a wall stood there. Such points are dropped.
void DropContactsOffHulls(btCollisionAlgorithm& algorithm, btManifoldArray& manifolds) {
    using Kind = detail::BuiltShape::Kind;
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        btPersistentManifold& m = *manifolds[i];
        // Runs backwards because Bullet fills a removed slot with the last point, which has then
        // already been tested.
        for (int j = m.getNumContacts() - 1; j >= 0; --j) {
            const btManifoldPoint& p = m.getContactPoint(j);
            const ColliderRecord* a = detail::ColliderOf(m.getBody0(), p.m_index0);
            const ColliderRecord* b = detail::ColliderOf(m.getBody1(), p.m_index1);
            // Either object may come first in the manifold, so both orders are tried, each with
            // the local point of the hull's side. Pairs other than hull against mesh keep all
            // their points.
            const bool off =
                (IsKind(a, Kind::Hull) && IsKind(b, Kind::Mesh) && OffTheHull(*a, p.m_localPointA)) ||
                (IsKind(b, Kind::Hull) && IsKind(a, Kind::Mesh) && OffTheHull(*b, p.m_localPointB));
            if (off) {
                m.removeContactPoint(j);
            }
        }
    }
}

// A trigger that belongs to a body travels with it and so does not count as static, although it
// has a collision object of its own.
bool IsStatic(const ProxyOwner& owner) {
    return owner.kind == ProxyKind::StaticCollider ||
           (owner.kind == ProxyKind::Trigger && owner.body == nullptr);
}

} // namespace

// Decides whether two proxies may form a pair at all. Two statics never do, and neither do two
// proxies of one body, such as its compound and its own trigger. Layers are not tested here,
// because a body's single proxy can hold parts on different layers.
bool detail::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* oa = OwnerOf(a);
    const auto* ob = OwnerOf(b);
    if (oa == nullptr || ob == nullptr) {
        return false;
    }
    if (IsStatic(*oa) && IsStatic(*ob)) {
        return false;
    }
    return oa->body == nullptr || oa->body != ob->body;
}

// ---------------------------------------------------------------- Impl

void PhysicsWorld::Impl::UpdatePairContacts(btBroadphasePair& pair, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Packs the two proxy ids into one number, the first in the upper half: ids 5 and 7 give 5 *
    // 2^32 + 7. Going through the unsigned 32-bit type keeps a negative id from spilling ones into
    // the other half.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pair.m_pProxy0->m_uniqueId)) << 32) |
        static_cast<std::uint32_t>(pair.m_pProxy1->m_uniqueId);
    static thread_local btManifoldArray manifolds;
    auto found = pairMemos.find(key);
    if (found != pairMemos.end() && pair.m_algorithm != nullptr) {
        PairMemo& memo = found->second;
        // The narrow phase is skipped when nothing it depends on has changed: same algorithm
        // object, handled in the step just before, no record altered since, both poses identical
        // to the bit, and as many contact points as were left last time. The manifolds then stay
        // as they are for the solver.
        if (memo.algorithm == pair.m_algorithm && memo.step == info.m_stepCount - 1 &&
            memo.generation == recordsGeneration && SameBits(memo.a, a->getWorldTransform()) &&
            SameBits(memo.b, b->getWorldTransform()) &&
            ContactCount(*pair.m_algorithm, manifolds) == memo.contacts) {
            // Marking the memo as current lets it match again next step and keeps it out of
            // DropOldPairMemos.
            memo.step = info.m_stepCount;
            return;
        }
    }
    // Bullet creates the pair's algorithm here when it has none yet. It may still be null
    // afterwards, and then there are no contacts to filter or remember.
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (pair.m_algorithm == nullptr) {
        return;
    }
    DropContactsOffHulls(*pair.m_algorithm, manifolds);
    // Stored after the filtering, so that the remembered count is the one left in the manifolds. A
    // count taken earlier would differ on the next step whenever a point had been dropped, and the
    // pair would be worked out again.
    PairMemo& memo = pairMemos[key];
    memo.a = a->getWorldTransform();
    memo.b = b->getWorldTransform();
    memo.algorithm = pair.m_algorithm;
    memo.step = info.m_stepCount;
    memo.contacts = ContactCount(*pair.m_algorithm, manifolds);
    memo.generation = recordsGeneration;
}

// Erases memos last used before the given step: with step 10, one marked 9 goes and one marked 10
// stays.
void PhysicsWorld::Impl::DropOldPairMemos(int step) {
    std::erase_if(pairMemos, [step](const auto& entry) { return entry.second.step < step; });
}

PhysicsWorld::Impl::Impl(World& w) : world(w) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(NearCallback);
    detail::UseConvexMeshAlgorithm(dispatcher, configuration);
    // These two callbacks are Bullet globals, shared by every world in the process.
    // ChildLayersMeet can serve them all because it reads nothing but the two shapes' records.
    gCompoundChildShapePairCallback = ChildLayersMeet;
    gCompoundCompoundChildShapePairCallback = ChildLayersMeet;
    // Penetration is always resolved by moving the bodies apart, never by adding velocity, so that
    // a resting ball does not hop.
    solverInfo.m_splitImpulse = 1;
    // Bullet turns penetration into velocity when a contact's distance is above this threshold. No
    // distance exceeds the largest float, so the separate position correction is used for all of
    // them.
    solverInfo.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    solverInfo.m_restitutionVelocityThreshold = PhysicsMaterial::BounceThreshold;
    solverInfo.m_numIterations = 10;
}

PhysicsWorld::Impl::~Impl() {
    // Runs while the broadphase and the dispatcher still exist, since proxies and manifolds have
    // to be handed back to them.
    Clear();
}

// Gives null for an id without a record. The queues hold ids rather than pointers, so an entry
// whose record has gone is simply passed over in ApplyPending.
ColliderRecord* PhysicsWorld::Impl::FindCollider(std::uint64_t id) const {
    auto it = colliders.find(id);
    return it != colliders.end() ? it->second.get() : nullptr;
}

BodyRecord* PhysicsWorld::Impl::FindBody(std::uint64_t id) const {
    auto it = bodies.find(id);
    return it != bodies.end() ? it->second.get() : nullptr;
}

// Scale is left out because Bullet's transforms are rigid; Resolve builds it into the shape and
// the centre offset instead.
btTransform PhysicsWorld::Impl::ObjectPose(const SceneObject& object) const {
    return btTransform(ToBt(Quat::Normalize(object.rotation())), ToBt(object.position()));
}

void PhysicsWorld::Impl::AddProxy(btCollisionObject& object, ProxyOwner& owner) {
    // The owner has to be set before the proxy is created, because the broadphase may ask
    // PairFilter about new pairs during insertion, and a proxy without an owner is refused.
    object.setUserPointer(&owner);
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    // The group and mask have no effect: the filter callback set in the constructor replaces
    // Bullet's own test of them.
    btBroadphaseProxy* proxy =
        broadphase.createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                               btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter, &dispatcher);
    object.setBroadphaseHandle(proxy);
}

void PhysicsWorld::Impl::RemoveProxy(btCollisionObject& object) {
    // Cleaning the pairs frees their algorithms and the contacts these hold before the proxy goes.
    // Clearing the handle makes a second call do nothing.
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        broadphase.destroyProxy(proxy, &dispatcher);
        object.setBroadphaseHandle(nullptr);
    }
}

// Takes a record out of the world and out of its body's lists, leaving the record itself and its
// shape in place. The body's compound still lists the shape afterwards, which is why the body is
// queued for RebuildBody.
void PhysicsWorld::Impl::Detach(ColliderRecord& record) {
    if (record.object) {
        RemoveProxy(*record.object);
        record.object.reset();
    }
    if (BodyRecord* body = record.body) {
        std::erase(body->solids, &record);
        std::erase(body->triggers, &record);
        if (body->sphere == &record) {
            body->sphere = nullptr;
        }
        rebuildBodies.insert(body->id);
        record.body = nullptr;
    }
}

BodyRecord* PhysicsWorld::Impl::OwningBody(const Collider& collider) const {
    // The search starts at the collider's own object and climbs, so the nearest usable Rigidbody
    // wins. One that is disabled, being destroyed or without a record is passed over in favour of
    // one higher up; with none left the collider is static.
    for (const SceneObject* o = &collider.object(); o != nullptr; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
            if (rigidbody != nullptr && !rigidbody->destroyPending() && rigidbody->isActiveAndEnabled()) {
                if (BodyRecord* body = FindBody(*rigidbody->physicsId_)) {
                    return body;
                }
            }
        }
    }
    return nullptr;
}

// For a collider on a body the place follows the simulated pose, not the scene object's. The
// stored world pose dates from the last Resolve and would lag behind once the body moves.
btTransform PhysicsWorld::Impl::ColliderWorld(const ColliderRecord& record) const {
    if (record.body != nullptr && record.body->body) {
        return record.body->body->getWorldTransform() * record.localToBody;
    }
    return record.world;
}

void PhysicsWorld::Impl::Resolve(ColliderRecord& record) {
    // Comes first because the old collision object points at the shape that is replaced below.
    Detach(record);
    Collider& collider = *record.collider;
    const SceneObject& object = collider.object();
    btVector3 centre;
    record.scale = object.lossyScale();
    const detail::ColliderShape description = collider.shape();
    const auto* mesh = std::get_if<detail::MeshShape>(&description);
    // A prebuilt shape is taken only if it was made from this mesh at this scale; otherwise the
    // shape is built here. Its centre is zero because mesh vertices are already placed relative to
    // the object's origin.
    if (mesh != nullptr && mesh->mesh && !mesh->convex &&
        detail::BuiltFromMesh(record.prebuilt, *mesh->mesh, record.scale)) {
        record.shape = std::move(record.prebuilt);
        centre = btVector3(0, 0, 0);
    } else {
        record.shape = detail::BuildShape(description, record.scale, centre);
    }
    // Cleared whether or not it was used, so that an outdated shape is not kept.
    record.prebuilt = {};
    record.layer = object.layer();
    record.trigger = collider.isTrigger();
    record.body = OwningBody(collider);
    const btTransform pose = ObjectPose(object);
    // The shape is centred on its own origin, and its offset goes into the pose. With no rotation,
    // an object at (12, 0, 0), a centre of (0, 1, 0) and a body at (10, 0, 0) give world (12, 1,
    // 0) and localToBody (2, 1, 0).
    record.world = pose * btTransform(btQuaternion::getIdentity(), centre);
    if (record.body != nullptr) {
        record.localToBody = ObjectPose(record.body->rigidbody->object()).inverse() * record.world;
    }
    if (!record.shape.shape) {
        return; // an empty mesh: harmless, meets nothing
    }
    record.shape.shape->setUserPointer(&record);
    record.owner.collider = &record;
    record.owner.body = record.body;
    if (record.body != nullptr && !record.trigger) {
        auto& solids = record.body->solids;
        // Kept in ascending id order whatever order the colliders are resolved in: adding 5 to 3
        // and 9 gives 3, 5, 9. The order matters, as it sets the compound's child indices and
        // makes the lowest id the one whose material the body uses.
        solids.insert(
            std::upper_bound(solids.begin(), solids.end(), &record,
                             [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; }),
            &record);
        rebuildBodies.insert(record.body->id);
        // A solid part gets no collision object of its own; it meets others through the body's
        // compound.
        return;
    }
    record.owner.kind = record.trigger ? ProxyKind::Trigger : ProxyKind::StaticCollider;
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.shape.shape.get());
    record.object->setWorldTransform(record.world);
    if (record.trigger) {
        record.object->setCollisionFlags(record.object->getCollisionFlags() |
                                         btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
        record.object->setCollisionFlags(record.object->getCollisionFlags() |
                                         btCollisionObject::CF_STATIC_OBJECT);
    }
    const PhysicsMaterial& material = collider.material();
    record.object->setFriction(material.friction);
    record.object->setRestitution(material.bounciness);
    // A body's trigger keeps its own object and proxy but is listed with the body, so that
    // teleporting or destroying the body reaches it too.
    if (record.body != nullptr) {
        record.body->triggers.push_back(&record);
    }
    AddProxy(*record.object, record.owner);
    record.boundsMin = btVector3(1, 1, 1); // none given yet
    record.boundsMax = btVector3(-1, -1, -1);
}

// Builds the shape of a non-convex mesh ahead of time and leaves the live shape untouched; Resolve
// picks it up later. If mesh or scale changes in between, Resolve does not use it. Other shapes
// are not prepared, and any earlier result is dropped.
void PhysicsWorld::Impl::Prebuild(ColliderRecord& record) {
    const detail::ColliderShape description = record.collider->shape();
    const auto* mesh = std::get_if<detail::MeshShape>(&description);
    if (mesh == nullptr || !mesh->mesh || mesh->convex) {
        record.prebuilt = {};
        return;
    }
    const Vec3 scale = record.collider->object().lossyScale();
    if (detail::BuiltFromMesh(record.prebuilt, *mesh->mesh, scale)) {
        return; // already made from this very data
    }
    btVector3 centre;
    record.prebuilt = detail::BuildShape(description, scale, centre);
}

// The first call creates the Bullet body from the component's pose and velocities. Later calls
// keep that body with its motion, refresh the kinematic flag and queue a rebuild, so switching
// between kinematic and dynamic does not reset it.
void PhysicsWorld::Impl::MakeBody(BodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    record.kinematic = rigidbody.isKinematic();
    if (!record.body) {
        record.compound = std::make_unique<btCompoundShape>(false);
        // The mass of 1 is temporary: RebuildBody sets the real mass and inertia.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, record.compound.get());
        record.body = std::make_unique<btRigidBody>(info);
        record.body->setWorldTransform(ObjectPose(rigidbody.object()));
        record.body->setInterpolationWorldTransform(record.body->getWorldTransform());
        record.body->setActivationState(DISABLE_DEACTIVATION);
        record.body->setSleepingThresholds(0.0f, 0.0f);
        record.body->setLinearVelocity(ToBt(rigidbody.velocity()));
        record.body->setAngularVelocity(ToBt(rigidbody.angularVelocity()));
        record.owner.kind = ProxyKind::Body;
        record.owner.body = &record;
        record.placed = record.body->getWorldTransform();
    }
    // The kinematic bit is cleared and set again so that the other flags survive.
    int flags = record.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (record.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    record.body->setCollisionFlags(flags);
    rebuildBodies.insert(record.id);
}

// Refills the compound from the solids list, then sets mass, material and proxy to match. It reads
// localToBody as stored, so ApplyPending calls it after colliders have been resolved and moved
// children updated.
void PhysicsWorld::Impl::RebuildBody(BodyRecord& record) {
    if (!record.body) {
        return;
    }
    // The proxy is removed before the children change, because the pairs' algorithms and contacts
    // were made for the old child list.
    if (record.hasProxy) {
        RemoveProxy(*record.body);
        record.hasProxy = false;
    }
    while (record.compound->getNumChildShapes() > 0) {
        record.compound->removeChildShapeByIndex(record.compound->getNumChildShapes() - 1);
    }
    record.sphere = nullptr;
    for (ColliderRecord* solid : record.solids) {
        record.compound->addChildShape(solid->localToBody, solid->shape.shape.get());
    }
    const bool onlySphere =
        record.solids.size() == 1 && record.solids[0]->shape.kind == detail::BuiltShape::Kind::Sphere;
    if (onlySphere && !record.kinematic) {
        record.sphere = record.solids[0];
    }
    // Mass properties about the object's origin, where the body turns: a sphere's own, otherwise
    // those of a solid box filling the compound's bounds, moved out to where that box lies.
    const float mass = record.kinematic ? 0.0f : std::max(record.rigidbody->mass(), 1e-6f);
    // Stays zero for a kinematic body, whose mass is 0. A dynamic body is held to at least 1e-6,
    // since Bullet takes a mass of 0 to mean immovable.
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
        if (onlySphere) {
            const float r = record.solids[0]->shape.radius;
            // A solid sphere's two fifths of m r squared: mass 2 and radius 0.5 give 0.2 on every
            // axis.
            const float i = 0.4f * mass * r * r;
            inertia.setValue(i, i, i);
        } else if (!record.solids.empty()) {
            btVector3 min, max;
            record.compound->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 s = max - min;
            const btVector3 c = (max + min) * 0.5f;
            // A box's inertia about its middle plus mass times the squared distance from the axis.
            // For mass 3 and bounds 2 wide on every side centred at (0, 1, 0), x and z get 3 *
            // (8/12 + 1) = 5 and y gets 3 * 8/12 = 2.
            inertia.setValue(mass * ((s.y() * s.y() + s.z() * s.z()) / 12.0f + c.y() * c.y() + c.z() * c.z()),
                             mass * ((s.x() * s.x() + s.z() * s.z()) / 12.0f + c.x() * c.x() + c.z() * c.z()),
                             mass *
                                 ((s.x() * s.x() + s.y() * s.y()) / 12.0f + c.x() * c.x() + c.y() * c.y()));
        } else {
            // Without solids the body turns like a cube with sides of 1, for which (1 + 1) / 12 is
            // one sixth.
            inertia.setValue(mass / 6.0f, mass / 6.0f, mass / 6.0f);
        }
        // A thin part would spin without bound; keep every axis above a small share of the largest.
        const float floor = 1e-3f * std::max({inertia.x(), inertia.y(), inertia.z(), 1e-9f});
        // With inertia 5, 0.001 and 5 the floor is 0.005 and lifts the middle value to it. The
        // 1e-9 keeps the floor above zero even when all three are zero.
        inertia.setValue(std::max(inertia.x(), floor), std::max(inertia.y(), floor),
                         std::max(inertia.z(), floor));
    }
    record.body->setMassProps(mass, inertia);
    // Bullet keeps a world-space inverse inertia as well, which has to be derived again from the
    // new values and the body's present rotation.
    record.body->updateInertiaTensor();
    // A body without solids gets no proxy: it still moves but collides with nothing. Its triggers
    // have proxies of their own.
    if (!record.solids.empty()) {
        const PhysicsMaterial& material = record.solids[0]->collider->material();
        record.body->setFriction(material.friction);
        record.body->setRestitution(material.bounciness);
        AddProxy(*record.body, record.owner);
        record.hasProxy = true;
        record.boundsMin = btVector3(1, 1, 1); // none given yet
        record.boundsMax = btVector3(-1, -1, -1);
    }
    for (ColliderRecord* trigger : record.triggers) {
        trigger->owner.body = &record;
    }
}

void PhysicsWorld::Impl::DestroyBody(BodyRecord& record) {
    interpolated.erase(&record.rigidbody->object());
    // A hinge refers to the Bullet body directly, so it has to go before that body does. With the
    // hinge empty, ApplyPending tries MakeHinge again on later calls.
    for (auto& [id, joint] : joints) {
        if (joint->body == &record) {
            joint->hinge.reset();
            joint->body = nullptr;
        }
    }
    if (record.body && record.hasProxy) {
        RemoveProxy(*record.body);
    }
    // Loops over a copy, because Detach erases from the list itself. The freed colliders are
    // queued so that Resolve can give them to a body higher up or make them static.
    for (ColliderRecord* c : std::vector<ColliderRecord*>(record.solids)) {
        Detach(*c);
        resolveColliders.insert(c->id);
    }
    for (ColliderRecord* c : std::vector<ColliderRecord*>(record.triggers)) {
        Detach(*c);
        resolveColliders.insert(c->id);
    }
    // Comes after the loops, since Detach queues this very body for a rebuild.
    rebuildBodies.erase(record.id);
}

void PhysicsWorld::Impl::MakeHinge(JointRecord& record) {
    HingeJoint& joint = *record.joint;
    auto rigidbody = joint.object().GetComponent<Rigidbody>();
    BodyRecord* body = rigidbody ? FindBody(*rigidbody->physicsId_) : nullptr;
    // A hinge needs a dynamic body. Returning leaves the record empty, and the next ApplyPending
    // tries again, so the joint may exist before its body is ready.
    if (body == nullptr || !body->body || body->kinematic) {
        return;
    }
    const Vec3 scale = joint.object().lossyScale();
    // Bullet's pose carries no scale, so the anchor is scaled here: (0, 0.5, 0) on an object
    // scaled by 2 becomes (0, 1, 0).
    const btVector3 pivot = ToBt(Vec3::Scale(joint.anchor(), scale));
    btVector3 axis = ToBt(joint.axis());
    // An axis shorter than a millionth counts as zero and falls back to x, as normalizing it would
    // divide by nearly nothing.
    if (axis.length2() < 1e-12f) {
        axis = btVector3(1, 0, 0);
    }
    axis.normalize();
    // The hinge frame in the body, with the axis as its z, and the same frame fixed in the world
    // where the body stands now: that pose is the zero angle. (Bullet's one-body constructors keep
    // only the pivot of the pose, not its turn about the axis.)
    btVector3 side, up;
    btPlaneSpace1(axis, side, up);
    btTransform frame;
    // The values are given row by row, which makes side, up and axis the columns; the third column
    // is the z that Bullet's hinge turns about.
    frame.getBasis().setValue(side.x(), up.x(), axis.x(), side.y(), up.y(), axis.y(), side.z(), up.z(),
                              axis.z());
    frame.setOrigin(pivot);
    const btTransform worldFrame = body->body->getWorldTransform() * frame;
    record.hinge = std::make_unique<btHingeConstraint>(*body->body, btTypedConstraint::getFixedBody(), frame,
                                                       worldFrame, false);
    record.body = body;
}

void PhysicsWorld::Impl::ForgetContacts(std::uint64_t colliderId, bool sendExits) {
    // Makes every pair memo out of date, so the next step works all contacts out afresh.
    ++recordsGeneration;
    // Erasing yields the next entry, so the iterator is advanced by hand only where an entry is
    // kept.
    for (auto it = overlaps.begin(); it != overlaps.end();) {
        if (it->first != colliderId && it->second != colliderId) {
            ++it;
            continue;
        }
        if (sendExits) {
            ColliderRecord* a = FindCollider(it->first);
            ColliderRecord* b = FindCollider(it->second);
            // Both sides are told, each event naming its receiver and the other collider in turn.
            // If either record is gone, neither event is queued, though the overlap is still
            // dropped.
            if (a != nullptr && b != nullptr) {
                events.push_back({detail::ContactEvent::Kind::TriggerExit,
                                  Ref<Collider>(a->collider),
                                  Ref<Collider>(b->collider),
                                  {}});
                events.push_back({detail::ContactEvent::Kind::TriggerExit,
                                  Ref<Collider>(b->collider),
                                  Ref<Collider>(a->collider),
                                  {}});
            }
        }
        it = overlaps.erase(it);
    }
    std::erase_if(touching,
                  [&](const detail::IdPair& p) { return p.first == colliderId || p.second == colliderId; });
}

// An overlap shared by two of the colliders handled here is erased at the first, so its exits are
// not queued twice.
void PhysicsWorld::Impl::ForgetBodyContacts(BodyRecord& body) {
    for (ColliderRecord* c : body.solids) {
        ForgetContacts(c->id, true);
    }
    for (ColliderRecord* c : body.triggers) {
        ForgetContacts(c->id, true);
    }
}

// Brings the Bullet side up to date with the queued changes, in an order that matters: bodies
// queue colliders, and resolved colliders queue rebuilds, so each queue is emptied after the ones
// that feed it. Taking a set with std::exchange empties it first, so ids added meanwhile do not
// disturb the loop.
void PhysicsWorld::Impl::ApplyPending(float dt) {
    // Moved statics and moved children are left out of this test. A static's new pose already
    // fails the memo's comparison, and a child raises the generation below only if its place
    // really changed.
    if (!changedBodies.empty() || !resolveColliders.empty() || !movedBodies.empty() ||
        !rebuildBodies.empty() || !resetColliders.empty()) {
        ++recordsGeneration;
    }
    for (std::uint64_t id : std::exchange(changedBodies, {})) {
        if (BodyRecord* body = FindBody(id)) {
            MakeBody(*body);
            // Colliders below it may now belong to it.
            for (auto& collider : body->rigidbody->object().GetComponentsInChildren<Collider>()) {
                if (FindCollider(*collider->physicsId_) != nullptr) {
                    resolveColliders.insert(*collider->physicsId_);
                }
            }
        }
    }
    for (std::uint64_t id : std::exchange(resolveColliders, {})) {
        if (ColliderRecord* record = FindCollider(id)) {
            Resolve(*record);
            // Resolve has just read the current pose, so a move queued for the same collider has
            // nothing left to do.
            movedStatics.erase(id);
        }
    }
    for (std::uint64_t id : std::exchange(movedBodies, {})) {
        BodyRecord* body = FindBody(id);
        if (body == nullptr || !body->body || body->kinematic) {
            continue;
        }
        // A dynamic body written from outside is teleported: it leaves its triggers.
        const btTransform pose = ObjectPose(body->rigidbody->object());
        // Both poses are written so that Bullet's interpolation does not start from the old place.
        // The velocity is kept.
        body->body->setWorldTransform(pose);
        body->body->setInterpolationWorldTransform(pose);
        ForgetBodyContacts(*body);
    }
    for (std::uint64_t id : std::exchange(movedChildren, {})) {
        BodyRecord* body = FindBody(id);
        if (body == nullptr || !body->body) {
            continue;
        }
        // Children that moved within the body: their places in the compound follow.
        const btTransform inverse = ObjectPose(body->rigidbody->object()).inverse();
        for (auto* list : {&body->solids, &body->triggers}) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                ColliderRecord& c = *(*list)[i];
                const Collider& collider = *c.collider;
                const btVector3 centre =
                    detail::ScaledCentre(collider.shape(), collider.object().lossyScale());
                const btTransform local = inverse * ObjectPose(collider.object()) *
                                          btTransform(btQuaternion::getIdentity(), centre);
                if (local == c.localToBody) {
                    continue;
                }
                ++recordsGeneration;
                c.localToBody = local;
                const int child = static_cast<int>(i);
                // The index in solids is also the compound's child index, but only while no
                // rebuild is due. With one queued the two may differ, and RebuildBody will read
                // the new localToBody anyway.
                if (!c.trigger && !rebuildBodies.contains(id) &&
                    child < body->compound->getNumChildShapes()) {
                    body->compound->updateChildTransform(child, local, true);
                }
            }
        }
    }
    // Each body is rebuilt once here, however many of its colliders changed.
    for (std::uint64_t id : std::exchange(rebuildBodies, {})) {
        if (BodyRecord* body = FindBody(id)) {
            RebuildBody(*body);
        }
    }
    for (std::uint64_t id : std::exchange(movedStatics, {})) {
        ColliderRecord* record = FindCollider(id);
        // Covers colliders that have since joined a body and empty meshes, which have no collision
        // object.
        if (record == nullptr || !record->object || record->body != nullptr) {
            continue;
        }
        const Collider& collider = *record->collider;
        const btTransform world =
            ObjectPose(collider.object()) *
            btTransform(btQuaternion::getIdentity(),
                        detail::ScaledCentre(collider.shape(), collider.object().lossyScale()));
        if (world == record->world) {
            continue;
        }
        record->world = world;
        record->object->setWorldTransform(world);
        btVector3 min, max;
        record->shape.shape->getAabb(world, min, max);
        // The broadphase does not follow the object by itself; without this it would go on looking
        // for pairs at the old place.
        broadphase.setAabb(record->object->getBroadphaseHandle(), min, max, &dispatcher);
    }
    for (std::uint64_t id : std::exchange(resetColliders, {})) {
        ForgetContacts(id, true);
    }
    // Comes last so that a hinge is made at the pose its body has after creation or teleporting,
    // since that pose becomes the zero angle.
    for (auto& [id, joint] : joints) {
        if (!joint->hinge) {
            MakeHinge(*joint);
        }
    }
    (void)dt;
}

// Empties the world without sending exits, and queued events are discarded. Manifolds go back to
// the dispatcher, hinges go before the bodies they refer to, and proxies are removed before the
// objects they point at are freed.
void PhysicsWorld::Impl::Clear() {
    interpolated.clear();
    for (btPersistentManifold* m : sphereManifolds) {
        dispatcher.releaseManifold(m);
    }
    sphereManifolds.clear();
    joints.clear();
    for (auto& [id, record] : colliders) {
        if (record->object) {
            RemoveProxy(*record->object);
        }
    }
    for (auto& [id, body] : bodies) {
        if (body->body && body->hasProxy) {
            RemoveProxy(*body->body);
        }
    }
    colliders.clear();
    bodies.clear();
    resolveColliders.clear();
    movedStatics.clear();
    changedBodies.clear();
    rebuildBodies.clear();
    movedBodies.clear();
    movedChildren.clear();
    resetColliders.clear();
    overlaps.clear();
    touching.clear();
    events.clear();
}

} // namespace tw
