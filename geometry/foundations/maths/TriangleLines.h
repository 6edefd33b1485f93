#pragma once

// Lines and segments against a triangle and its plane. TrianglePlaneIntersection is the kernel's
// way of dropping a point onto the plane of three points. The triangle normal is
// (T0 - T1) x (T2 - T1), not normalised, so its thresholds scale with the triangle's size.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"

#include <span>

namespace tw {

template <class Variant> class TriangleLines {
public:
    // Where the unbounded line P1-P2 meets the triangle's plane. When the line runs parallel to
    // it (|(P2 - P1) . N| below 1e-6), the crossing of the segment with the triangle's edges
    // nearest P1 (with IgnoreLineEndPts, one closer than 0.01 to an end does not count), else the
    // last crossing found, else the origin.
    static Vec3 TrianglePlaneIntersection(std::span<const Vec3> TriangleVects, Vec3 P1, Vec3 P2,
                                          bool IgnoreLineEndPts);
    // The line-plane point, or false with (0,0,0) when parallel.
    static bool TrianglePlaneIntersectionBoolNoParallel(std::span<const Vec3> TriangleVects, Vec3 P1, Vec3 P2,
                                                        Vec3& IntPt, bool IgnoreLineEndPts);
    // Whether the segment passes through the triangle. ToleranceVar is a distance to the edges
    // and also the angle band (radians) of the winding test.
    static bool LineSegmentTriangleCheck3d(std::span<const Vec3> TriangleVects, Vec3 P1, Vec3 P2,
                                           Vec3& IntPtVar, float ToleranceVar, bool IgnoreLineEndPts);
    // The angle between DirV and the range of directions from DR1 to DR2: DirV is projected on
    // the range's plane (normal DRRangeNormal, or DR1 x DR2 when that is zero); inside the range
    // the result is DirV's angle to that plane, outside it the angle to the nearer boundary.
    static float DirClosestAngToDirRange(Vec3 DirV, Vec3 DR1, Vec3 DR2, Vec3 DRRangeNormal);

    // The foot of the line through P along Dir on the triangle's plane, also for small triangles
    // and directions: TrianglePlaneIntersection, except that it projects whenever (Dir . N) is not
    // zero. The feet of perpendiculars use it, so that a small valid triangle or line still gets
    // its true foot rather than the parallel case's answer.
    static Vec3 FootOnTrianglePlane(std::span<const Vec3> TriangleVects, Vec3 P, Vec3 Dir);

private:
    static Vec3 Intersect(std::span<const Vec3> TriangleVects, Vec3 P1, Vec3 P2, bool IgnoreLineEndPts);
};

} // namespace tw
