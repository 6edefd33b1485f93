#pragma once

// The physics world's own records of colliders, bodies and hinges, and the Bullet objects that
// stand for them. Private to engine/physics.

#include "engine/core/Vec3.h"
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {
class Rigidbody;
class HingeJoint;
} // namespace tw

namespace tw::detail {

struct ColliderRecord;
struct BodyRecord;

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// A hull face triangle with its outward plane.
struct HullTriangle {
    btVector3 a, b, c;
    btVector3 normal;
};

// A hull face's outward plane: its normal and one of its corners.
struct HullFace {
    btVector3 normal;
    btVector3 point;
};

// A collider's shape as built for Bullet, in the collider's own frame (its centre at the origin),
// with the object's world scale applied.
struct BuiltShape {
    enum class Kind { Empty, Box, Sphere, Capsule, Mesh, Hull };
    Kind kind = Kind::Empty;
    std::unique_ptr<btCollisionShape> shape;
    // Triangle data that the mesh shape refers to.
    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    // The mesh shape's tree, which the shape uses but does not own.
    std::unique_ptr<btOptimizedBvh> tree;
    // Analytic forms for sphere contacts.
    btVector3 halfExtents{0, 0, 0};
    float radius = 0.0f;
    float halfHeight = 0.0f; // capsule: half the distance between the cap centres
    int axis = 1;
    std::vector<HullTriangle> hull;
    // The hull's faces, one for each run of its triangles that share a plane and a first corner, in
    // their order.
    std::vector<HullFace> hullFaces;
    // One direction for each set of the hull's parallel edges, of unit length.
    std::vector<btVector3> hullEdges;
};

// What every Bullet collision object points back to.
enum class ProxyKind { Body, StaticCollider, Trigger };
struct ProxyOwner {
    ProxyKind kind = ProxyKind::StaticCollider;
    ColliderRecord* collider = nullptr;
    BodyRecord* body = nullptr;
};

struct ColliderRecord {
    std::uint64_t id = 0;
    Collider* collider = nullptr;
    BodyRecord* body = nullptr; // the body it belongs to; null for a static collider
    BuiltShape shape;
    // A triangle mesh shape built when the mesh was set, taken by the next resolve if it was built
    // from the very mesh data that the collider then holds. Building a mesh's tree is most of the
    // cost of a level's colliders; made here, it falls into the level's build rather than into the
    // first step of play.
    BuiltShape prebuilt;
    btTransform localToBody = btTransform::getIdentity(); // collider frame in the body's frame
    btTransform world = btTransform::getIdentity();       // collider frame in the world
    // Static colliders and triggers have an object of their own; a body's solid colliders are
    // children of its compound shape.
    std::unique_ptr<btCollisionObject> object;
    ProxyOwner owner;
    Vec3 scale = Vec3::One();                         // the object's world scale the shape was built for
    btVector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0}; // last given to the broadphase
    int layer = 0;
    bool trigger = false;
};

struct BodyRecord {
    std::uint64_t id = 0;
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> solids; // in registration order
    std::vector<ColliderRecord*> triggers;
    ProxyOwner owner;
    // The body's only solid collider when that is a sphere on a dynamic body: its contacts are ours.
    ColliderRecord* sphere = nullptr;
    bool kinematic = false;
    bool teleported = false;
    bool hasProxy = false;
    bool writeBack = false;                           // the physics moved it this step
    btVector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0}; // last given to the broadphase
    // A kinematic body's pose as the physics last placed it.
    btTransform placed = btTransform::getIdentity();
};

struct JointRecord {
    std::uint64_t id = 0;
    HingeJoint* joint = nullptr;
    BodyRecord* body = nullptr; // the body it was made for
    std::unique_ptr<btHingeConstraint> hinge;
};

} // namespace tw::detail
