#pragma once

// The house generator's two layouts: plan coordinates (x, y, plan z) and relative world layout
// (offsets from the insertion point, heights above a storey's wall top). A roof facet point
// (x, y, z) is the relative world vector (x, -z, y), so plan z -h is height h.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/poses/PosDir.h"

namespace tw::planlayout {

inline Vec3 WorldOfPlan(Vec3 p) {
    return {p.x, -p.z, p.y};
}

// Where the vertical line through rel meets the plane; 0 when it runs parallel to it.
inline float HeightOnPlane(Vec3 rel, const P3osDir& plane) {
    const Vec3 foot{rel.x, 0.0f, rel.z};
    Vec3 hit;
    M3iscFunctions::LineSegmentPlaneInt(foot, foot + Vec3::Up(), plane, hit);
    return hit.y;
}

} // namespace tw::planlayout
