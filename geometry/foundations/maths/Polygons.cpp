/*
 * Decides whether a point lies inside coplanar loops by adding up the signed angles under which it
 * sees the edges: a whole, non-zero number of turns is inside. The public tests turn their input
 * into Edge lists and hand them to Winding, which first looks for a boundary hit and the nearest
 * edge point and only then sums the angles. The point is expected to lie in the polygon's plane,
 * and nothing here checks that. LineSegInsidePolySamePlane applies the same test to a segment's
 * midpoint.
 */
#include "geometry/foundations/maths/Polygons.h"

#include "geometry/foundations/maths/Checks.h"
#include "geometry/foundations/maths/GeometryLibrary.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tw {

namespace {
constexpr float OnBoundary = 1e-5f;
constexpr float FullTurn = 6.2831855f;
constexpr double EdgeArrayFloor = 0.02;
constexpr double LoopFloor = 0.002;
constexpr float WholeTurnBand = 0.002f;
} // namespace

// The scan order decides which edge is reported when the point touches two, since the first hit
// returns. ClosestPt is a point on an edge only for an outside result; inside or on the boundary
// it is P itself with distance 0.
template <class V>
typename Polygons<V>::WindingResult Polygons<V>::Winding(std::span<const Edge> scanOrder,
                                                         std::span<const Edge> sumOrder, Vec3 normal, Vec3 P,
                                                         double floor, float firstMinimum, Vec3& ClosestPt,
                                                         int& ClosestPointNo, float& ClosestDist) {
    using Lib = GeometryLibrary<V>;
    WindingResult result;
    ClosestPt = Vec3::Zero();
    ClosestPointNo = -1;
    float nearest = firstMinimum;
    Vec3 nearestPt;
    for (const Edge& edge : scanOrder) {
        const Vec3 c = Lib::ClosestPointAlongLine(P, edge.a, edge.b);
        const float d = Vec3::Distance(P, c);
        // This has to come before the sum: from a point on an edge, the triangle P, a, b has no
        // area and so no normal to give its angle a sign.
        if (d < OnBoundary) {
            ClosestPt = P;
            ClosestDist = 0.0f;
            result.inside = true;
            result.onBoundary = true;
            // The pointer refers to the caller's edge list, so that list must outlive the use of
            // the result.
            result.boundaryEdge = &edge;
            return result;
        }
        if (d < nearest) {
            nearest = d;
            nearestPt = c;
            ClosestPt = c;
        }
    }
    double sum = 0.0;
    for (const Edge& edge : sumOrder) {
        // The cosine is clamped: a point in line with an edge must not make the sum not-a-number.
        const float a = AngleRules::FindAngleForWinding(P, edge.a, edge.b, 1e-7f);
        // Each angle is signed by the way its edge turns around P. From the centre of a square,
        // four edges of 90 degrees add up to one turn; from outside, the near and far edges cancel
        // to 0. Reversing normal flips all the signs, which the absolute value below removes.
        sum += Lib::VectSameDir(normal, Lib::GetNormal(P, edge.a, edge.b), 0.001) ? a : -a;
    }
    const float s = std::fabs(static_cast<float>(sum));
    // Written as a negated comparison, this lets a sum that is not a number through, but it then
    // fails the band test as well and ends as outside.
    if (!(static_cast<double>(s) < floor)) {
        const float w = s / FullTurn;
        const float whole = std::nearbyint(w);
        // A sum just above the floor rounds to winding number 0, which is outside.
        if (std::fabs(w - whole) < WholeTurnBand && whole != 0.0f) {
            ClosestPt = P;
            ClosestDist = 0.0f;
            result.inside = true;
            return result;
        }
    }
    ClosestDist = nearest;
    ClosestPt = scanOrder.empty() ? Vec3::Zero() : nearestPt;
    return result;
}

template <class V>
void Polygons<V>::LoopEdges(std::span<const Vec3> loop, std::vector<Edge>& scan, std::vector<Edge>& sum) {
    const int n = static_cast<int>(loop.size());
    scan.clear();
    sum.clear();
    if (n == 0) {
        return;
    }
    // The closing edge is scanned first, so in a square a point on corner 0 is reported on edge
    // 3-0, not 0-1. The sum list holds the same edges with the closing one last.
    scan.push_back({loop[n - 1], loop[0], n - 1, 0});
    for (int j = 1; j < n; ++j) {
        scan.push_back({loop[j - 1], loop[j], j - 1, j});
    }
    for (int k = 0; k + 1 < n; ++k) {
        sum.push_back({loop[k], loop[k + 1], k, k + 1});
    }
    sum.push_back({loop[n - 1], loop[0], n - 1, 0});
}

// In a concave loop the chosen triangle may face against the loop's own turning. That does no
// harm, because Winding ignores the overall sign.
template <class V> Vec3 Polygons<V>::LoopNormal(std::span<const Vec3> loop) {
    using Lib = GeometryLibrary<V>;
    const auto t = Lib::ExtractAnArbitraryTrisFromEdge(loop);
    return Lib::GetNormal(t[0], t[1], t[2]);
}

template <class V>
bool Polygons<V>::PtIsInsidePolygonSamePlane(std::span<const Vec3> SPtArr, std::span<const Vec3> EPtArr,
                                             Vec3 P1, Vec3& ClosestPt, int& ClosestPointNo,
                                             float& ClosestDist) {
    // Must stay ahead of the loop, which indexes EPtArr by the number of start points.
    RequirePoints(EPtArr, SPtArr.size(), "every edge needs an end point");
    std::vector<Edge> edges;
    edges.reserve(SPtArr.size());
    for (std::size_t k = 0; k < SPtArr.size(); ++k) {
        edges.push_back({SPtArr[k], EPtArr[k]});
    }
    // The start points alone are read as a loop to get the normal. The edges must all run the same
    // way round, because a reversed edge would enter the sum with the wrong sign.
    const Vec3 normal = LoopNormal(SPtArr);
    const WindingResult r =
        Winding(edges, edges, normal, P1, EdgeArrayFloor, 1e9f, ClosestPt, ClosestPointNo, ClosestDist);
    return r.inside;
}

