/*
 * Finds perpendicular feet, mostly by building a plane and dropping the point onto it.
 * PtLineClosestPt is the base for the segment, signed-distance and distance variants, and
 * RayRayDist falls back on it for parallel lines. ClosestPtOnEdge builds on PerpPtOnEdge, then
 * moves to the boundary if the foot lies outside the polygon.
 */
#include "geometry/foundations/maths/Perpendiculars.h"

#include "geometry/foundations/maths/GeometryLibrary.h"

#include <array>

namespace tw {

template <class V> Vec3 Perpendiculars<V>::PtLineClosestPt(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance) {
    const Vec3 a = Pt - SPt;
    const Vec3 d = EPt - SPt;
    const Vec3 n = Vec3::Cross(a, d);
    const float lengthA = Vec3::Magnitude(a);
    const float lengthD = Vec3::Magnitude(d);
    if (lengthA < 1.0f && lengthD < 1.0f) {
        // The magnitude of n is the distance times the line length, not the distance itself. With
        // both vectors under 1, the caller's Tolerance is replaced, and the test becomes a sine
        // below 0.001.
        Tolerance = static_cast<double>(lengthA) * 0.001 * static_cast<double>(lengthD);
    }
    if (Tolerance > static_cast<double>(Vec3::Magnitude(n))) {
        return Pt;
    }
    const Vec3 c = Vec3::Cross(d, n);
    if (Vec3::Dot(c, c) < 1e-6f) {
        // Short lines: the plane through the line would be too small to intersect reliably, so
        // the foot is taken along the line itself rather than answered with the origin. A line
        // of no length has only SPt.
        const float dd = Vec3::Dot(d, d);
        return dd > 0.0f ? SPt + d * (Vec3::Dot(a, d) / dd) : SPt;
    }
    // This plane holds the line and stands square to the direction from the line to Pt, so its
    // foot is also the foot on the line.
    const std::array<Vec3, 3> plane = {EPt, SPt, SPt + n};
    return GeometryLibrary<V>::FootOnTrianglePlane(plane, Pt, c);
}

template <class V>
Vec3 Perpendiculars<V>::PtLineSegmentClosestPt(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance) {
    const Vec3 q = PtLineClosestPt(Pt, SPt, EPt, Tolerance);
    // Seen from a foot beyond either end, both ends lie the same way.
    if (GeometryLibrary<V>::VectWithinSameDir(q - SPt, q - EPt)) {
        return Vec3::Distance(Pt, EPt) < Vec3::Distance(Pt, SPt) ? EPt : SPt;
    }
    return q;
}

template <class V>
float Perpendiculars<V>::PtLineProjDistFromSt(Vec3 Pt, Vec3 SPt, Vec3 EPt, double /*Tolerance*/) {
    const Vec3 q = PtLineClosestPt(Pt, SPt, EPt, 1e-6);
    const float d = Vec3::Distance(SPt, q);
    const float toEnd = Vec3::Distance(q, EPt);
    // On a line from 0 to 10, a foot at -3 is 13 from the end and 3 from the start, so the result
    // is -3. A foot at 25 is 15 from the end, over the length too, and stays positive only through
    // the second test.
    if (toEnd > Vec3::Distance(SPt, EPt) && toEnd > Vec3::Distance(q, SPt)) {
        return -d;
    }
    return d;
}

template <class V>
double Perpendiculars<V>::PtLineDistWithOutClosestPt(Vec3 Pt, Vec3 SPt, Vec3 EPt, Vec3& ClosestPt,
                                                     double Tolerance) {
    ClosestPt = PtLineClosestPt(Pt, SPt, EPt, Tolerance);
    return static_cast<double>(Vec3::Distance(Pt, ClosestPt));
}

template <class V> Vec3 Perpendiculars<V>::PerpPtOnEdge(Vec3 Pt, std::span<const Vec3> Edge) {
    using Lib = GeometryLibrary<V>;
    const std::array<Vec3, 3> t = Lib::ExtractAnArbitraryTrisFromEdge(Edge);
    const Vec3 n = Lib::GetNormal(t[0], t[1], t[2]);
    if (Vec3::Identical(n, Vec3::Zero())) {
        return Vec3::Zero();
    }
    return Lib::FootOnTrianglePlane(t, Pt, n);
}

template <class V>
Vec3 Perpendiculars<V>::ClosestPtOnEdge(Vec3 PtV, std::span<const Vec3> EV, float& ClosestDistV) {
    const Vec3 p = PerpPtOnEdge(PtV, EV);
    Vec3 closest;
    int closestNo = -1;
    float closestDist = 0.0f;
    bool along = false;
    int v1 = -1;
    int v2 = -1;
    const bool inside = GeometryLibrary<V>::PtIsInsidePolygonSamePlaneVer3(EV, p, closest, closestNo,
                                                                           closestDist, along, v1, v2);
    ClosestDistV = Vec3::Distance(PtV, p);
    return inside ? p : closest;
}

template <class V>
double Perpendiculars<V>::RayRayDist(Vec3 PtA, Vec3 PtB, Vec3 Pt1, Vec3 Pt2, Vec3& IntPtA, Vec3& IntPt1) {
    using Lib = GeometryLibrary<V>;
    const Vec3 n = Lib::GetNormal(Vec3::Zero(), PtB - PtA, Pt2 - Pt1);
    if (static_cast<double>(Vec3::Magnitude(n)) < 0.0001) {
        IntPtA = PtA;
        IntPt1 = PtLineClosestPt(PtA, Pt1, Pt2, 1e-6);
        return static_cast<double>(Vec3::Distance(IntPtA, IntPt1));
    }
    // The plane holds the first line and runs parallel to the second, so s and e are the second
    // line's shadow on it.
    const std::array<Vec3, 3> plane = {PtA, PtB, PtA + Lib::GetNormal(PtA, PtB, PtA + n)};
    const Vec3 s = Lib::FootOnTrianglePlane(plane, Pt1, n);
    const Vec3 e = Lib::FootOnTrianglePlane(plane, Pt2, n);
    Vec3 r;
    // Only r is used: it is written even when the lines meet outside the given points.
    Lib::LineLineCheckSamePlane(PtA, PtB, s, e, r);
    IntPtA = r;
    // Pt1 - s is the gap between the lines, which lifts r back onto the second line.
    IntPt1 = Pt1 - s + r;
    return static_cast<double>(Vec3::Distance(IntPtA, IntPt1));
}

template class Perpendiculars<FirstVariant>;
template class Perpendiculars<ThirdVariant>;

} // namespace tw
