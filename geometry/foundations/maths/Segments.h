#pragma once

// Points against lines and segments: projections, distances, the kernel's point-on-segment test,
// point coincidence and the quadratic curve.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"

namespace tw {

template <class Variant> class Segments {
public:
    // The distance from point to the unbounded line through origin and target.
    static float PointToRayDistance(Vec3 point, Vec3 origin, Vec3 target);
    // The projection on the unbounded line; MagnitudeVar is its signed distance from Pt1.
    static Vec3 ClosestPointAlongRay(Vec3 PtA, Vec3 Pt1, Vec3 Pt2, float& MagnitudeVar);
    // The nearest point of the segment; a projection up to 0.0001 beyond an end stays unclamped.
    static Vec3 ClosestPointAlongLine(Vec3 PtA, Vec3 Pt1, Vec3 Pt2);
    // The distance to the segment by bisection, keeping the half whose far end is nearer. Its
    // error shapes the on-segment test, so it is not replaced by the closed form. ClosestPt is
    // taken by value and has no effect. A bisection that stalls (the midpoint rounds to an end)
    // stops there, with the result the remaining iterations would give.
    static double PtLineDist(Vec3 Pt, Vec3 SPt, Vec3 EPt, Vec3 ClosestPt, double Tolerance);
    // The point-on-segment test of the whole kernel, ends included (or, with IgnoreEndPts, every
    // point within Tolerance of an end excluded).
    static bool PointLineCheck3dV2(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance, bool IgnoreEndPts = false);
    // The same in the XY projection, with absolute bounds on the products.
    static bool PointLineCheck2XY(Vec3 PtX, Vec3 Pt1, Vec3 Pt2);
    // Each of x, y and z (z too, whatever the name says) strictly within 0.1.
    static bool PointPointCheckXY(Vec3 Pt1, Vec3 Pt2);
    // Each component strictly within Tolerance: a box test, not a distance.
    static bool PointPointCheck3d(Vec3 Pt1, Vec3 Pt2, float Tolerance);
    static Vec3 V3Lerp(Vec3 V1, Vec3 V2, float t);
    // The quadratic Bezier curve with control point V2, by repeated interpolation.
    static Vec3 QuadraticCurve(Vec3 V1, Vec3 V2, Vec3 V3, float T);
    // The curve point; Dir is the unit tangent by a difference of 0.001 in T (backward from
    // 1 - Tol on).
    static Vec3 QuadCurvEstimatedDir(Vec3 V1, Vec3 V2, Vec3 V3, float T, Vec3& Dir, float Tol);
};

} // namespace tw
