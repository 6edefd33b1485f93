#pragma once

// The closed end of a stationary-bumper track piece and the bumper pad that sits in it.
//
// EndJumperWall builds, from the piece's entry pose, a U-shaped wall (two side walls joined by a
// semicircular end, WallHt high and WallThickness thick outside the channel WidthV wide) and a floor
// plate FloorThickness thick with a circular hole of diameter WidthV. It hands out the floor, the
// hole's centre on the floor's top surface and the bumper frame (XX towards the far end of the arc,
// YY the floor's normal around the hole). Positions and triangles only; no UVs.
//
// ShapedStationaryBumper builds the pad from its rim outline (in the plane y = 0 of the pad's
// frame): a shallow dish down to a groove ring, a flat groove floor, a flat bottom DepthOfBumper
// below the rim and a side band with vertices of its own, so the rim and the bottom have sharp edges.

#include "engine/core/Mesh.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <cstdint>
#include <span>

namespace tw {

template <class V> struct BumperPieces {
    // EndShape 1 (a 14-point outline that was never finished) is rejected with invalid_argument;
    // every other value gives the 18-point outline.
    static Mesh EndJumperWall(const PosDirRot& InPDR, float BNRotAngFromUp, Mesh& FloorMesh,
                              Vec3& ReturnBumperCenterV3, AxisCls& AxisBumper, std::int32_t EndShape,
                              float WidthV, float WallHt, float WallThickness, float FloorThickness);
    static Mesh ShapedStationaryBumper(std::span<const Vec3> V3Arr, float DepthOfBumper, float DepthOfGroove,
                                       float CenterRadius);
};

} // namespace tw
