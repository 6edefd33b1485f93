#pragma once

// The state behind PhysicsWorld: Bullet's broadphase, dispatcher and solver, our records, the
// pending changes that the next step applies, and the contact state that events are made from.

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsRecords.h"
#include "engine/physics/detail/SphereContacts.h"

#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tw {

class Component;
class SceneObject;

namespace detail {

using IdPair = std::pair<std::uint64_t, std::uint64_t>; // lower id first

inline IdPair MakePair(std::uint64_t a, std::uint64_t b) {
    return a < b ? IdPair{a, b} : IdPair{b, a};
}

// Broadphase pairs worth keeping: not two static things, not two parts of one body.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// One callback to deliver after a step.
struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerEnter;
    Ref<Collider> self;  // whose object hears it
    Ref<Collider> other; // what it met
    Collision collision; // for CollisionEnter
};

// A sphere body's contacts of one step, kept for the events after the solve.
struct SphereStepContacts {
    BodyRecord* sphere = nullptr;
    std::vector<SphereCandidate> candidates;
};

} // namespace detail

struct PhysicsWorld::Impl {
    explicit Impl(World& w);
    ~Impl();

    // Bullet's dispatcher, with a way back to the world it works for.
    class Dispatcher final : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration* configuration, Impl& owner)
            : btCollisionDispatcher(configuration), owner_(owner) {}
        Impl& owner() const { return owner_; }

    private:
        Impl& owner_;
    };

    World& world;
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration, *this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo solverInfo;
    btDispatcherInfo dispatchInfo;
    detail::PairFilter filter;
    btVector3 gravity{0.0f, -9.81f, 0.0f};

    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::unique_ptr<detail::ColliderRecord>> colliders;
    std::map<std::uint64_t, std::unique_ptr<detail::BodyRecord>> bodies;
    std::map<std::uint64_t, std::unique_ptr<detail::JointRecord>> joints;

    // Pending changes, by id so that they apply in registration order.
    std::set<std::uint64_t> resolveColliders; // membership or shape changed
    std::set<std::uint64_t> movedStatics;     // pose of a static collider or trigger changed
    std::set<std::uint64_t> changedBodies;    // new, or mass or kinematic flag changed
    std::set<std::uint64_t> rebuildBodies;    // compound shape to make again
    std::set<std::uint64_t> movedBodies;      // pose written from outside
    std::set<std::uint64_t> movedChildren;    // bodies whose child colliders may have moved locally
    std::set<std::uint64_t> resetColliders;   // contacts to forget (layer change)
    bool writingBack = false;

    // Contact state.
    std::set<detail::IdPair> overlaps; // trigger pairs
    std::set<detail::IdPair> touching; // solid pairs
    std::vector<detail::ContactEvent> events;
    std::vector<btPersistentManifold*> sphereManifolds;
    std::vector<detail::SphereStepContacts> sphereContacts;
    std::vector<btRigidBody*> solverBodies;
    std::map<std::uint64_t, btVector3> velocitiesBefore; // body id -> velocity before the solve

    // Bullet's own contact pairs as its narrowphase last left them. Its contacts depend only on the
    // two poses, the shapes and the layers, so a pair whose objects stand exactly where they stood
    // in the step before, with no record changed since, keeps its contacts as they are; a wall at
    // rest against its stopper costs nothing then. Keyed by the two proxies' unique ids.
    struct PairMemo {
        btTransform a, b;
        const btCollisionAlgorithm* algorithm = nullptr;
        int step = 0;
        int contacts = 0;
        std::uint64_t generation = 0;
    };
    std::unordered_map<std::uint64_t, PairMemo> pairMemos;
    std::uint64_t recordsGeneration = 0; // counts changes to shapes, layers, bodies and contacts

    // Poses before and after the last step of each interpolated body, for drawing between steps.
    // Looked up by object only; an entry leaves with its body, so no key outlives its object.
    struct StepPoses {
        Vec3 previousPosition;
        Quat previousRotation;
        Vec3 position;
        Quat rotation;
    };
    std::unordered_map<const SceneObject*, StepPoses> interpolated;

    // ---- records ----
    detail::ColliderRecord* FindCollider(std::uint64_t id) const;
    detail::BodyRecord* FindBody(std::uint64_t id) const;
    detail::BodyRecord* OwningBody(const Collider& collider) const;
    void AddProxy(btCollisionObject& object, detail::ProxyOwner& owner);
    void RemoveProxy(btCollisionObject& object);
    void Detach(detail::ColliderRecord& record);
    void Resolve(detail::ColliderRecord& record);
    // Builds a triangle mesh collider's shape ahead of its resolve (see ColliderRecord::prebuilt).
    void Prebuild(detail::ColliderRecord& record);
    void RebuildBody(detail::BodyRecord& body);
    void MakeBody(detail::BodyRecord& body);
    void DestroyBody(detail::BodyRecord& body);
    void MakeHinge(detail::JointRecord& joint);
    void ApplyPending(float dt);
    void ForgetContacts(std::uint64_t colliderId, bool sendExits);
    void ForgetBodyContacts(detail::BodyRecord& body);
    void Clear();

    // ---- the step ----
    void PrepareBodies(float dt);
    void UpdateBounds(float dt);
    void SetBounds(btBroadphaseProxy& proxy, const btVector3& min, const btVector3& max, btVector3& lastMin,
                   btVector3& lastMax);
    // Whether the pair's contacts from the step before still stand; otherwise runs Bullet's
    // narrowphase on it and remembers what it saw.
    void UpdatePairContacts(btBroadphasePair& pair, const btDispatcherInfo& info);
    void DropOldPairMemos(int step);
    void MakeSphereContacts(float dt);
    void Solve(float dt);
    void Integrate(float dt);
    void WriteBack();
    void FindOverlaps();
    void FindTouches(float dt);
    void Deliver();

    // Calls fn on every active component of the collider's object, and of its body's object when
    // that is another one.
    void Notify(const Collider& self, const std::function<void(Component&)>& fn, const char* what);
    btTransform ObjectPose(const SceneObject& object) const;
    btTransform ColliderWorld(const detail::ColliderRecord& record) const;
};

} // namespace tw
