#include "geometry/mesh/PolygonIntersections.h"
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/MeshCreationScripts.h"
#include "geometry/polysolids/PlaneLinkGraph.h"
#include "geometry/polysolids/PrimitiveSolids.h"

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

// Vector area of a face (Newell), its loops summed, so a hole counts against its outline.
Vec3 FaceArea(const std::vector<Vec3>& face) {
    Vec3 sum = Vec3::Zero();
    for (std::size_t i = 0; i < face.size(); ++i) {
        sum = sum + Vec3::Cross(face[i], face[(i + 1) % face.size()]) * 0.5f;
    }
    return sum;
}

Vec3 FaceArea(const Edge3d2O& solid, int k) {
    const std::vector<Vec3>& face = solid.Edges[static_cast<std::size_t>(k)];
    const int loops = solid.NoOfSubGroups[static_cast<std::size_t>(k)];
    Vec3 sum = Vec3::Zero();
    for (int l = 0; l < loops; ++l) {
        const auto first = static_cast<std::size_t>(
            solid.SubGroupStarts[static_cast<std::size_t>(k)][static_cast<std::size_t>(l)]);
        const std::size_t end =
            l + 1 < loops
                ? static_cast<std::size_t>(
                      solid.SubGroupStarts[static_cast<std::size_t>(k)][static_cast<std::size_t>(l + 1)])
                : face.size();
        sum = sum + FaceArea(std::vector<Vec3>(face.begin() + static_cast<std::ptrdiff_t>(first),
                                               face.begin() + static_cast<std::ptrdiff_t>(end)));
    }
    return sum;
}

TEST(PolygonIntersections, SubtractingOneFaceSetSolidFromAnother) {
    using Blocks = PrimitiveSolids<PolySecondVariant>;
    const Edge3d2O body = Blocks::CreateBlock(2, 2, 2, Vec3::Zero(), 0.1f, 0.2f);

    // Apart: E1's six faces come back with their own UV origins, nothing of E2.
    const Edge3d2O apart = MeshCreationScript2s::Subtract3dO<Edge3d2O, LinkNodesInPlane>(
        body, Blocks::CreateBlock(1, 1, 1, {5, 0, 0}, 0.7f, 0.8f));
    ASSERT_EQ(apart.NoOfEdges, 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(apart.Edges[static_cast<std::size_t>(k)], body.Edges[static_cast<std::size_t>(k)]);
        EXPECT_FLOAT_EQ(apart.EdgeUV[static_cast<std::size_t>(k)].x, 0.1f);
    }

    // A unit block through the +x face: that face gets a square hole; the four side faces of the
    // cutter give their halves inside the body, turned over to face into the pocket. The cutter's
    // face lying wholly inside is not cut and so not added.
    const Edge3d2O cutter = Blocks::CreateBlock(1, 1, 1, {1, 0, 0}, 0.7f, 0.8f);
    const Edge3d2O pocket = MeshCreationScript2s::Subtract3dO<Edge3d2O, LinkNodesInPlane>(body, cutter);
    ASSERT_EQ(pocket.NoOfEdges, 5 + 1 + 4);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(pocket.Edges[static_cast<std::size_t>(k)], body.Edges[static_cast<std::size_t>(k + 1)]);
    }
    const Vec3 ring = FaceArea(pocket, 5);
    EXPECT_NEAR(ring.x, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(pocket.EdgeUV[5].x, 0.1f);
    for (int k = 6; k < 10; ++k) {
        const Vec3 area = FaceArea(pocket, k);
        EXPECT_NEAR(area.magnitude(), 0.5f, 1e-4f) << k;
        for (const Vec3& p : pocket.Edges[static_cast<std::size_t>(k)]) {
            EXPECT_LE(p.x, 1.0f + 1e-4f) << k;
            EXPECT_GE(p.x, 0.5f - 1e-4f) << k;
        }
        // Turned over: the normal points back towards the cutter's axis.
        const Vec3 centre = Vec3(0.75f, 0, 0);
        const Vec3 onFace = pocket.Edges[static_cast<std::size_t>(k)][0];
        EXPECT_GT(Vec3::Dot(area, centre - onFace), 0.0f) << k;
        EXPECT_FLOAT_EQ(pocket.EdgeUV[static_cast<std::size_t>(k)].x, 0.7f);
    }
}

} // namespace
} // namespace tw
