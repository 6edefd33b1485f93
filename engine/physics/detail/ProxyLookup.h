#pragma once

// From Bullet's objects back to our records. Private to engine/physics.

#include "engine/physics/detail/PhysicsRecords.h"

namespace tw::detail {

inline const ProxyOwner* OwnerOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<const ProxyOwner*>(object->getUserPointer()) : nullptr;
}

inline const ProxyOwner* OwnerOf(const btBroadphaseProxy* proxy) {
    return OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

inline const btCollisionObject* ObjectOf(const ColliderRecord& record) {
    if (record.object) {
        return record.object.get();
    }
    return record.body != nullptr ? record.body->body.get() : nullptr;
}

// The collider of a Bullet contact: a static collider itself, or the child of a compound (Bullet
// numbers the children in the contact's index; a mesh child numbers its triangles there instead).
inline const ColliderRecord* ColliderOf(const btCollisionObject* object, int index) {
    const ProxyOwner* owner = OwnerOf(object);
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

} // namespace tw::detail
