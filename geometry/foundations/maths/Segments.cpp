#include "geometry/foundations/maths/Segments.h"

#include "geometry/foundations/maths/GeometryLibrary.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
constexpr int MaxBisections = 10000;
constexpr float PointBox = 0.1f;
} // namespace

template <class V> float Segments<V>::PointToRayDistance(Vec3 point, Vec3 origin, Vec3 target) {
    const Vec3 d = Vec3::Normalize(target - origin);
    return Vec3::Magnitude(Vec3::Cross(d, point - origin));
}

template <class V> Vec3 Segments<V>::ClosestPointAlongRay(Vec3 PtA, Vec3 Pt1, Vec3 Pt2, float& MagnitudeVar) {
    const Vec3 d = Vec3::Normalize(Pt2 - Pt1);
    const float t = Vec3::Dot(PtA - Pt1, d);
    MagnitudeVar = t;
    return Pt1 + d * t;
}

template <class V> Vec3 Segments<V>::ClosestPointAlongLine(Vec3 PtA, Vec3 Pt1, Vec3 Pt2) {
    const Vec3 d = Vec3::Normalize(Pt2 - Pt1);
    const float t = Vec3::Dot(PtA - Pt1, d);
    const auto wideT = static_cast<double>(t);
    if (wideT > -0.0001 && wideT < static_cast<double>(Vec3::Magnitude(Pt2 - Pt1)) + 0.0001) {
        return Pt1 + d * t;
    }
    return t < 0.0f ? Pt1 : Pt2;
}

template <class V>
double Segments<V>::PtLineDist(Vec3 Pt, Vec3 SPt, Vec3 EPt, Vec3 /*ClosestPt*/, double Tolerance) {
    Vec3 s = SPt;
    Vec3 e = EPt;
    Vec3 m;
    for (int iteration = 0; iteration < MaxBisections; ++iteration) {
        m = (e + s) * 0.5f;
        if (static_cast<double>(Vec3::Magnitude(m - Pt)) < Tolerance) {
            break;
        }
        if (static_cast<double>(Vec3::Magnitude(s - e)) < Tolerance) {
            break;
        }
        Vec3& moved = Vec3::Magnitude(Pt - s) > Vec3::Magnitude(Pt - e) ? s : e;
        if (Vec3::Identical(moved, m)) {
            // The halving has stalled: every further iteration would repeat this one.
            break;
        }
        moved = m;
    }
    return static_cast<double>(Vec3::Magnitude(Pt - m));
}

namespace {

// Pt and the segment from SPt to EPt in double precision: the squared length, how far Pt's foot
// lies along the segment (times the length squared), its squared distance from the line, and the
// largest coordinate magnitude of the segment's ends.
struct PointOverSegment {
    double length2 = 0.0;
    double along = 0.0;
    double offLine2 = 0.0;
    double largestEnd = 0.0;

    PointOverSegment(Vec3 Pt, Vec3 SPt, Vec3 EPt) {
        const double ax = static_cast<double>(Pt.x) - SPt.x;
        const double ay = static_cast<double>(Pt.y) - SPt.y;
        const double az = static_cast<double>(Pt.z) - SPt.z;
        const double dx = static_cast<double>(EPt.x) - SPt.x;
        const double dy = static_cast<double>(EPt.y) - SPt.y;
        const double dz = static_cast<double>(EPt.z) - SPt.z;
        length2 = dx * dx + dy * dy + dz * dz;
        along = ax * dx + ay * dy + az * dz;
        const double cx = ay * dz - az * dy;
        const double cy = az * dx - ax * dz;
        const double cz = ax * dy - ay * dx;
        offLine2 = length2 > 0.0 ? (cx * cx + cy * cy + cz * cz) / length2 : 0.0;
        for (int c = 0; c < 3; ++c) {
            largestEnd = std::max(
                {largestEnd, std::fabs(static_cast<double>(SPt[c])), std::fabs(static_cast<double>(EPt[c]))});
        }
    }
};

// True when Pt lies so far from the line through SPt and EPt that no point the bisection can reach
// comes within Tolerance of it. Every midpoint stays in the segment's box, and each one leaves the
// line by at most the rounding of one float midpoint (sqrt(3) * 2^-24 times the largest coordinate)
// more than its two ends do, so after at most MaxBisections halvings it is no farther from the line
// than MaxBisections * sqrt(3) * 2^-24 times that coordinate, about 1.03e-3 of it. The margin below
// rounds that up and also covers the few float roundings of the final distance (and, by its last
// term, the roundings of subnormal midpoints).
bool BeyondBisectionReach(const PointOverSegment& p, double Tolerance) {
    if (!(p.length2 > 0.0)) {
        return false;
    }
    const double reach = Tolerance * 1.0001 + 1.1e-3 * p.largestEnd + 1e-37;
    return p.offLine2 > reach * reach;
}

// True when the bisection is sure to end within Tolerance of Pt: Pt lies over the segment (its
// foot between the ends) and well inside half the tolerance of the line. The halving interval keeps
// the foot between its ends (a misjudged nearer end, possible only where both ends are equally far
// within rounding, leaves the foot outside by a few float steps at most, after which the interval
// closes on its nearer end), so its last midpoint lies within Tolerance / 2 of the foot, plus the
// midpoints' drift off the line (one float rounding per halving, counted generously below). Then
// the returned distance is below sqrt(d^2 + (Tolerance / 2)^2 + drift) < Tolerance. The test is
// kept for tolerances well above the coordinates' float resolution; smaller ones take the
// bisection.
bool WithinBisectionReach(const PointOverSegment& p, Vec3 Pt, double Tolerance) {
    if (!(p.length2 > 0.0) || !(Tolerance > 0.0) || !(p.along >= 0.0 && p.along <= p.length2)) {
        return false;
    }
    double largest = p.largestEnd;
    for (int c = 0; c < 3; ++c) {
        largest = std::max(largest, std::fabs(static_cast<double>(Pt[c])));
    }
    const double length = std::sqrt(p.length2);
    // Halvings until the interval is shorter than the tolerance, and a few more for stalls. The
    // binary exponent of the ratio bounds the halvings from above (one too many at an exact power
    // of two), which only makes the test stricter; a ratio that is not finite gets a huge count.
    int exponent = 0;
    std::frexp(std::max(length / Tolerance, 1.0), &exponent);
    const double halvings = static_cast<double>(exponent) + 4.0;
    const double floatStep = 5.97e-8; // 2^-24, rounded up
    const double drift = 8.0 * floatStep * (largest + length) * halvings;
    const double limit = 0.5 * Tolerance - drift;
    return limit > 0.25 * Tolerance && p.offLine2 < limit * limit;
}

} // namespace

