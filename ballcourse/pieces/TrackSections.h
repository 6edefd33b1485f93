#pragma once

// The cross-sections of a walled track in its local frame (x across the track, y up, z along the
// travel, every point at z = 0), shared by both track builders. The floor's top is the centre
// line, the floor slab WallThickness thick and as wide as the walls' outer faces; the walls stand
// on it just outside the clear width and the cover lies on them. Each outline runs so that +z
// crossed with an edge points out of the solid. World units.

#include "engine/core/Vec3.h"

#include <vector>

namespace tw::TrackSections {

// Half the width over the walls' outer faces.
inline float OuterHalf(float PathWidth, float WallThickness) {
    return WallThickness + PathWidth / 2.0f;
}

inline std::vector<Vec3> Floor(float PathWidth, float WallThickness) {
    const float h = OuterHalf(PathWidth, WallThickness);
    return {{h, -WallThickness, 0}, {-h, -WallThickness, 0}, {-h, 0, 0}, {h, 0, 0}};
}

inline std::vector<Vec3> PlusXWall(float PathWidth, float WallThickness, float WallHt) {
    const float h = OuterHalf(PathWidth, WallThickness);
    const float inner = PathWidth / 2.0f;
    return {{h, 0, 0}, {inner, 0, 0}, {inner, WallHt, 0}, {h, WallHt, 0}};
}

inline std::vector<Vec3> MinusXWall(float PathWidth, float WallThickness, float WallHt) {
    const float h = OuterHalf(PathWidth, WallThickness);
    const float inner = PathWidth / 2.0f;
    return {{-inner, 0, 0}, {-h, 0, 0}, {-h, WallHt, 0}, {-inner, WallHt, 0}};
}

inline std::vector<Vec3> Cover(float PathWidth, float WallThickness, float WallHt) {
    const float h = OuterHalf(PathWidth, WallThickness);
    return {{-h, WallHt, 0}, {-h, WallHt + WallThickness, 0}, {h, WallHt + WallThickness, 0}, {h, WallHt, 0}};
}

} // namespace tw::TrackSections
