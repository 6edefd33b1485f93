/*
 * Classifies a point against a triangle in two stages: distance to the three edges settles
 * boundary cases, then a sum of signed angles separates inside from outside. Both public inside
 * tests share InsideTriangle and differ in boundary width and in how the boundary counts.
 * ClosestPtOnTriangle first drops its point onto the plane, because that test does not project,
 * and TrisOverlap applies the boundary-excluding test to sample points of each triangle in the
 * other.
 */
#include "geometry/foundations/maths/Triangles.h"

#include "geometry/foundations/maths/Checks.h"
#include "geometry/foundations/maths/GeometryLibrary.h"

#include <cmath>

namespace tw {

namespace {
constexpr float OnBoundary = 1e-5f;
constexpr float FullTurn = 6.2831855f;
// An angle in radians around FullTurn, unlike OnBoundary and OverlapBand, which are distances.
constexpr float TriangleBand = 0.02f;
constexpr float OverlapBand = 0.01f;
} // namespace

template <class V>
bool Triangles<V>::InsideTriangle(std::span<const Vec3> T, Vec3 P1, Vec3& ClosestPt, int& ClosestPointNo,
                                  float& ClosestDist, float boundary, bool boundaryIsInside) {
    using Lib = GeometryLibrary<V>;
    RequirePoints(T, 3, "a triangle needs three points");
    ClosestPt = Vec3::Zero();
    ClosestPointNo = -1;
    const Vec3 n = Lib::GetNormal(T[1], T[0], T[2]);
    const std::array<std::array<Vec3, 2>, 3> edges = {{{T[0], T[1]}, {T[1], T[2]}, {T[2], T[0]}}};
    float nearest = 0.0f;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const Vec3 c = Lib::ClosestPointAlongLine(P1, edges[e][0], edges[e][1]);
        const float d = Vec3::Distance(P1, c);
        // Boundary points must be settled before the winding sum, since at a corner or on an edge
        // the angles are undefined or jump. ClosestPt becomes P1 and the distance 0 even when the
        // boundary counts as outside and the result is false.
        if (d < boundary) {
            ClosestPt = P1;
            ClosestDist = 0.0f;
            return boundaryIsInside;
        }
        // The first edge always seeds nearest, so its initial zero is never compared.
        if (e == 0 || d < nearest) {
            nearest = d;
            ClosestPt = c;
        }
    }
    double sum = 0.0;
    for (const auto& edge : edges) {
        const float a = AngleRules::FindAngleForWinding(P1, edge[0], edge[1], 1e-7f);
        sum += Lib::VectSameDir(n, Lib::GetNormal(P1, edge[0], edge[1]), 0.001) ? a : -a;
    }
    const float s = std::fabs(static_cast<float>(sum));
    if (s - TriangleBand < FullTurn && s + TriangleBand > FullTurn) {
        // Replaces the nearest edge point stored by the loop: a point inside is its own closest
        // point.
        ClosestPt = P1;
        ClosestDist = 0.0f;
        return true;
    }
    ClosestDist = nearest;
    return false;
}

template <class V>
bool Triangles<V>::PtIsInsideTriangleSamePlane(std::span<const Vec3> TriangleVects, Vec3 P1, Vec3& ClosestPt,
                                               int& ClosestPointNo, float& ClosestDist) {
    return InsideTriangle(TriangleVects, P1, ClosestPt, ClosestPointNo, ClosestDist, OnBoundary, true);
}

template <class V>
bool Triangles<V>::PtIsInsideTriangleSamePlaneExcludeLineEdges(std::span<const Vec3> TriangleVects, Vec3 P1,
                                                               Vec3& ClosestPt, int& ClosestPointNo,
                                                               float& ClosestDist, float Tolerance) {
    return InsideTriangle(TriangleVects, P1, ClosestPt, ClosestPointNo, ClosestDist, Tolerance, false);
}

template <class V>
Vec3 Triangles<V>::ClosestPtOnTriangle(Vec3 Pt, Vec3 V1, Vec3 V2, Vec3 V3, int& ClosestPointNo,
                                       float& ClosestDist, Vec3& PerpPt) {
    using Lib = GeometryLibrary<V>;
    const std::array<Vec3, 3> t = {V1, V2, V3};
    const Vec3 n = Lib::GetNormal(V2, V1, V3);
    // Projects whenever the normal is non-zero, so small triangles get their true foot.
    PerpPt = Lib::FootOnTrianglePlane(t, Pt, n);
    Vec3 boundaryPt;
    float unused = 0.0f;
    // The edge point nearest the foot is also nearest Pt, because Pt lies straight above the foot.
    const bool inside = PtIsInsideTriangleSamePlane(t, PerpPt, boundaryPt, ClosestPointNo, unused);
    ClosestPointNo = -1;
    const Vec3 result = inside ? PerpPt : boundaryPt;
    // The distance from the inside test starts at the foot, so it is measured again from Pt. For
    // the triangle (0,0,0), (4,0,0), (0,4,0) and Pt (-3,1,4), the foot is (-3,1,0) and the result
    // (0,1,0): 3 from the foot, but 5 from Pt.
    ClosestDist = Vec3::Distance(Pt, result);
    return result;
}

template <class V> bool Triangles<V>::PtTriangleLinesCheck(Vec3 PVar, Vec3 P1, Vec3 P2, Vec3 P3) {
    using Lib = GeometryLibrary<V>;
    const double t = V::OnEdgeTolerance;
    // Only the three edges are tested, so a point well inside the triangle gives false.
    return Lib::PointLineCheck3dV2(PVar, P1, P2, t) || Lib::PointLineCheck3dV2(PVar, P2, P3, t) ||
           Lib::PointLineCheck3dV2(PVar, P3, P1, t);
}

template <class V> bool Triangles<V>::TrisOverlap(std::span<const Vec3> Tri1, std::span<const Vec3> Tri2) {
    RequirePoints(Tri1, 3, "TrisOverlap needs triangles");
    RequirePoints(Tri2, 3, "TrisOverlap needs triangles");
    auto inside = [](std::span<const Vec3> tri, Vec3 p) {
        Vec3 closest;
        int closestNo = -1;
        float distance = 0.0f;
        return PtIsInsideTriangleSamePlaneExcludeLineEdges(tri, p, closest, closestNo, distance, OverlapBand);
    };
    auto anyInside = [&](std::span<const Vec3> a, std::span<const Vec3> b) {
        for (int i = 0; i < 3; ++i) {
            if (inside(b, a[i])) {
                return true;
            }
        }
        // Corners alone miss some overlaps. Two identical triangles have every corner on the
        // other's boundary, which counts as outside, so only this fourth point can reveal the
        // overlap.
        return inside(b, GeometryLibrary<V>::TriangleMidPt(a[0], a[1], a[2]));
    };
    // Both directions are needed: when a small triangle lies in a large one, the large one's
    // corners are all outside the small one.
    return anyInside(Tri1, Tri2) || anyInside(Tri2, Tri1);
}

template <class V>
std::array<Vec3, 3> Triangles<V>::ExtractAnArbitraryTrisFromEdge(std::span<const Vec3> Edge) {
    // The scan takes a point accessor, so arrays and outline graphs share it. For (0,0), (1,0),
    // (2,0), (2,2), (0,2) the first three points are in line, so the result is (1,0), (2,0),
    // (2,2).
    return FirstCorner(Edge.size(), [&](std::size_t i) { return Edge[i]; });
}

template class Triangles<FirstVariant>;
template class Triangles<ThirdVariant>;

} // namespace tw
