#pragma once

// Mends the seams of the maze's slabs, one height level's slabs at a time. Neighbouring slabs butt
// and overlap without sharing anything, which shows in two ways:
// - an upright side of one slab that lies inside its neighbour reaches up to the floor's surface,
//   where it ties in depth with the neighbour's top and wins a pixel here and there: a dotted dark
//   line across the floor. Such parts of sides are cut away.
// - a corner of one slab often lies partway along an edge of another (a T-join), where a
//   rasteriser may cover the two sides of the edge with different end points. Every such edge is
//   split at the corner, so that each seam has the same end points on both sides.
// What stays visible keeps its positions, surface and UVs (interpolated on the split edges), and the
// number of meshes stays as it was.

#include "engine/core/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

// Distance within which a vertex counts as coinciding with another, or with an end of an edge.
inline constexpr double SlabSeamTolerance = 1e-4;
// Distance from an edge's line within which a vertex counts as lying on it.
inline constexpr double SlabSeamInLine = 1e-5;

// Both mends, sides first, as cutting a side adds corners along the top's edges.
void MendSlabSeams(std::vector<std::shared_ptr<const Mesh>>& meshes);

// Replaces each mesh with an upright rectangular side that another mesh's box hides in part by one
// with only the cells of that side that stay in the open.
void HideBuriedSides(std::vector<std::shared_ptr<const Mesh>>& meshes);

// Replaces each mesh whose edges carry vertices of the set (its own or its neighbours') by one
// with those edges split there; meshes without such edges are kept as they are.
void SplitSlabSeams(std::vector<std::shared_ptr<const Mesh>>& meshes);

// A mended slab mesh from its new parts, under the name of the mesh it replaces, finished as the
// maze's meshes are.
Mesh MendedSlabMesh(const Mesh& old, std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles,
                    std::vector<Vec2> uv, std::vector<Vec2> uv2);

} // namespace tw
