#include "geometry/mesh/PolygonIntersections.h"
#include "geometry/graph/KernelVariants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(PolygonIntersections, PlaneCutsComeBackOrderedAlongTheCut) {
    using Cut = PolygonIntersections<KernelVariant1>;
    const std::vector<Vec3> square{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    const std::vector<Vec3> cut = Cut::EdgePMeshIntersectionVsPlane(square, PosDir({0.5f, 0, 0}, {1, 0, 0}));
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NEAR(cut[0].x, 0.5f, 1e-6f);
    EXPECT_NE(cut[0].z, cut[1].z);
    // A vertex on the plane is met by both of its edges and reported once.
    EXPECT_EQ(Cut::EdgePMeshIntersectionVsPlane(square, PosDir({0, 0, 0}, {1, 0, -1})).size(), 2u);
    EXPECT_TRUE(Cut::EdgePMeshIntersectionVsPlane(square, PosDir({0, 0, 0}, {0, 1, 0})).empty());

    // A U cut across both arms: four crossings in order along the cut line.
    const std::vector<Vec3> u{{0, 0, 0}, {3, 0, 0}, {3, 0, 2}, {2, 0, 2},
                              {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};
    const std::vector<Vec3> arms = Cut::EdgePMeshIntersectionVsPlane(u, PosDir({0, 0, 1.5f}, {0, 0, 1}));
    ASSERT_EQ(arms.size(), 4u);
    const float direction = arms[3].x - arms[0].x;
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_GT((arms[i].x - arms[i - 1].x) * direction, 0.0f);
    }
}

TEST(PolygonIntersections, PerpendicularSquaresPierceEachOther) {
    const std::vector<Vec3> flat{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const std::vector<Vec3> upright{{0, -1, -0.5f}, {0, 1, -0.5f}, {0, 1, 0.5f}, {0, -1, 0.5f}};
    const std::vector<Vec3> points =
        PolygonIntersections<KernelVariant3>::EdgePMeshIntersectionForNonSamePlane(flat, upright);
    ASSERT_EQ(points.size(), 2u);
    for (const Vec3 p : points) {
        EXPECT_NEAR(p.x, 0.0f, 1e-5f);
        EXPECT_NEAR(p.y, 0.0f, 1e-5f);
        EXPECT_NEAR(std::fabs(p.z), 0.5f, 1e-5f);
    }
    EXPECT_TRUE(
        PolygonIntersections<KernelVariant2>::EdgePMeshIntersectionForNonSamePlane(flat, flat).empty());
    ExpectNear(points[0] + points[1], Vec3::Zero());
}

} // namespace
} // namespace tw
