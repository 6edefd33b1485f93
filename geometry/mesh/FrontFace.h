#pragma once

// The front face of the slab and wall builders that place an outline on one pose: the outline
// mirrored in x, placed by the list form on the pose's negated Direction and meshed facing
// -Direction. The house plans are drawn to this mirrored placement.

#include "engine/core/Mesh.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/SectionPlacement.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

template <class V>
Mesh PlacedFrontFace(std::span<const Vec3> section, const PosDirRot& pose,
                     std::span<const std::int32_t> starts, Vec2 coverUV, std::span<const Vec2> uv2,
                     float uvUnitLength, float xOffset, float yOffset) {
    std::vector<Vec3> mirrored(section.begin(), section.end());
    V::Math::MirrorV3sXYY(mirrored);
    PosDirRot reversed;
    reversed.Position = pose.Position;
    reversed.Direction = -pose.Direction;
    reversed.RotationAngle = pose.RotationAngle;
    const std::vector<Vec3> placed = SectionPlacement<V>::MoveRotateV3s(mirrored, reversed);
    return PolygonMesher<V>::CrMPolygonViaEdgeV2(placed, -pose.Direction, starts,
                                                 static_cast<std::int32_t>(starts.size()), coverUV,
                                                 uvUnitLength, uv2, xOffset, yOffset, 0);
}

} // namespace tw
