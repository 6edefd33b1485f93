#pragma once

// Point in polygon, for a point in the polygon's plane (it is not projected). Each test sums the
// signed angles under which the point sees the edges, a winding number, after a boundary scan in
// which a point within 1e-5 of an edge counts as inside. Any non-zero whole winding number is
// inside, so a hole wound like the outer loop counts as inside. Outside, ClosestPt and ClosestDist
// give the nearest boundary point (on a tie, the edge earlier in scan order).

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"

#include <span>
#include <vector>

namespace tw {

template <class Variant> class Polygons {
public:
    // The polygon as directed edges SPtArr[k] -> EPtArr[k]: any number of loops and holes.
    static bool PtIsInsidePolygonSamePlane(std::span<const Vec3> SPtArr, std::span<const Vec3> EPtArr,
                                           Vec3 P1, Vec3& ClosestPt, int& ClosestPointNo, float& ClosestDist);
    // One closed loop of at least three vertices; Isalongline tells a point on the loop.
    static bool PtIsInsidePolygonSamePlaneVer2(std::span<const Vec3> PolygonVects, Vec3 P1, Vec3& ClosestPt,
                                               int& ClosestPointNo, float& ClosestDist, bool& Isalongline);
    // Also reports the vertex indices of the edge under the point (n - 1 and 0 for the closing
    // edge, which is scanned first), else -1 and -1.
    static bool PtIsInsidePolygonSamePlaneVer3(std::span<const Vec3> PolygonVects, Vec3 P1, Vec3& ClosestPt,
                                               int& ClosestPointNo, float& ClosestDist, bool& Isalongline,
                                               int& AlongLineV1, int& AlongLineV2);
    // A polygon with holes: Edges holds the loops back to back, outer loop first, loop g starting
    // at SubGroupStarts[g]; each loop closes on its own first vertex. Normal is the polygon's
    // normal (any length). Without vertices the result is false with ClosestDist -1. The polygon
    // record walks its own cursor around this call.
    static bool PtIsInsidePolygonSamePlaneEdgeSS(std::span<const Vec3> Edges,
                                                 std::span<const int> SubGroupStarts, int NoOfSubGroups,
                                                 Vec3 Normal, Vec3 P1, Vec3& ClosestPt, int& ClosestPointNo,
                                                 float& ClosestDist, bool& Isalongline);
    // The same for the polygon-with-holes record (Edges, SubGroupStarts, NoOfSubGroups, its cached
    // GetEdgeNormal and its loop cursor), whose cursor is left after its last vertex, as a walk
    // over every edge leaves it.
    template <class PolygonWithHoles>
    static bool PtIsInsidePolygonSamePlaneEdgeSS(PolygonWithHoles& PolygonVects, Vec3 P1, Vec3& ClosestPt,
                                                 int& ClosestPointNo, float& ClosestDist, bool& Isalongline) {
        if (PolygonVects.Edges.empty()) {
            PolygonVects.ResetBeforeIter();
            return PtIsInsidePolygonSamePlaneEdgeSS({}, {}, 0, {}, P1, ClosestPt, ClosestPointNo, ClosestDist,
                                                    Isalongline);
        }
        const Vec3 normal = PolygonVects.GetEdgeNormal();
        const bool inside = PtIsInsidePolygonSamePlaneEdgeSS(
            PolygonVects.Edges, PolygonVects.SubGroupStarts, PolygonVects.NoOfSubGroups, normal, P1,
            ClosestPt, ClosestPointNo, ClosestDist, Isalongline);
        PolygonVects.ResetBeforeIter();
        for (std::size_t k = 0; k < PolygonVects.Edges.size(); ++k) {
            PolygonVects.GetCurrItemThenInc();
        }
        return inside;
    }
    // Whether the segment lies inside the loop, judged at its midpoint. On an edge, a segment
    // running the edge's way is inside exactly when SameDirIsIn.
    static bool LineSegInsidePolySamePlane(std::span<const Vec3> PolygonVects, Vec3 PA, Vec3 PB,
                                           bool SameDirIsIn);

    // One directed edge with the indices reported for it.
    struct Edge {
        Vec3 a;
        Vec3 b;
        int v1 = -1;
        int v2 = -1;
    };
    // The boundary scan and winding decision shared by every point-in-polygon form.
    struct WindingResult {
        bool inside = false;
        bool onBoundary = false;
        const Edge* boundaryEdge = nullptr;
    };
    static WindingResult Winding(std::span<const Edge> scanOrder, std::span<const Edge> sumOrder, Vec3 normal,
                                 Vec3 P, double floor, float firstMinimum, Vec3& ClosestPt,
                                 int& ClosestPointNo, float& ClosestDist);

private:
    // Scan order: the closing edge first, then V(j-1) -> Vj; sum order: Vk -> V(k+1), closing last.
    static void LoopEdges(std::span<const Vec3> loop, std::vector<Edge>& scan, std::vector<Edge>& sum);
    // The normal of the loop's first non-degenerate corner.
    static Vec3 LoopNormal(std::span<const Vec3> loop);
};

} // namespace tw
