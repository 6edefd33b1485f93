#pragma once

// The transformed and mirrored copies shared by the mesh records and the third-variant accumulator:
// turns about the X, then Z, then Y axis through the origin (degrees, each applied only when above
// 1e-9), then a move when the offset is longer than 1e-9; mirrored triangles swap their second and
// third index so that they keep facing outward.

#include "engine/core/Vec3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

// WithUV2 selects the third variant's maths library, otherwise the second's.
template <bool WithUV2>
void TransformInPlace(std::vector<Vec3>& verts, Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg);

std::vector<std::int32_t> MirroredTriangles(std::span<const std::int32_t> tris);

} // namespace tw
