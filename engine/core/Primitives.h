#pragma once

// The meshes of the engine's standard shapes, with UVs, normals and tangents:
// a unit cube centred on the origin; a sphere of diameter 1; a cylinder 2 high and 1 across
// (along y); a capsule 2 high and 1 across; a plane of 10 by 10 facing +y; a unit quad facing -z.

#include "engine/core/Mesh.h"

#include <cstddef>

namespace tw {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };
inline constexpr std::size_t PrimitiveTypeCount = 6;

Mesh MakePrimitiveMesh(PrimitiveType type);

} // namespace tw
