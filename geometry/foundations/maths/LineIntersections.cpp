/*
 * Finds where lines, segments and circles meet, and which polygon edge lies under a point. The 3D
 * tests share one path: GetIntPtAtSamePlane solves for the meeting point of the unbounded lines,
 * then tolerance checks decide whether that point lies on each segment. LineLineCheckV2 and
 * LineArcCheck compute from x and y and treat near-vertical segments apart, because a slope would
 * divide by almost zero there. Nothing is kept between calls, and output points can be overwritten
 * even when the returned flag is false.
 */
#include "geometry/foundations/maths/LineIntersections.h"

#include "geometry/foundations/maths/GeometryLibrary.h"

#include <cmath>

namespace tw {

namespace {
constexpr double SecondSegmentTolerance = 0.001;
constexpr float VerticalTolerance = 0.0001f;

bool WithinBand(float value, float band) {
    return value - band < 0.0f && value + band > 0.0f;
}
} // namespace

template <class V> Vec3 LineIntersections<V>::GetIntPtAtSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e) {
    using Lib = GeometryLibrary<V>;
    const Vec3 d1 = v1e - v1s;
    const Vec3 d2 = v2e - v2s;
    const auto l1 = static_cast<double>(Vec3::Magnitude(d1));
    const auto l2 = static_cast<double>(Vec3::Magnitude(d2));
    // With unit directions, r below is a distance along the second line. A segment of no length
    // divides zero by zero here, and the NaN carries through to the result.
    const double u1x = d1.x / l1, u1y = d1.y / l1, u1z = d1.z / l1;
    const double u2x = d2.x / l2, u2y = d2.y / l2, u2z = d2.z / l2;
    const auto dx = static_cast<double>(v2s.x - v1s.x);
    const auto dy = static_cast<double>(v2s.y - v1s.y);
    const auto dz = static_cast<double>(v2s.z - v1s.z);
    double num = 0.0;
    double den = 0.0;
    if (!Lib::IsParallelXY(d1.x, d2.x, d1.y, d2.y, 0.0f)) {
        // r solves v2s + r * u2 = v1s + s * u1 with s eliminated. For (0,0,0)-(4,0,0) and
        // (1,2,0)-(1,5,0), num is 2 and den is -1, so r is -2 and the point is (1,0,0), behind
        // v2s.
        num = u1x * dy - u1y * dx;
        den = u1y * u2x - u1x * u2y;
    } else if (!Lib::IsParallelXY(d1.z, d2.z, d1.y, d2.y, 0.0f)) {
        num = u1z * dy - u1y * dz;
        den = u1y * u2z - u1z * u2y;
    } else {
        num = u1x * dz - u1z * dx;
        den = u1z * u2x - u1x * u2z;
    }
    const double r = num / den;
    return {static_cast<float>(v2s.x + u2x * r), static_cast<float>(v2s.y + u2y * r),
            static_cast<float>(v2s.z + u2z * r)};
}

template <class V>
bool LineIntersections<V>::LineLineCheckSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3& RetIntPt,
                                                  bool FirstLineIsRay, bool SecondLineIsRay) {
    using Lib = GeometryLibrary<V>;
    RetIntPt = GetIntPtAtSamePlane(v1s, v1e, v2s, v2e);
    const Vec3 p = RetIntPt;
    auto onRay = [p](Vec3 s, Vec3 e) {
        float along = 0.0f;
        return Vec3::Magnitude(p - Lib::ClosestPointAlongRay(p, s, e, along)) < 0.001f;
    };
    const bool onFirst =
        FirstLineIsRay ? onRay(v1s, v1e) : Lib::PointLineCheck3dV2(p, v1s, v1e, V::FirstSegmentTolerance);
    if (!onFirst) {
        return false;
    }
    return SecondLineIsRay ? onRay(v2s, v2e) : Lib::PointLineCheck3dV2(p, v2s, v2e, SecondSegmentTolerance);
}

template <class V>
bool LineIntersections<V>::LineLineCheckSamePlaneExcludeEndPtEndPtConn(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e,
                                                                       Vec3& RetIntPt) {
    RetIntPt = GetIntPtAtSamePlane(v1s, v1e, v2s, v2e);
    return SegmentsCrossAtExcludeEndPtEndPtConn(v1s, v1e, v2s, v2e, RetIntPt);
}