template <class V>
bool Polygons<V>::PtIsInsidePolygonSamePlaneVer2(std::span<const Vec3> PolygonVects, Vec3 P1, Vec3& ClosestPt,
                                                 int& ClosestPointNo, float& ClosestDist, bool& Isalongline) {
    int v1 = -1;
    int v2 = -1;
    return PtIsInsidePolygonSamePlaneVer3(PolygonVects, P1, ClosestPt, ClosestPointNo, ClosestDist,
                                          Isalongline, v1, v2);
}

template <class V>
bool Polygons<V>::PtIsInsidePolygonSamePlaneVer3(std::span<const Vec3> PolygonVects, Vec3 P1, Vec3& ClosestPt,
                                                 int& ClosestPointNo, float& ClosestDist, bool& Isalongline,
                                                 int& AlongLineV1, int& AlongLineV2) {
    std::vector<Edge> scan;
    std::vector<Edge> sum;
    LoopEdges(PolygonVects, scan, sum);
    const WindingResult r =
        Winding(scan, sum, LoopNormal(PolygonVects), P1, LoopFloor, std::numeric_limits<float>::infinity(),
                ClosestPt, ClosestPointNo, ClosestDist);
    Isalongline = r.onBoundary;
    // The indices name the edge's ends in loop order and are -1 when the point is not on the
    // boundary.
    AlongLineV1 = r.onBoundary ? r.boundaryEdge->v1 : -1;
    AlongLineV2 = r.onBoundary ? r.boundaryEdge->v2 : -1;
    return r.inside;
}

template <class V>
bool Polygons<V>::PtIsInsidePolygonSamePlaneEdgeSS(std::span<const Vec3> Edges,
                                                   std::span<const int> SubGroupStarts, int NoOfSubGroups,
                                                   Vec3 Normal, Vec3 P1, Vec3& ClosestPt, int& ClosestPointNo,
                                                   float& ClosestDist, bool& Isalongline) {
    ClosestPointNo = -1;
    Isalongline = false;
    // Checked before the loop starts, so empty input returns false whatever NoOfSubGroups says.
    // The distance of -1 tells this case from a real result, which is not negative.
    if (Edges.empty()) {
        ClosestPt = Vec3::Zero();
        ClosestDist = -1.0f;
        return false;
    }
    // Later starts must ascend and stay within Edges, because they are used directly as indexes
    // below.
    if (NoOfSubGroups < 1 || static_cast<std::size_t>(NoOfSubGroups) > SubGroupStarts.size() ||
        SubGroupStarts[0] != 0) {
        throw std::out_of_range("loops must start at 0 and be listed in SubGroupStarts");
    }
    const int length = static_cast<int>(Edges.size());
    std::vector<Edge> edges;
    edges.reserve(Edges.size());
    for (int g = 0; g < NoOfSubGroups; ++g) {
        const int first = SubGroupStarts[g];
        // Each loop ends where the next begins and closes on its own first point. With 7 points
        // and starts 0 and 4, the loops are 0-1-2-3-0 and 4-5-6-4.
        const int end = g + 1 < NoOfSubGroups ? SubGroupStarts[g + 1] : length;
        for (int k = first; k < end; ++k) {
            const int next = k + 1 < end ? k + 1 : first;
            edges.push_back({Edges[k], Edges[next], k, next});
        }
    }
    // A hole must run the opposite way to its outer loop: a point in it then sums to 1 - 1 = 0
    // turns and is outside. Run the same way, the loops would give 2 turns, which counts as
    // inside.
    const WindingResult r =
        Winding(edges, edges, Normal, P1, LoopFloor, std::numeric_limits<float>::infinity(), ClosestPt,
                ClosestPointNo, ClosestDist);
    Isalongline = r.onBoundary;
    return r.inside;
}

template <class V>
bool Polygons<V>::LineSegInsidePolySamePlane(std::span<const Vec3> PolygonVects, Vec3 PA, Vec3 PB,
                                             bool SameDirIsIn) {
    std::vector<Edge> scan;
    std::vector<Edge> sum;
    LoopEdges(PolygonVects, scan, sum);
    // Only the midpoint is tested, so the answer holds for the whole segment only if the segment
    // does not cross the boundary elsewhere.
    const Vec3 m = (PA + PB) * 0.5f;
    Vec3 closest;
    int closestNo = -1;
    float distance = 0.0f;
    const WindingResult r = Winding(scan, sum, LoopNormal(PolygonVects), m, LoopFloor,
                                    std::numeric_limits<float>::infinity(), closest, closestNo, distance);
    if (r.onBoundary) {
        // On the boundary the direction decides, compared with the edge as the loop runs. For an
        // edge from (0,0) to (4,0), a segment from (3,0) to (1,0) runs against it, so the result
        // is true only when SameDirIsIn is false.
        const Vec3 along = r.boundaryEdge->b - r.boundaryEdge->a;
        return GeometryLibrary<V>::VectSameDir(PB - PA, along, 0.001) == SameDirIsIn;
    }
    return r.inside;
}

// As the templates are defined in this source file, only the variants listed here can be linked
// against.
template class Polygons<FirstVariant>;
template class Polygons<ThirdVariant>;

} // namespace tw
