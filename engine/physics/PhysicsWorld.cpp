// Registration of components with the physics world.

#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsImpl.h"

#include <algorithm>

namespace tw {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::FromBt;
using detail::JointRecord;
using detail::ToBt;

// Installs itself on the world, then registers what is already enabled. Components are held by
// plain pointer in the records, so they have to be removed before they are destroyed.
PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(world)) {
    world.SetPhysics(this);
    // Components enabled before the physics world existed join now, in creation order.
    for (SceneObject* object : world.AllObjects()) {
        for (const auto& component : object->components()) {
            if (component->destroyPending() || !component->isActiveAndEnabled()) {
                continue;
            }
            if (auto* collider = dynamic_cast<Collider*>(component.get())) {
                AddCollider(*collider);
            } else if (auto* body = dynamic_cast<Rigidbody*>(component.get())) {
                AddBody(*body);
            } else if (auto* joint = dynamic_cast<HingeJoint*>(component.get())) {
                AddJoint(*joint);
            }
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    // If another physics system has since taken this one's place, it stays installed.
    if (world_.physics() == this) {
        world_.SetPhysics(nullptr);
    }
}

PhysicsWorld* PhysicsWorld::Of(const World& world) {
    // The cast gives null both for a world without physics and for one running a different
    // PhysicsSystem.
    return dynamic_cast<PhysicsWorld*>(world.physics());
}

Vec3 PhysicsWorld::gravity() const {
    return FromBt(impl_->gravity);
}
void PhysicsWorld::SetGravity(Vec3 gravity) {
    // PrepareBodies reads this in each step, so a change acts from the next step on bodies that
    // use gravity.
    impl_->gravity = ToBt(gravity);
}

// Walks up from the object to the nearest ancestor, itself included, that has stored step poses,
// and draws relative to that one.
Mat4 PhysicsWorld::DrawPose(const SceneObject& object) const {
    if (impl_->interpolated.empty()) {
        return object.LocalToWorld();
    }
    for (const SceneObject* carrier = &object; carrier != nullptr; carrier = carrier->parent()) {
        auto it = impl_->interpolated.find(carrier);
        if (it == impl_->interpolated.end()) {
            continue;
        }
        const Impl::StepPoses& poses = it->second;
        // Moved from outside since the step (a teleport): draw where it is.
        if (!Vec3::Identical(carrier->position(), poses.position) ||
            !Quat::Identical(carrier->rotation(), poses.rotation)) {
            return object.LocalToWorld();
        }
        const Time& time = impl_->world.time();
        const float step = time.fixedDeltaTime;
        // With a fixed step of 0.02, fixedTime 1.00 and time 1.03, this gives (1.03 - 1.02) / 0.02
        // = 0.5, halfway between the poses. Clamping prevents extrapolation, and a zero step shows
        // the newest pose.
        const float alpha =
            step > 0.0f ? std::clamp((time.time - (time.fixedTime + step)) / step, 0.0f, 1.0f) : 1.0f;
        const Mat4 between =
            Mat4::TRS(Vec3::LerpUnclamped(poses.previousPosition, poses.position, alpha),
                      Quat::Slerp(poses.previousRotation, poses.rotation, alpha), carrier->lossyScale());
        // For a carried object, the two right-hand factors give its pose relative to the carrier,
        // which is then placed on the blended pose. A child one unit above a carrier drawn at y
        // 2.5 appears at 3.5, even if the carrier already stands at 3.
        return carrier == &object ? between : between * carrier->WorldToLocal() * object.LocalToWorld();
    }
    return object.LocalToWorld();
}

void PhysicsWorld::Clear() {
    impl_->Clear();
}

// Gives the collider a record and an id and queues it in resolveColliders. Adding it twice does
// nothing, because the id still finds the first record.
void PhysicsWorld::AddCollider(Collider& collider) {
    if (impl_->FindCollider(*collider.physicsId_) != nullptr) {
        return;
    }
    auto record = std::make_unique<ColliderRecord>();
    record->id = impl_->nextId++;
    record->collider = &collider;
    *collider.physicsId_ = record->id;
    impl_->resolveColliders.insert(record->id);
    impl_->Prebuild(*record);
    // The map takes over the pointer, not the object, so the record's address stays valid for
    // others that point to it.
    impl_->colliders.emplace(record->id, std::move(record));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* record = impl_->FindCollider(*collider.physicsId_);
    if (record == nullptr) {
        return;
    }
    // Copied because the record is freed below while its id is still needed.
    const std::uint64_t id = record->id;
    // The other side hears the exit now; this side is going away.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits;
    // Overlaps name their colliders by id, so the other sides must be looked up while the records
    // still exist.
    for (const auto& pair : impl_->overlaps) {
        if (pair.first == id || pair.second == id) {
            ColliderRecord* other = impl_->FindCollider(pair.first == id ? pair.second : pair.first);
            if (other != nullptr) {
                exits.emplace_back(Ref<Collider>(other->collider), Ref<Collider>(&collider));
            }
        }
    }
    impl_->ForgetContacts(id, false);
    impl_->Detach(*record);
    // The id also leaves the pending sets, so no queued work refers to a record that is gone.
    impl_->resolveColliders.erase(id);
    impl_->movedStatics.erase(id);
    impl_->resetColliders.erase(id);
    impl_->colliders.erase(id);
    *collider.physicsId_ = 0;
    // Handlers run after the bookkeeping is done, since they may call back into the physics world.
    // An earlier handler can destroy either collider, so both references are tested before each
    // call.
    for (auto& [self, other] : exits) {
        if (self && other) {
            Collider* gone = other.get();
            impl_->Notify(
                *self, [gone](Component& c) { c.OnTriggerExit(*gone); }, "OnTriggerExit");
        }
    }
}

// Sorts a move by what it costs. A changed scale needs a new shape, a static collider needs its
// pose refreshed, and a collider on a child of a body has shifted within that body. One on the
// body's own object needs nothing here, as BodyMoved covers it.
void PhysicsWorld::ColliderMoved(Collider& collider) {
    if (impl_->writingBack) {
        return;
    }
    ColliderRecord* record = impl_->FindCollider(*collider.physicsId_);
    if (record == nullptr) {
        return;
    }
    if (record->body != nullptr) {
        if (!(collider.object().lossyScale() == record->scale)) {
            impl_->resolveColliders.insert(record->id);
            impl_->Prebuild(*record);
        } else if (&record->body->rigidbody->object() != &collider.object()) {
            impl_->movedChildren.insert(record->body->id);
        }
        return;
    }
    if (!(collider.object().lossyScale() == record->scale)) {
        impl_->resolveColliders.insert(record->id); // grown or shrunk: a new shape
        impl_->Prebuild(*record);
    } else {
        impl_->movedStatics.insert(record->id);
    }
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (ColliderRecord* record = impl_->FindCollider(*collider.physicsId_)) {
        impl_->resolveColliders.insert(record->id);
        impl_->Prebuild(*record);
    }
}

void PhysicsWorld::ColliderLayerChanged(Collider& collider) {
    if (ColliderRecord* record = impl_->FindCollider(*collider.physicsId_)) {
        // The record holds its own copy of the layer, which the sphere contact code reads, so it
        // has to be kept in step with the object.
        record->layer = collider.object().layer();
        impl_->resetColliders.insert(record->id);
    }
}

void PhysicsWorld::ColliderReparented(Collider& collider) {
    // A new parent can mean a different owning body, so the collider is resolved again in full.
    ColliderChanged(collider);
}

Ref<Rigidbody> PhysicsWorld::AttachedBody(const Collider& collider) const {
    BodyRecord* body = impl_->OwningBody(collider);
    return body != nullptr ? Ref<Rigidbody>(body->rigidbody) : Ref<Rigidbody>();
}

// Queues the body in changedBodies and makes no Bullet body yet. Until one exists, the step's
// loops pass the record over.
void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (impl_->FindBody(*rigidbody.physicsId_) != nullptr) {
        return;
    }
    auto record = std::make_unique<BodyRecord>();
    record->id = impl_->nextId++;
    record->rigidbody = &rigidbody;
    *rigidbody.physicsId_ = record->id;
    impl_->changedBodies.insert(record->id);
    impl_->bodies.emplace(record->id, std::move(record));
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* record = impl_->FindBody(*rigidbody.physicsId_);
    if (record == nullptr) {
        return;
    }
    // Torn down while the record is still whole; its id is then taken out of the four pending sets
    // before the map frees it.
    impl_->DestroyBody(*record);
    for (auto* set :
         {&impl_->changedBodies, &impl_->rebuildBodies, &impl_->movedBodies, &impl_->movedChildren}) {
        set->erase(record->id);
    }
    impl_->bodies.erase(record->id);
    *rigidbody.physicsId_ = 0;
}

void PhysicsWorld::BodyMoved(Rigidbody& rigidbody) {
    if (impl_->writingBack) {
        return;
    }
    if (BodyRecord* record = impl_->FindBody(*rigidbody.physicsId_)) {
        // A set holds the id once, however often the body is moved between steps.
        impl_->movedBodies.insert(record->id);
    }
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody) {
    if (BodyRecord* record = impl_->FindBody(*rigidbody.physicsId_)) {
        impl_->changedBodies.insert(record->id);
    }
}

void PhysicsWorld::BodyReparented(Rigidbody& rigidbody) {
    // Which colliders belong to which body may have changed.
    RemoveBody(rigidbody);
    // Registering again gives the body a new id, so an id remembered from before no longer finds
    // it.
    AddBody(rigidbody);
}

// Creates the record without a hinge. Solve skips it and the joint readings return 0 until the
// hinge is made.
void PhysicsWorld::AddJoint(HingeJoint& joint) {
    if (impl_->joints.contains(*joint.physicsId_)) {
        return;
    }
    auto record = std::make_unique<JointRecord>();
    record->id = impl_->nextId++;
    record->joint = &joint;
    *joint.physicsId_ = record->id;
    impl_->joints.emplace(record->id, std::move(record));
}

void PhysicsWorld::RemoveJoint(HingeJoint& joint) {
    // Erasing by key does nothing for a joint that was not registered, so no check is needed
    // first.
    impl_->joints.erase(*joint.physicsId_);
    *joint.physicsId_ = 0;
}

} // namespace tw