template <class V>
bool LineIntersections<V>::SegmentsCrossAtExcludeEndPtEndPtConn(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e,
                                                                Vec3 p) {
    using Lib = GeometryLibrary<V>;
    const auto t = static_cast<double>(0.001f);
    if (!Lib::PointLineCheck3dV2(p, v1s, v1e, t) || !Lib::PointLineCheck3dV2(p, v2s, v2e, t)) {
        return false;
    }
    auto near = [p](Vec3 q) {
        return static_cast<double>(Vec3::Magnitude(p - q)) < 0.001;
    };
    if (!near(v1s) && !near(v1e)) {
        return true;
    }
    // The point is an end of the first segment, so it counts only when it is not also an end of
    // the second: (0,0)-(2,0) crosses (2,-1)-(2,3) but not (2,0)-(2,3).
    if (near(v2s)) {
        return false;
    }
    return !near(v2e);
}

template <class V>
bool LineIntersections<V>::LineLineCheckV2(Vec3 SPt1, Vec3 EPt1, Vec3 SPt2, Vec3 EPt2,
                                           Vec3& PtIntersectionReturn) {
    using Lib = GeometryLibrary<V>;
    const float dx1 = SPt1.x - EPt1.x;
    const float dx2 = SPt2.x - EPt2.x;
    const bool vertical1 = WithinBand(dx1, VerticalTolerance);
    const bool vertical2 = WithinBand(dx2, VerticalTolerance);
    // The output is written before the two range checks, with z at 0. The shared-end branches
    // below copy an end point instead and keep its z.
    auto crossing = [&](float x, float y) {
        PtIntersectionReturn = {x, y, 0.0f};
        return Lib::PointLineCheck2XY(PtIntersectionReturn, SPt1, EPt1) &&
               Lib::PointLineCheck2XY(PtIntersectionReturn, SPt2, EPt2);
    };
    if (!vertical1 && !vertical2) {
        const float m1 = (SPt1.y - EPt1.y) / dx1;
        const float m2 = (SPt2.y - EPt2.y) / dx2;
        const float d = m1 - m2;
        // Slopes this close would make the division by d unstable, so the lines count as parallel
        // and only a shared end is accepted.
        if (WithinBand(std::fabs(d), VerticalTolerance)) {
            if (Lib::PointPointCheckXY(SPt1, SPt2) || Lib::PointPointCheckXY(SPt1, EPt2)) {
                PtIntersectionReturn = SPt1;
                return true;
            }
            if (Lib::PointPointCheckXY(EPt1, SPt2) || Lib::PointPointCheckXY(EPt1, EPt2)) {
                PtIntersectionReturn = EPt1;
                return true;
            }
            PtIntersectionReturn = Vec3::Zero();
            return false;
        }
        // Intercept difference over slope difference: for (0,0)-(4,4) and (0,4)-(4,0), 4 / 2 gives
        // x = 2, and the second line then gives y = 2.
        const float x = ((SPt2.y - m2 * SPt2.x) - (SPt1.y - m1 * SPt1.x)) / d;
        return crossing(x, SPt2.y + m2 * (x - SPt2.x));
    }
    if (vertical1 && !vertical2) {
        const float m2 = (SPt2.y - EPt2.y) / dx2;
        return crossing(SPt1.x, SPt2.y + (SPt1.x - SPt2.x) * m2);
    }
    if (!vertical1) {
        const float m1 = (SPt1.y - EPt1.y) / dx1;
        return crossing(SPt2.x, SPt1.y + (SPt2.x - SPt1.x) * m1);
    }
    // Both vertical: they can meet only on one vertical line.
    if (WithinBand(SPt1.x - SPt2.x, VerticalTolerance)) {
        if (SPt1.y == SPt2.y || SPt1.y == EPt2.y) {
            PtIntersectionReturn = SPt1;
            return true;
        }
        if (EPt1.y == SPt2.y || EPt1.y == EPt2.y) {
            PtIntersectionReturn = EPt1;
            return true;
        }
    }
    PtIntersectionReturn = Vec3::Zero();
    return false;
}

