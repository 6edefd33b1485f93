/*
 * Tests points, segments and planes against a plane, working from dot products with the plane's
 * normal. SegmentPlane does the intersection for both public segment tests, which differ just in
 * the answer they give for a parallel segment. The projections and BetweenProduct go through those
 * two for the intersection point and ignore the returned bool, so IntPt has to be written on false
 * results as well. Nothing is stored between calls.
 */
#include "geometry/foundations/maths/Planes.h"

#include "geometry/foundations/maths/GeometryLibrary.h"
#include "geometry/foundations/poses/AxisCls.h"

#include <cmath>

namespace tw {

namespace {
constexpr double ParallelLimit = 0.000001;
constexpr float OnPlaneTolerance = 0.0001f;
// A half turn held as a float is about 3.14159274, just above this value, so it still passes
// opening >= Pi.
constexpr double Pi = 3.1415927;
} // namespace

template <class V> Vec3 Planes<V>::FrameAxis(Vec3 direction) {
    AxisCls frame;
    frame.Define(direction);
    return frame.XX;
}

template <class V> bool Planes<V>::PointIsOnPlane(Vec3 Pt, const PosDir& PlaneNormalPD, float Tolerance) {
    const Vec3 n = Vec3::Normalize(PlaneNormalPD.Direction);
    return std::fabs(Vec3::Dot(Pt - PlaneNormalPD.Position, n)) <= Tolerance;
}

template <class V> bool Planes<V>::LineisParallelToPlane(Vec3 P1, Vec3 P2, const PosDir& NormalPD) {
    const Vec3 n = FrameAxis(NormalPD.Direction);
    // The dot product is not divided by the segment's length, so a very short segment can count as
    // parallel at a steep angle, and two equal points do.
    return std::fabs(static_cast<double>(Vec3::Dot(P2 - P1, n))) < ParallelLimit;
}

template <class V>
bool Planes<V>::SegmentPlane(Vec3 P1, Vec3 P2, const PosDir& plane, Vec3& IntPt, bool parallelResult) {
    const Vec3 n = FrameAxis(plane.Direction);
    const float b = Vec3::Dot(P2 - P1, n);
    if (std::fabs(static_cast<double>(b)) < ParallelLimit) {
        IntPt = P1;
        return parallelResult;
    }
    // The length and sign of n cancel in t. With P1 at height 0, P2 at height 10 and a level plane
    // at 4, t is 0.4 and the segment hits; a plane at 12 gives t = 1.2, so IntPt lies beyond P2
    // and the result is false.
    const float t = Vec3::Dot(plane.Position - P1, n) / b;
    IntPt = P1 + (P2 - P1) * t;
    return t >= 0.0f && t <= 1.0f;
}

template <class V>
bool Planes<V>::LineSegmentPlaneInt(Vec3 P1, Vec3 P2, const PosDir& NormalPD, Vec3& IntPt) {
    return SegmentPlane(P1, P2, NormalPD, IntPt, true);
}

template <class V>
bool Planes<V>::LineSegmentPlaneIntIgnoreParallelLines(Vec3 P1, Vec3 P2, const PosDir& NormalPD,
                                                       Vec3& IntPt) {
    return SegmentPlane(P1, P2, NormalPD, IntPt, false);
}

template <class V> Vec3 Planes<V>::ProjectV3OnPlane(Vec3 V3, Vec3 ProjDir, Vec3 PlPt, Vec3 PlNorm) {
    Vec3 projected;
    // The second point only gives the line a direction, so t is the signed distance to travel and
    // may be negative. From height 5 with ProjDir up and the plane at 0, t is -5 and the point
    // moves back down.
    LineSegmentPlaneIntIgnoreParallelLines(V3, V3 + Vec3::Normalize(ProjDir), PosDir(PlPt, PlNorm),
                                           projected);
    return projected;
}

template <class V>
std::vector<Vec3> Planes<V>::ProjectV3sOnPlane(std::span<const Vec3> V3s, Vec3 ProjDir, Vec3 PlPt,
                                               Vec3 PlNorm) {
    const PosDir plane(PlPt, PlNorm);
    const Vec3 step = Vec3::Normalize(ProjDir);
    std::vector<Vec3> projected(V3s.size());
    for (std::size_t i = 0; i < V3s.size(); ++i) {
        LineSegmentPlaneIntIgnoreParallelLines(V3s[i], V3s[i] + step, plane, projected[i]);
    }
    return projected;
}

template <class V>
float Planes<V>::BetweenProduct(Vec3 PtV, const PosDir& CuttingPlane1, const PosDir& CuttingPlane2) {
    const Vec3 n1 = Vec3::Normalize(CuttingPlane1.Direction);
    const Vec3 n2 = Vec3::Normalize(CuttingPlane2.Direction);
    Vec3 f1;
    Vec3 f2;
    // Stepping along each plane's own normal makes f1 and f2 the perpendicular feet of PtV,
    // whichever way the normals face.
    LineSegmentPlaneInt(PtV, PtV + n1, CuttingPlane1, f1);
    LineSegmentPlaneInt(PtV, PtV + n2, CuttingPlane2, f2);
    // Both sides are measured along plane 1's normal.
    const float s1 = Vec3::Dot(Vec3::Normalize(PtV - f1), n1);
    // Normalising drops the distances, so Tolerance bounds a product of cosines, not a length. For
    // planes at x = 0 and x = 10, a point at x = 4 gives 1 * -1 = -1 (between), and one at x = 12
    // gives 1 * 1 = 1 (beyond).
    const float s2 = Vec3::Dot(Vec3::Normalize(PtV - f2), n1);
    return s1 * s2;
}

template <class V>
bool Planes<V>::IsInBetweenPlanes(Vec3 PtV, const PosDir& CuttingPlane1, const PosDir& CuttingPlane2,
                                  float Tolerance) {
    return BetweenProduct(PtV, CuttingPlane1, CuttingPlane2) < Tolerance;
}

template <class V>
bool Planes<V>::IsInBetweenPlanesOnPlaneInclusive(Vec3 PtV, const PosDir& CuttingPlane1,
                                                  const PosDir& CuttingPlane2, float Tolerance) {
    return BetweenProduct(PtV, CuttingPlane1, CuttingPlane2) <= Tolerance;
}

template <class V>
int Planes<V>::LineIsInFrontOfPlane(Vec3 Pt1, Vec3 Pt2, Vec3 LineNormal, const PosDir& PlanePD) {
    const bool firstOn = PointIsOnPlane(Pt1, PlanePD, OnPlaneTolerance);
    Vec3 v;
    if (!firstOn) {
        // With Pt2 on the plane, v runs from the plane to the free end, as in the last branch, so
        // swapping the ends keeps the answer. When both ends lie on the plane, v is a cross
        // product and swapping them reverses it.
        v = Pt1 - Pt2;
    } else if (PointIsOnPlane(Pt2, PlanePD, OnPlaneTolerance)) {
        v = Vec3::Cross(LineNormal, Pt2 - Pt1);
    } else {
        v = Pt2 - Pt1;
    }
    return GeometryLibrary<V>::VectWithinSameDir(v, PlanePD.Direction) ? 1 : -1;
}

template <class V>
bool Planes<V>::LineCross2DirPlane(Vec3 Pt1, Vec3 Pt2, std::span<const Vec3> PlRays, Vec3 Norm) {
    using Lib = GeometryLibrary<V>;
    // Ends in opposite directions from the origin mean that the segment passes through the origin,
    // the tip of the sector, where the side tests below would have no direction to judge.
    if (Vec3::Magnitude(Vec3::Normalize(Pt1) + Vec3::Normalize(Pt2)) < 0.0001f) {
        return true;
    }
    // A segment running against Norm is decided by where it crosses, like any other.
    Vec3 x;
    // A segment parallel to the plane passes this test with x = Pt1, so Pt1 alone is then judged
    // against the sector.
    if (!LineSegmentPlaneInt(Pt1, Pt2, PosDir(Vec3::Zero(), Norm), x)) {
        return false;
    }
    const Vec3 r0 = PlRays[0];
    const Vec3 r1 = PlRays[1];
    const Vec3 c0 = Vec3::Cross(r0, Norm);
    const Vec3 c1 = Vec3::Cross(r1, Norm);
    const double opening = Lib::FindAngleCW(Vec3::Zero(), -r0, r1, Norm, 0.0001f);
    // Below a half turn the sector is the overlap of the two half planes, so x must agree with
    // both c0 and c1; from a half turn up it is their union, and one is enough.
    if (Lib::VectWithinSameDir(x, c0)) {
        return opening >= Pi ? true : Lib::VectWithinSameDir(x, c1);
    }
    return opening < Pi ? false : Lib::VectWithinSameDir(x, c1);
}

template <class V> int Planes<V>::PlanePlaneCompare(const PosDir& P1, const PosDir& P2, float Tol) {
    // The sum of two unit normals has length 2 when they agree and 0 when they oppose. Tol applies
    // to the opposed case alone; the agreeing case has its own fixed band of 0.00001 around 2.
    const float s = Vec3::Magnitude(Vec3::Normalize(P1.Direction) + Vec3::Normalize(P2.Direction));
    int sign = 0;
    if (s < Tol) {
        sign = -1;
    } else if (s - 0.00001f < 2.0f && s + 0.00001f > 2.0f) {
        sign = 1;
    } else {
        return 0;
    }
    // Opposed normals on planes 5 apart give sign -1 and on 2, hence -2.
    const int on = PointIsOnPlane(P1.Position, P2, OnPlaneTolerance) ? 1 : 2;
    return on * sign;
}

// The member definitions live in this source file, so another variant needs its own instantiation
// line here to link.
template class Planes<FirstVariant>;
template class Planes<ThirdVariant>;

} // namespace tw
