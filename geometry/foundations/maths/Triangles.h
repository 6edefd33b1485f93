#pragma once

// Points against triangles: inside tests by a winding sum of signed angles (a point within 1e-5
// of the boundary counts as inside, or with the boundary counted out, within a tolerance as not
// inside), the nearest point of a triangle, the point-on-edge test, the overlap of two coplanar
// triangles, and the first non-degenerate corner of a loop, which gives a polygon's plane.
// ClosestPointNo is always -1. The point must lie in the triangle's plane; it is not projected.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Angles.h"
#include "geometry/foundations/maths/Variants.h"

#include <array>
#include <span>

namespace tw {

template <class Variant> class Triangles {
public:
    static bool PtIsInsideTriangleSamePlane(std::span<const Vec3> TriangleVects, Vec3 P1, Vec3& ClosestPt,
                                            int& ClosestPointNo, float& ClosestDist);
    static bool PtIsInsideTriangleSamePlaneExcludeLineEdges(std::span<const Vec3> TriangleVects, Vec3 P1,
                                                            Vec3& ClosestPt, int& ClosestPointNo,
                                                            float& ClosestDist, float Tolerance);
    // The point of the triangle nearest Pt; PerpPt is the foot on the triangle's plane.
    static Vec3 ClosestPtOnTriangle(Vec3 Pt, Vec3 V1, Vec3 V2, Vec3 V3, int& ClosestPointNo,
                                    float& ClosestDist, Vec3& PerpPt);
    // PVar lies on an edge (at the variant's on-edge tolerance, ends included).
    static bool PtTriangleLinesCheck(Vec3 PVar, Vec3 P1, Vec3 P2, Vec3 P3);
    // Two triangles of one plane overlap by more than a boundary band of 0.01.
    static bool TrisOverlap(std::span<const Vec3> Tri1, std::span<const Vec3> Tri2);
    // The first corner of the loop whose two edges are not parallel; three zero vectors if none.
    static std::array<Vec3, 3> ExtractAnArbitraryTrisFromEdge(std::span<const Vec3> Edge);
    // The same scan over the live nodes of a face outline, a node-link graph: the point pt of node
    // NodeList.ItemVal[i] in Nodes, in the dense order of the node pool.
    template <class Outline> static std::array<Vec3, 3> ExtractAnArbitraryTrisFromPMEV(const Outline& Edge);

private:
    static bool InsideTriangle(std::span<const Vec3> T, Vec3 P1, Vec3& ClosestPt, int& ClosestPointNo,
                               float& ClosestDist, float boundary, bool boundaryIsInside);
    template <class PointAt> static std::array<Vec3, 3> FirstCorner(std::size_t n, PointAt point);
};

template <class V>
template <class PointAt>
std::array<Vec3, 3> Triangles<V>::FirstCorner(std::size_t n, PointAt point) {
    // Fewer than three points make no corner (and one point would read past its end).
    if (n < 3) {
        return {};
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = i + 1;
        std::size_t k = i + 2;
        if (j >= n) {
            j -= n;
        }
        if (k >= n) {
            k -= n;
        }
        if (!GeometryLibrary<V>::IsParallel3d(point(i), point(j), point(j), point(k)) &&
            !AngleRules::InLineUpToRounding(point(i), point(j), point(k))) {
            return {point(i), point(j), point(k)};
        }
    }
    return {};
}

template <class V>
template <class Outline>
std::array<Vec3, 3> Triangles<V>::ExtractAnArbitraryTrisFromPMEV(const Outline& Edge) {
    const auto n = static_cast<std::size_t>(Edge.NodeList.NoOfItems);
    return FirstCorner(n, [&](std::size_t i) { return Edge.Nodes[Edge.NodeList.ItemVal[i]].pt; });
}

} // namespace tw
