#pragma once

// Contacts of a sphere with the colliders around it, made by us rather than by Bullet's pair
// algorithms, so that a ball rolls over the seams between unwelded faces as over one surface:
// each step takes the nearest point of every nearby triangle (or convex shape) of all touching
// colliders, sorts them by distance and drops each point that lies on or behind the contact plane
// of one already kept. What remains goes to the solver as fresh contacts.

#include "engine/physics/detail/PhysicsRecords.h"

#include <vector>

namespace tw::detail {

// A point counts as on a kept contact's plane within this distance.
inline constexpr float SeamTolerance = 2e-4f;

struct SphereCandidate {
    btVector3 point;       // world, on the other collider's surface
    btVector3 normal;      // world, unit, from that surface towards the sphere's centre
    float distance = 0.0f; // gap between the surfaces; negative while they overlap
    ColliderRecord* other = nullptr;
    int feature = 0; // triangle index within the other collider, for a stable order
};

// Appends the nearest points of other (its frame in otherWorld) whose gap to the sphere is at most
// maxDistance.
void CollectSphereCandidates(const btVector3& centre, float radius, float maxDistance,
                             const ColliderRecord& other, const btTransform& otherWorld,
                             std::vector<SphereCandidate>& out);

// Sorts candidates by distance (ties by collider and feature) and keeps each that lies in front of
// the planes of those kept before it.
void FilterSphereCandidates(std::vector<SphereCandidate>& candidates, std::vector<SphereCandidate>& kept);

// The point of triangle (a, b, c) nearest to p.
btVector3 ClosestPointOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                                 const btVector3& c);

} // namespace tw::detail
