#pragma once

// CrMPolygonViaEdgeV2: one planar polygon with holes (loops back to back, outline first; the
// outline runs so that Cross(next - v, prev - v) points along NormalDir at convex corners, holes
// the other way) becomes a triangle mesh. Every reflex corner is split by diagonals to other
// vertices until no angle at it reaches a half turn; the convex pieces are then walked and fanned.
// The mesh keeps the input vertices unchanged and in order (also unused ones), so callers can map
// mesh vertices back to polygon vertices.
//
// Second variant: constant UVs, and without reflex corners only the loop at vertex 0 is fanned.
// Third variant: planar or constant UVs, an optional constant second UV, near-full turns read as
// 0 while walking, and every convex island loop is fanned.

#include "engine/core/Mesh.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

template <class V> struct PolygonMesher {
    static Mesh CrMPolygonViaEdgeV2(std::span<const Vec3> MV, Vec3 NormalDir,
                                    std::span<const std::int32_t> SubGroupsStarts, std::int32_t NoOfSubGroups,
                                    Vec2 UVPt, float UVUnitLength) requires(V::Index == 2);
    static Mesh CrMPolygonViaEdgeV2(std::span<const Vec3> MV, Vec3 NormalDir,
                                    std::span<const std::int32_t> SubGroupsStarts, std::int32_t NoOfSubGroups,
                                    Vec2 UVPt, float UVUnitLength, std::optional<std::span<const Vec2>> UV2Pt,
                                    float XOffset, float YOffset,
                                    std::int32_t UVRefVert) requires(V::Index == 3);

    // The triangle list of the meshing, in output order.
    static std::vector<std::int32_t> Triangulate(std::span<const Vec3> MV, Vec3 NormalDir,
                                                 std::span<const std::int32_t> SubGroupsStarts,
                                                 std::int32_t NoOfSubGroups);
};

} // namespace tw