template <class V>
Vec3 LineIntersections<V>::LineArcCheck(Vec3 PtC, float Radius, Vec3 Pt1, Vec3 Pt2, float /*RetDiscriminant*/,
                                        Vec3 /*PtR1*/, Vec3 /*PtR2*/, int /*NoOfInt*/, Vec3 IntPt1,
                                        Vec3 /*IntPt2*/) {
    const float dyAll = Pt2.y - Pt1.y;
    const float dxAll = Pt2.x - Pt1.x;
    const float length = std::sqrt(dyAll * dyAll + dxAll * dxAll);
    // A segment of no length makes this NaN, which fails the band test here and both root tests
    // further down, so IntPt1 comes back.
    const float a = std::acos(dxAll / length);
    if (a > 1.5707763f && a < 1.5708164f) {
        const float dx = Pt1.x - PtC.x;
        // q is the squared half chord on this vertical: radius 5 at dx = 3 gives 16, so the
        // crossings lie 4 above and below PtC. Rounding on a tangent can leave q just under zero,
        // which is clamped.
        float q = Radius * Radius - dx * dx;
        if (q < 0.0f) {
            if (!(q > -1e-9f)) {
                return IntPt1;
            }
            q = 0.0f;
        }
        const float root = std::sqrt(q);
        for (float y : {PtC.y + root, PtC.y - root}) {
            if ((Pt1.y - y) * (Pt2.y - y) <= 0.0f) {
                return {Pt1.x, y, 0.0f};
            }
        }
        return IntPt1;
    }
    const bool secondIsLower = Pt2.y < Pt1.y;
    // acos only yields 0 to pi, so the slope gets the right sign only when measured from the lower
    // end: (0,0) to (-1,1) gives 135 degrees and tan -1, while starting at (-1,1) would give +1.
    const Vec3 low = secondIsLower ? Pt2 : Pt1;
    const Vec3 other = secondIsLower ? Pt1 : Pt2;
    const float x0 = low.x, y0 = low.y, xo = other.x, yo = other.y;
    const float m = std::tan(std::acos((xo - x0) / length));
    // Measured from the centre's height, the line is y = m * x + c; putting it into the circle
    // gives the quadratic in x below.
    const float c = y0 - m * x0 - PtC.y;
    const float qa = 1.0f + m * m;
    const float qb = 2.0f * m * c - 2.0f * PtC.x;
    const float qc = c * c + PtC.x * PtC.x - Radius * Radius;
    float disc = qb * qb - 4.0f * qa * qc;
    if (disc < 0.0f) {
        if (!(disc > -1e-9f)) {
            return IntPt1;
        }
        disc = 0.0f;
    }
    const float root = std::sqrt(disc);
    // qa is at least 1, so this is the root with the larger x, and it wins when both crossings lie
    // on the segment: radius 5 about the origin and (-10,0)-(10,0) give (5,0).
    const float x1 = ((root - qb) * 0.5f) / qa;
    const float y1 = y0 + m * (x1 - x0);
    // The first root is accepted with an allowance of 0.001, the second without.
    if (static_cast<double>((y0 - y1) * (yo - y1)) <= 0.001 &&
        static_cast<double>((x0 - x1) * (xo - x1)) <= 0.001) {
        return {x1, y1, 0.0f};
    }
    const float x2 = ((-qb - root) * 0.5f) / qa;
    const float y2 = y0 + m * (x2 - x0);
    if ((y0 - y2) * (yo - y2) <= 0.0f && (x0 - x2) * (xo - x2) <= 0.0f) {
        return {x2, y2, 0.0f};
    }
    return IntPt1;
}

template <class V>
bool LineIntersections<V>::FindEdgeLPtsCrossingPt(std::span<const Vec3> EdgeV3s, Vec3 PtV, Vec3& V1,
                                                  Vec3& V2) {
    const std::size_t n = EdgeV3s.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3 a = EdgeV3s[k];
        // The modulo closes the loop. A point at a shared vertex gets the edge with the lower
        // index.
        const Vec3 b = EdgeV3s[(k + 1) % n];
        if (GeometryLibrary<V>::PointLineCheck3dV2(PtV, a, b, V::OnEdgeTolerance)) {
            V1 = a;
            V2 = b;
            return true;
        }
    }
    // Zero may be a real vertex, so only the return value tells a miss.
    V1 = Vec3::Zero();
    V2 = Vec3::Zero();
    return false;
}

template class LineIntersections<FirstVariant>;
template class LineIntersections<ThirdVariant>;

} // namespace tw
