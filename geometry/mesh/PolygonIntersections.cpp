/*
 * Finds the points where a closed polygon meets a plane or another polygon. Both methods return
 * nothing for coplanar input; otherwise they test the polygon sides one by one and insert the
 * crossings into a linked list that orders them between two guide points. The order of the
 * returned points therefore comes from the guide points, not from the order in which sides are
 * tested.
 */
#include "geometry/mesh/PolygonIntersections.h"

#include "geometry/foundations/containers/Vect3LinkedArrLisst.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/graph/KernelVariants.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

// Start and end points of a closed loop's sides; the modulo joins the last vertex to the first, so
// four vertices give the ends 1, 2, 3, 0. Built once per polygon because each side tested against
// that polygon needs the same tables.
struct SegmentTables {
    std::vector<Vec3> starts;
    std::vector<Vec3> ends;
    explicit SegmentTables(std::span<const Vec3> loop) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            starts.push_back(loop[i]);
            ends.push_back(loop[(i + 1) % loop.size()]);
        }
    }
};

// Room for every crossing of a loop: at least the 50 points the cutters expect.
std::int64_t ListCapacity(std::size_t a, std::size_t b = 0) {
    // Every side of either loop is tested once and adds at most one point, so a + b bounds the
    // crossings. Loops of 4 and 6 get 50 places, loops of 30 and 40 get 72.
    return std::max<std::int64_t>(50, static_cast<std::int64_t>(a + b) + 2);
}

} // namespace

template <class V>
std::vector<Vec3> PolygonIntersections<V>::EdgePMeshIntersectionVsPlane(std::span<const Vec3> ThisEdgeV3,
                                                                        const PosDir& NormalPD) {
    AxisCls frame;
    frame.Define(NormalPD.Direction);
    const Vec3 p = NormalPD.Position;
    // Three points stand in for the plane in the coplanar test, which relies on the frame's YY and
    // ZZ axes lying in that plane.
    const std::array<Vec3, 3> plane{p, p + frame.YY, p + frame.ZZ};
    if (V::Math::PlanesAreOnSamePlane(V::Math::ExtractAnArbitraryTrisFromEdge(ThisEdgeV3), plane)) {
        return {};
    }
    // The list orders its points along the cut from A to B, so pairs of crossings come back as the
    // stretches of the cut that the plane cutter tests.
    Vect3LinkedArrLisst list(ListCapacity(ThisEdgeV3.size()), V::Math::PerpPtOnEdge(p + frame.YY, ThisEdgeV3),
                             V::Math::PerpPtOnEdge(p + frame.ZZ, ThisEdgeV3), true);
    for (std::size_t i = 0; i < ThisEdgeV3.size(); ++i) {
        Vec3 crossing;
        if (V::Math::LineSegmentPlaneIntIgnoreParallelLines(
                ThisEdgeV3[i], ThisEdgeV3[(i + 1) % ThisEdgeV3.size()], NormalPD, crossing)) {
            list.InsertAV3(crossing);
        }
    }
    return list.GetV3InArr();
}

template <class V>
std::vector<Vec3>
PolygonIntersections<V>::EdgePMeshIntersectionForNonSamePlane(std::span<const Vec3> ThisEdgeV3,
                                                              std::span<const Vec3> OtherEdge) {
    const SegmentTables mine(ThisEdgeV3);
    const SegmentTables other(OtherEdge);
    if (V::Math::PlanesAreOnSamePlane(V::Math::ExtractAnArbitraryTrisFromEdge(ThisEdgeV3),
                                      V::Math::ExtractAnArbitraryTrisFromEdge(OtherEdge))) {
        return {};
    }
    const Vec3 a = OtherEdge.empty() ? Vec3::Zero() : V::Math::PerpPtOnEdge(OtherEdge[0], ThisEdgeV3);
    // The last vertex's foot is a fallback for b. The loop below replaces it with the first foot
    // more than 0.001 from a, since two coinciding guide points would give the list no direction
    // to order by. If vertex 1 has the same foot as vertex 0, the search goes on to vertex 2.
    Vec3 b = OtherEdge.size() < 2 ? Vec3::Zero() : V::Math::PerpPtOnEdge(OtherEdge.back(), ThisEdgeV3);
    for (std::size_t j = 1; j < OtherEdge.size(); ++j) {
        const Vec3 foot = V::Math::PerpPtOnEdge(OtherEdge[j], ThisEdgeV3);
        if (Vec3::Distance(foot, a) > 0.001f) {
            b = foot;
            break;
        }
    }
    Vect3LinkedArrLisst list(ListCapacity(ThisEdgeV3.size(), OtherEdge.size()), a, b, true);
    // Tests each side of one polygon against the area of the other; the tables passed must be
    // those of the polygon being pierced.
    const auto pierce = [&list](std::span<const Vec3> from, std::span<const Vec3> into,
                                const SegmentTables& tables) {
        for (std::size_t j = 0; j < from.size(); ++j) {
            Vec3 crossing;
            if (V::Math::LineSegmentPolygonInt(from[j], from[(j + 1) % from.size()], into, tables.starts,
                                               tables.ends, crossing, false)) {
                list.InsertAV3(crossing);
            }
        }
    };
    // Both directions are needed: a small polygon passing through the middle of a large one
    // pierces it with its own sides, while the large one's sides miss it entirely.
    pierce(OtherEdge, ThisEdgeV3, mine);
    pierce(ThisEdgeV3, OtherEdge, other);
    return list.GetV3InArr();
}

template struct PolygonIntersections<KernelVariant1>;
template struct PolygonIntersections<KernelVariant2>;
template struct PolygonIntersections<KernelVariant3>;

} // namespace tw
