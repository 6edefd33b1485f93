/*
 * Intersects lines with a triangle's plane by a ratio of dot products, then decides whether the
 * hit belongs to the segment and the triangle. Intersect does the plane step and has an
 * edge-crossing fallback for parallel lines; the segment check builds on it with a range test per
 * axis, an edge distance test and a winding sum, in that order. FootOnTrianglePlane calls it too,
 * but projects directly when the dot product is small yet not zero. The direction-range angle is
 * separate and works on vectors alone.
 */
#include "geometry/foundations/maths/TriangleLines.h"

#include "geometry/foundations/maths/Checks.h"
#include "geometry/foundations/maths/GeometryLibrary.h"

#include <array>
#include <cmath>

namespace tw {

namespace {
// Compared with a dot product, not an angle, so it depends on the lengths involved. A right
// triangle with legs of 0.0005 has a normal of length 2.5e-7, and even a perpendicular line of
// length 1 counts as parallel to it.
constexpr double ParallelLimit = 0.000001;
constexpr float EndPointClearance = 0.01f;
constexpr float FullTurn = 6.2831855f;
} // namespace

template <class V>
Vec3 TriangleLines<V>::Intersect(std::span<const Vec3> T, Vec3 P1, Vec3 P2, bool IgnoreLineEndPts) {
    using Lib = GeometryLibrary<V>;
    RequirePoints(T, 3, "a triangle needs three points");
    const Vec3 n = Lib::GetNormal(T[1], T[0], T[2]);
    const float e = Vec3::Dot(P2 - P1, n);
    const double absE = std::fabs(static_cast<double>(e));
    if (absE >= ParallelLimit) {
        // The normal's length cancels in this ratio, so it need not be normalised. t is not
        // limited to 0..1: for the plane z = 0, P1 at z = 4 and P2 at z = 2 give t = 2, a point
        // beyond P2.
        const float t = Vec3::Dot(n, T[0] - P1) / e;
        return P1 + (P2 - P1) * t;
    }
    const std::array<std::array<Vec3, 2>, 3> edges = {{{T[0], T[1]}, {T[1], T[2]}, {T[2], T[0]}}};
    float best = 1e19f;
    bool found = false;
    Vec3 winner;
    Vec3 last;
    for (const auto& edge : edges) {
        Vec3 x;
        if (!Lib::LineLineCheckSamePlane(P1, P2, edge[0], edge[1], x)) {
            continue;
        }
        // Recorded before the end-point test, so a crossing rejected for lying near an end can
        // still be the fallback result.
        last = x;
        if (IgnoreLineEndPts &&
            (Vec3::Distance(x, P1) < EndPointClearance || Vec3::Distance(x, P2) < EndPointClearance)) {
            continue;
        }
        const float d = Vec3::Distance(x, P1);
        if (d < best) {
            best = d;
            winner = x;
            found = true;
        }
    }
    return found ? winner : last;
}

template <class V>
Vec3 TriangleLines<V>::TrianglePlaneIntersection(std::span<const Vec3> TriangleVects, Vec3 P1, Vec3 P2,
                                                 bool IgnoreLineEndPts) {
    return Intersect(TriangleVects, P1, P2, IgnoreLineEndPts);
}

template <class V> Vec3 TriangleLines<V>::FootOnTrianglePlane(std::span<const Vec3> T, Vec3 P, Vec3 Dir) {
    RequirePoints(T, 3, "a triangle needs three points");
    const Vec3 n = GeometryLibrary<V>::GetNormal(T[1], T[0], T[2]);
    // Uses the rounded difference (P + Dir) - P because Intersect will compute the same one.
    // Whenever this passes, the answer is exactly that of TrianglePlaneIntersection.
    if (std::fabs(static_cast<double>(Vec3::Dot((P + Dir) - P, n))) >= ParallelLimit) {
        return Intersect(T, P, P + Dir, false);
    }
    // A small triangle or direction: project along Dir itself, which stays exact where P + Dir
    // would round away most of a short Dir.
    const float e = Vec3::Dot(Dir, n);
    // With Dir equal to the normal, e is the squared normal length: legs of 0.03 give about
    // 8.1e-7, below ParallelLimit, yet the foot is well defined.
    if (std::fabs(e) > 0.0f) {
        return P + Dir * (Vec3::Dot(n, T[0] - P) / e);
    }
    return Intersect(T, P, P + Dir, false);
}

template <class V>
bool TriangleLines<V>::TrianglePlaneIntersectionBoolNoParallel(std::span<const Vec3> T, Vec3 P1, Vec3 P2,
                                                               Vec3& IntPt, bool /*IgnoreLineEndPts*/) {
    RequirePoints(T, 3, "a triangle needs three points");
    const Vec3 n = GeometryLibrary<V>::GetNormal(T[1], T[0], T[2]);
    const float e = Vec3::Dot(P2 - P1, n);
    // A line lying in the plane also ends here, since it has no single meeting point.
    if (std::fabs(static_cast<double>(e)) < ParallelLimit) {
        IntPt = Vec3::Zero();
        return false;
    }
    const float t = Vec3::Dot(n, T[0] - P1) / e;
    IntPt = P1 + (P2 - P1) * t;
    return true;
}

template <class V>
bool TriangleLines<V>::LineSegmentTriangleCheck3d(std::span<const Vec3> T, Vec3 P1, Vec3 P2, Vec3& IntPtVar,
                                                  float ToleranceVar, bool IgnoreLineEndPts) {
    using Lib = GeometryLibrary<V>;
    const Vec3 x = TrianglePlaneIntersection(T, P1, P2, IgnoreLineEndPts);
    // Written before the tests, so the caller receives this point even when the result is false.
    IntPtVar = x;
    for (int c = 0; c < 3; ++c) {
        // The product is negative when x lies between the ends on this axis: for ends 0 and 2, x =
        // 1 gives -1 and x = 3 gives 3. Values just above zero pass too, which an axis without
        // extent needs; there an offset of 0.003 gives 9e-6 and passes, while 0.004 gives 1.6e-5
        // and fails.
        const float q = (x[c] - P1[c]) * (x[c] - P2[c]);
        const bool passes =
            static_cast<double>(q) <= -0.00001 || (q - 0.00001f < 0.0f && q + 0.00001f > 0.0f);
        if (!passes) {
            return false;
        }
    }
    const std::array<std::array<Vec3, 2>, 3> edges = {{{T[0], T[1]}, {T[1], T[2]}, {T[2], T[0]}}};
    for (const auto& edge : edges) {
        const Vec3 c = Lib::ClosestPointAlongLine(x, edge[0], edge[1]);
        if (Vec3::Distance(x, c) < ToleranceVar) {
            if (!IgnoreLineEndPts) {
                return true;
            }
            // A hit on an edge but too near a segment end does not decide the result here; the
            // remaining edges and then the winding sum do.
            if (static_cast<double>(Vec3::Distance(P1, x)) > 0.01 &&
                static_cast<double>(Vec3::Distance(P2, x)) > 0.01) {
                return true;
            }
        }
    }
    const Vec3 n = Lib::GetNormal(T[1], T[0], T[2]);
    double sum = 0.0;
    for (const auto& edge : edges) {
        const float a = Lib::FindAngle(x, edge[0], edge[1], 0.0001f);
        const bool positive = Lib::VectSameDir(n, Lib::GetNormal(x, edge[0], edge[1]), 0.001);
        // Seen from inside, the three edges span a full turn with one sign; from outside the
        // signed angles cancel. The absolute value below accepts a total of either sign.
        sum += positive ? a : -a;
    }
    const float s = std::fabs(static_cast<float>(sum));
    return s + ToleranceVar > FullTurn && s - ToleranceVar < FullTurn;
}

template <class V>
float TriangleLines<V>::DirClosestAngToDirRange(Vec3 DirV, Vec3 DR1, Vec3 DR2, Vec3 DRRangeNormal) {
    using Lib = GeometryLibrary<V>;
    const Vec3 u1 = Vec3::Normalize(DR1);
    const Vec3 u2 = Vec3::Normalize(DR2);
    const float width = Lib::FindAngleViaVectors(u1, u2, 0.0001f);
    Vec3 planeNormal = Vec3::Normalize(DRRangeNormal);
    if (Vec3::Identical(planeNormal, Vec3::Zero())) {
        planeNormal = Vec3::Normalize(Vec3::Cross(u1, u2));
    }
    // Removing the part along the normal leaves the direction within the range's plane, where it
    // can be compared with both boundaries.
    const Vec3 u = Vec3::Normalize(DirV - planeNormal * Vec3::Dot(DirV, planeNormal));
    const float a1 = Lib::FindAngleViaVectors(u1, u, 0.0001f);
    const float a2 = Lib::FindAngleViaVectors(u2, u, 0.0001f);
    const Vec3 dir = Vec3::Normalize(DirV);
    // Both angles must fit within the width. For a range from +x to +y, (1,-1,0) is only 45
    // degrees from +x but 135 from +y, so it is outside. (1,1,1) projects to 45 degrees from each
    // and is inside, with a result of about 35.3 degrees, returned in radians.
    if (!(a1 > width) && !(a2 > width)) {
        return Lib::FindAngleViaVectors(dir, u, 0.0001f);
    }
    // Measured from DirV itself, not its projection, so any tilt out of the plane adds to the
    // result.
    return Lib::FindAngleViaVectors(dir, a1 < a2 ? u1 : u2, 0.0001f);
}

template class TriangleLines<FirstVariant>;
template class TriangleLines<ThirdVariant>;

} // namespace tw
