#pragma once

// The one planar UV projection of all mesh builders: points are projected onto two axes in the
// plane of a normal and divided by a UV unit length (world units per texture repeat). With a
// normal pointing up the axes are world x and z; otherwise U = Cross(normal, up) (horizontal) and
// V = Cross(U, normal) (up the plane). A normal pointing straight down also uses world x and z.
// The up test is the variant's same-direction rule. Pure functions: each returns a new array of
// one UV per point.

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

template <class V> struct PlanarUVs {
    struct Axes {
        Vec3 UAxis;
        Vec3 VAxis;
    };
    static Axes ProjectionAxes(Vec3 NormalDir);

    // Measured from the centroid of the points; the third variant adds the offsets.
    static std::vector<Vec2> CalculateUVs(std::span<const Vec3> V3Var1, Vec3 NormalDir, float UVUnitLength,
                                          float XOffset = 0.0f, float YOffset = 0.0f);
    // Second variant: from the centroid, both axes turned about the normal by RotAlongNormalDeg
    // degrees when its magnitude exceeds 0.001, then the offsets added.
    static std::vector<Vec2> CalculateUVs00Rotated(std::span<const Vec3> V3Var1, Vec3 NormalDir,
                                                   float UVUnitLength, float RotAlongNormalDeg, float XOffset,
                                                   float YOffset);
    // Third variant: anchored at the world origin, the offsets added and the reference vertex's own
    // world x and y subtracted as they are (neither projected nor scaled).
    static std::vector<Vec2> CalculateUVs00Anchored(std::span<const Vec3> V3Var1, Vec3 NormalDir,
                                                    float UVUnitLength, float XOffset, float YOffset,
                                                    std::int32_t UVRefVert);
};

} // namespace tw