template <class V>
bool Segments<V>::PointLineCheck3dV2(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance, bool IgnoreEndPts) {
    if (IgnoreEndPts && (static_cast<double>(Vec3::Magnitude(SPt - Pt)) < Tolerance ||
                         static_cast<double>(Vec3::Magnitude(EPt - Pt)) < Tolerance)) {
        return false;
    }
    // A point clearly off the line cannot pass the distance term, the end-distance terms reject
    // most of the others, and a point clearly on the line cannot fail the distance term; the
    // bisection runs only for the rest. All the terms are pure, so their order does not change the
    // answer.
    const PointOverSegment over(Pt, SPt, EPt);
    if (BeyondBisectionReach(over, Tolerance)) {
        return false;
    }
    // A point within the bisection's reach passes the end-distance terms too: its foot lies on the
    // segment and it is less than half the tolerance off the line, so each end is nearer than the
    // length plus half the tolerance, and the float distances are off by a few units in the last
    // place of the length, far inside the reach's drift margin.
    if (WithinBisectionReach(over, Pt, Tolerance)) {
        return true;
    }
    const auto toStart = static_cast<double>(Vec3::Magnitude(SPt - Pt));
    const auto toEnd = static_cast<double>(Vec3::Magnitude(EPt - Pt));
    const auto length = static_cast<double>(Vec3::Magnitude(SPt - EPt));
    if (!(length + Tolerance > toStart && length + Tolerance > toEnd)) {
        return false;
    }
    return PtLineDist(Pt, SPt, EPt, Vec3::Zero(), Tolerance) < Tolerance;
}

template <class V> bool Segments<V>::PointLineCheck2XY(Vec3 PtX, Vec3 Pt1, Vec3 Pt2) {
    const float a = (Pt1.y - PtX.y) * (Pt1.x - Pt2.x);
    const float b = (Pt1.x - PtX.x) * (Pt1.y - Pt2.y);
    return a - 1e-6f < b && b < a + 1e-6f && (Pt1.x - PtX.x) * (Pt2.x - PtX.x) <= 1e-9f &&
           (Pt1.y - PtX.y) * (Pt2.y - PtX.y) <= 1e-9f;
}

template <class V> bool Segments<V>::PointPointCheckXY(Vec3 Pt1, Vec3 Pt2) {
    return PointPointCheck3d(Pt1, Pt2, PointBox);
}

template <class V> bool Segments<V>::PointPointCheck3d(Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    for (int c = 0; c < 3; ++c) {
        if (!(Pt1[c] - Tolerance < Pt2[c] && Pt2[c] < Pt1[c] + Tolerance)) {
            return false;
        }
    }
    return true;
}

template <class V> Vec3 Segments<V>::V3Lerp(Vec3 V1, Vec3 V2, float t) {
    return V1 + (V2 - V1) * t;
}

template <class V> Vec3 Segments<V>::QuadraticCurve(Vec3 V1, Vec3 V2, Vec3 V3, float T) {
    const Vec3 a = V1 + (V2 - V1) * T;
    const Vec3 b = V2 + (V3 - V2) * T;
    return a + (b - a) * T;
}

template <class V>
Vec3 Segments<V>::QuadCurvEstimatedDir(Vec3 V1, Vec3 V2, Vec3 V3, float T, Vec3& Dir, float Tol) {
    const Vec3 p = QuadraticCurve(V1, V2, V3, T);
    if (T <= 1.0f - Tol) {
        Dir = Vec3::Normalize(QuadraticCurve(V1, V2, V3, T + 0.001f) - p);
    } else {
        Dir = Vec3::Normalize(p - QuadraticCurve(V1, V2, V3, T - 0.001f));
    }
    return p;
}

template class Segments<FirstVariant>;
template class Segments<ThirdVariant>;

} // namespace tw
