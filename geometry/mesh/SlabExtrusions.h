#pragma once

// Slabs of constant thickness from one planar outline with holes (third kernel variant): a front
// face from the polygon mesher, a back face that is a moved, flipped copy of it, and a side strip
// between the two outlines.
//
// ExtrudeEdgeSimple takes the outline in world coordinates, counter-clockwise about Dir (whose
// length is the thickness; the slab lies behind the outline) and shares side vertices across
// nearly straight corners (between 135 and 225 degrees). The floor and column builders place an
// outline drawn in the local frame on one pose, front face mirrored in x on the negated Direction
// (the house plans are drawn to that); the floor copies the face's UVs to its sides, the column
// runs its side u along the outline's length.

#include "engine/core/Mesh.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshAccumulator.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tw {

template <class V> struct SlabExtrusions {
    // WithFace and WithSides are accepted and change nothing.
    static V3ertTrisUVComb ExtrudeEdgeSimple(std::span<const Vec3> V3s, Vec3 Dir, Vec2 UVPt,
                                             Vec2 EndCoverUVPt,
                                             std::optional<std::span<const std::int32_t>> SGS,
                                             std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength,
                                             float XOffset, float YOffset, bool WithFace,
                                             bool WithSides) requires(V::Index == 3);
    static V3ertTrisUVComb ExtrudePathForFloor(std::span<const Vec3> CrSect, const PosDirRot& PathPDR,
                                               float Thickness, Vec2 UVPt, Vec2 EndCoverUVPt,
                                               std::optional<std::span<const std::int32_t>> SGS,
                                               std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength,
                                               float XOffset, float YOffset, bool WithFace,
                                               bool WithSides) requires(V::Index == 3);
    // Each loop's side strip closes on itself.
    static V3ertTrisUVComb ExtrudePathForColumn(std::span<const Vec3> CrSect, const PosDirRot& PathPDR,
                                                float Thickness, Vec2 UVPt, Vec2 EndCoverUVPt,
                                                std::optional<std::span<const std::int32_t>> SGS,
                                                std::optional<std::span<const Vec2>> UV2Pt,
                                                float UVUnitLength, float XOffset, float YOffset,
                                                bool WithFace, bool WithSides) requires(V::Index == 3);
    // Every vertex moved by Dir, UV and UV2 copied, triangles turned over; nothing recalculated.
    static Mesh ProjectMeshAtBack(const Mesh& FrontMesh, Vec3 Dir) requires(V::Index == 3);
};

} // namespace tw
