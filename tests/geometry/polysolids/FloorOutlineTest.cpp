#include "geometry/polysolids/PlaneLinkGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw {
namespace {

// Square in the floor plane, wound so that its normal points up.
std::vector<Vec3> Square(float x, float z, float side) {
    return {{x, 0, z}, {x, 0, z + side}, {x + side, 0, z + side}, {x + side, 0, z}};
}

// Signed area about +y of loop k of a result polygon (positive for a loop wound like the plans).
double LoopArea(const BreakEdgeRetData& r, std::size_t polygon, int loop) {
    const std::vector<Vec3>& v = r.TempV3s[polygon];
    const int count = r.NoOfSubGroup[polygon];
    const int first = r.SGStarts[polygon][static_cast<std::size_t>(loop)];
    const int end = loop + 1 < count ? r.SGStarts[polygon][static_cast<std::size_t>(loop + 1)]
                                     : static_cast<int>(v.size());
    double a = 0.0;
    for (int i = first; i < end; ++i) {
        const Vec3 p = v[static_cast<std::size_t>(i)];
        const Vec3 q = v[static_cast<std::size_t>(i + 1 < end ? i + 1 : first)];
        a += double(p.z) * q.x - double(q.z) * p.x;
    }
    return 0.5 * a;
}

BreakEdgeRetData Difference(const std::vector<Vec3>& a, const std::vector<Vec3>& b, bool& split,
                            bool union_ = false) {
    L3inkNodesInPlaneForFloor floor(10 * static_cast<std::int64_t>(a.size() + b.size()));
    const int start = 0;
    floor.CopyEdge(a, 1, std::span<const int>(&start, 1));
    split = floor.BreakByEdge(b, {0, 1, 0}, union_);
    return floor.GetPolyGroups(b);
}

TEST(FloorOutline, DifferenceOfTwoOutlines) {
    const std::vector<Vec3> A = Square(0, 0, 4);
    bool split = false;

    // An inner B becomes a second, reversed loop of the one outside polygon.
    BreakEdgeRetData inner = Difference(A, Square(1, 1, 1), split);
    EXPECT_FALSE(split);
    ASSERT_EQ(inner.TempV3s.size(), 1u);
    EXPECT_FALSE(inner.IsIn[0]);
    ASSERT_EQ(inner.NoOfSubGroup[0], 2);
    EXPECT_NEAR(LoopArea(inner, 0, 0) + LoopArea(inner, 0, 1), 15.0, 1e-4);
    EXPECT_NEAR(std::fabs(LoopArea(inner, 0, 1)), 1.0, 1e-4);

    // B equal to A, or around it, leaves nothing.
    EXPECT_TRUE(Difference(A, A, split).TempV3s.empty());
    EXPECT_TRUE(Difference(A, Square(-1, -1, 6), split).TempV3s.empty());

    // A neighbour touching along an edge, or one apart, leaves A whole.
    for (float x : {4.0f, 6.0f}) {
        BreakEdgeRetData touching = Difference(A, Square(x, 0, 4), split);
        ASSERT_EQ(touching.TempV3s.size(), 1u) << x;
        EXPECT_EQ(touching.NoOfSubGroup[0], 1) << x;
        EXPECT_NEAR(std::fabs(LoopArea(touching, 0, 0)), 16.0, 1e-4) << x;
    }

    // A corner bitten off, and the overlap kept instead.
    BreakEdgeRetData bitten = Difference(A, Square(3, 3, 2), split);
    EXPECT_TRUE(split);
    ASSERT_EQ(bitten.TempV3s.size(), 1u);
    EXPECT_NEAR(std::fabs(LoopArea(bitten, 0, 0)), 15.0, 1e-4);
    BreakEdgeRetData overlap = Difference(A, Square(3, 3, 2), split, true);
    ASSERT_GE(overlap.TempV3s.size(), 1u);
    double total = 0.0;
    for (std::size_t p = 0; p < overlap.TempV3s.size(); ++p) {
        for (int l = 0; l < overlap.NoOfSubGroup[p]; ++l) {
            total += std::fabs(LoopArea(overlap, p, l));
        }
    }
    EXPECT_NEAR(total, 1.0, 1e-4);
}

TEST(FloorOutline, RidgeLinksSplitTheOutlineIntoFacets) {
    L3inkNodesInPlaneForFloor floor(40);
    const std::vector<Vec3> plan = Square(0, 0, 2);
    const int start = 0;
    floor.CopyEdge(plan, 1, std::span<const int>(&start, 1));
    floor.ResetLinkWasModified();
    std::int64_t corner = -1;
    ASSERT_TRUE(floor.PointIsExisting({0, 0, 0}, corner));
    const std::int64_t links = floor.LinkList.NoOfItems;
    const std::int64_t ridge = floor.CreateLinkViaV3({0, 0, 0}, {2, 0, 1});
    EXPECT_EQ(floor.LinkList.NoOfItems, links + 2); // one outline link split, one new link
    EXPECT_EQ(floor.CreateLinkViaV3({0, 0, 0}, {2, 0, 1}), ridge);
    const std::int64_t mid = floor.link(ridge).ENode;
    EXPECT_TRUE(floor.NodeWasModified[static_cast<std::size_t>(floor.BackNodeSimple(mid))]);
    // From the corner along its outline link: the facet on the left of that step.
    const std::int64_t next = floor.FirstForwNode(corner);
    const std::vector<std::int64_t> facet =
        floor.GetClosedShapeWThisPtsForward(static_cast<int>(corner), static_cast<int>(next));
    // (0, 0) -> (0, 2) -> (2, 2) -> (2, 1), closed back by the ridge.
    EXPECT_EQ(facet.size(), 4u);
    EXPECT_EQ(floor.GetClosedShapeWThisPts(static_cast<int>(corner), static_cast<int>(corner)).size(), 1u);
}

} // namespace
} // namespace tw

#include "geometry/polysolids/PrimitiveSolids.h"

namespace tw {
namespace {

TEST(FaceSplit, FaceSplitByABlockIntoInsideAndOutside) {
    const std::vector<Vec3> face = Square(0, 0, 2);
    struct Case {
        Vec3 centre;
        double inside;
    };
    for (const Case& c : {Case{{2, 0, 1}, 0.5}, Case{{1, 0, 1}, 1.0}, Case{{5, 0, 1}, 0.0}}) {
        Edge3d2O block = PrimitiveSolids<PolySecondVariant>::CreateBlock(1, 1, 1, c.centre, 0, 0);
        LinkNodesInPlane graph(500);
        const int start = 0;
        graph.CopyEdge(face, 1, std::span<const int>(&start, 1));
        const bool touched = graph.BreakByE3DO(block);
        EXPECT_EQ(touched, c.inside > 0.0) << c.centre.x;
        const BreakEdgeRetData parts = graph.GetPolyGroups(block);
        double in = 0.0;
        double out = 0.0;
        for (std::size_t p = 0; p < parts.TempV3s.size(); ++p) {
            for (int l = 0; l < parts.NoOfSubGroup[p]; ++l) {
                (parts.IsIn[p] ? in : out) += LoopArea(parts, p, l);
            }
        }
        EXPECT_NEAR(in, c.inside, 1e-4) << c.centre.x;
        EXPECT_NEAR(in + out, 4.0, 1e-4) << c.centre.x;
    }
}

} // namespace
} // namespace tw
