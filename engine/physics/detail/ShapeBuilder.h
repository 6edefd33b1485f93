#pragma once

// Builds a collider's Bullet shape from its description and its object's world scale.

#include "engine/physics/detail/PhysicsRecords.h"

#include <memory>
#include <vector>

namespace tw::detail {

// Collision margin of boxes and hulls; spheres and capsules have none beyond their radius.
inline constexpr float ConvexMargin = 0.001f;

// The shape, and through centre the offset of its frame from the object's origin in the object's
// rotated frame (scaled, not rotated).
BuiltShape BuildShape(const ColliderShape& description, Vec3 worldScale, btVector3& centre);

// Whether built is a triangle mesh shape made from exactly this mesh's vertices and triangles at
// this scale, bit for bit, so that building it again would give the same shape.
bool BuiltFromMesh(const BuiltShape& built, const Mesh& mesh, Vec3 worldScale);

// Bullet's view of triangles held elsewhere: vertices as x, y, z floats, three indices a triangle.
// Both must outlive it.
std::unique_ptr<btTriangleIndexVertexArray> IndexedTriangles(const std::vector<float>& vertices,
                                                             const std::vector<int>& indices);

// The shape's centre in the object's frame, scaled.
btVector3 ScaledCentre(const ColliderShape& description, Vec3 worldScale);

} // namespace tw::detail
