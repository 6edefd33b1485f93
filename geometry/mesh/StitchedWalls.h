#pragma once

// Wall pieces of the house generator that are stitched together later by vertex index: a straight
// slab from a face outline with window and door holes, a rounded corner between two walls, and a
// strip zipped between two rows of points. The connection record reports which vertices lie on
// the pieces' open ends, so that the stitcher can replace them by the neighbour's. Third variant.

#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/mesh/MeshRecords.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tw {

template <class V> struct StitchedWalls {
    // A slab whose thickness vector is PathPDR's Direction; front (mirrored placement), back and,
    // when TopCrSeV3s is given, a top strip along those outline vertices. Ends and bottom stay open.
    // The caller fills PVEP's SConnF and EConnF; the back and top lists are filled here.
    static V3ertTrisUVComb ExtrudePathForStitchhWall(
        std::span<const Vec3> CrSect, const PosDirRot& PathPDR, Vec2 UVPt, Vec2 EndCoverUVPt,
        P3assVarForExtrudePathForStitchhWall& PVEP, std::optional<std::span<const std::int32_t>> SGS,
        std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength, float XOffset, float YOffset,
        std::optional<std::span<const std::int32_t>> TopCrSeV3s) requires(V::Index == 3);
    // A corner joining a wall along X (its end at x = 0, thickness along +Z) to a wall along Z; its
    // vertices all carry the walls' second UV (409, 0).
    static V3ertTrisUVComb CurvedCornerForStitchWall(P3assVarForExtrudePathForStitchhWall& PVEP, float WallHt,
                                                     float WallThickness, float CornerRadius,
                                                     float UnitLength,
                                                     std::optional<std::span<const Vec2>> UV2Pt,
                                                     float UVUnitLength, bool WithTopCover, float XOffset,
                                                     float YOffset) requires(V::Index == 3);
    // A strip joining matching stations of two rows (each point's foot on the other row is
    // inserted), run to both rows' end points; with CloseLoop a closed ring.
    static M3eshVariblesCls StichVerts(std::span<const Vec3> VA, std::span<const Vec3> VB, Vec2 UVPt,
                                       bool CloseLoop) requires(V::Index == 3);
};

} // namespace tw
