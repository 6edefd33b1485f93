/*
 * Builds small solids from polygon faces and checks their storage, normals, meshes, plane cuts and
 * boundary crossings, plus a projected panel, the loop walker and border strips. Most solids come
 * from Prism, which raises a footprint in the x-z plane along y; the resulting meshes are then
 * judged by signed volume and projected area instead of by their triangles. Several tests cut one
 * solid repeatedly and expect full results each time, so a cut must leave the solid's own faces
 * unchanged.
 */
#include "geometry/polysolids/PolyFaceSolid.h"

#include "MeshMeasures.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tw {
namespace {

constexpr Vec3 Up{0, 1, 0};

// A box over the footprint between y = 0 and y = height, listed so that every face points out.
template <class Solid> Solid Prism(std::vector<Vec3> footprint, float height) {
    Solid solid;
    // The top plane is passed first, which makes the top face 0 and the bottom face 1; the side
    // faces follow from index 2.
    solid.CreateViaPolyAndPlanes(footprint, PosDir({0, height, 0}, Up), PosDir({0, 0, 0}, Up), Up);
    return solid;
}

std::vector<Vec3> Square(Vec3 at, float side) {
    // Goes along +z first and then +x, so the cross product of the first two edges is (0, side *
    // side, 0) and the loop faces up.
    return {at, at + Vec3(0, 0, side), at + Vec3(side, 0, side), at + Vec3(side, 0, 0)};
}

TEST(PolyFaceSolid, FacesGrowByTenAndAreCopied) {
    Edge3d2O solid;
    EXPECT_EQ(solid.Edges.size(), 14u);
    std::vector<Vec3> loop = Square({0, 0, 0}, 1);
    std::vector<int> starts{0, 2, 3};
    // Three starts are passed but two sub-groups announced, so only 0 and 2 may be stored.
    EXPECT_EQ(solid.InsertEdgeWithSubGroups(loop, 2, starts, {0.5f, 0.5f}), 0);
    // Changing the caller's loop and starts after the insert shows that the face holds its own
    // copies.
    loop[0] = {9, 9, 9};
    starts[1] = 7;
    for (int i = 1; i < 15; ++i) {
        solid.InsertEdge(loop);
    }
    EXPECT_EQ(solid.NoOfEdges, 15);
    // The fifteenth face exceeds the 14 slots of a new solid, and the arrays grow by ten to 24.
    EXPECT_EQ(solid.ENormal.size(), 24u);
    EXPECT_EQ(solid.SubGroupStarts[0], (std::vector<int>{0, 2}));
    EXPECT_FLOAT_EQ(solid.Edges[0][0].x, 0.0f);
    EXPECT_FLOAT_EQ(solid.EdgeUV[0].x, 0.5f);
}

TEST(PolyFaceSolid, PolygonNormalFollowsTheConvexCorners) {
    struct Case {
        const char* name;
        std::vector<Vec3> loop;
        Vec3 normal;
    };
    // The L begins at its reflex corner (1, 1), where the edges (-1, 0) and (0, 1) give a cross
    // product of -1 in z. A normal taken blindly from the first corner would point the wrong way.
    const Case cases[] = {
        {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 1}},
        {"reversed square", {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}, {0, 0, -1}},
        {"2 by 3 rectangle", {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {0, 0, 6}},
        {"L from its reflex corner",
         {{1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}},
         {0, 0, 1}},
        // A loop starting on a straight vertex takes the first true corner.
        {"straight vertex 0", {{0.5f, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Vec3 n = Edge3d2O::GetNormalOfPolygonV2(c.loop);
        // Both sides are normalised because the result is not of unit length: its size comes from
        // the corner's two edges, 2 * 3 = 6 for the rectangle.
        EXPECT_NEAR(Vec3::Dot(Vec3::Normalize(n), Vec3::Normalize(c.normal)), 1.0f, 1e-6f) << c.name;
        if (std::string(c.name) == "2 by 3 rectangle") {
            EXPECT_FLOAT_EQ(n.magnitude(), 6.0f);
        }
    }
}

TEST(PolyFaceSolid, PrismFacesPointOutAndTheSecondVariantAppends) {
    Edge3dO first = Prism<Edge3dO>(Square({0, 0, 0}, 1), 1);
    ASSERT_EQ(first.NoOfEdges, 6);
    // Face 2 stands on the first footprint edge, from (0, 0, 0) to (0, 0, 1), and in this order
    // its normal points to -x, out of the prism.
    const std::vector<Vec3> side{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}};
    for (std::size_t i = 0; i < side.size(); ++i) {
        EXPECT_NEAR(Vec3::Distance(first.Edges[2][i], side[i]), 0.0f, 1e-6f);
    }
    EXPECT_GT(Edge3dO::GetNormalOfPolygonV2(first.Edges[0]).y, 0.0f);
    EXPECT_LT(Edge3dO::GetNormalOfPolygonV2(first.Edges[1]).y, 0.0f);
    EXPECT_LT(Edge3dO::GetNormalOfPolygonV2(first.Edges[2]).x, 0.0f);
    EXPECT_FLOAT_EQ(first.GetLowestPoint(), 0.0f);

    Edge3d2O second = Prism<Edge3d2O>(Square({0, 0, 0}, 1), 1);
    ASSERT_EQ(second.NoOfEdges, 6);
    EXPECT_EQ(second.SubGroupStarts[5], std::vector<int>{0});
    EXPECT_FLOAT_EQ(second.EdgeUV[3].x, 0.1f);
    const Mesh joined = second.CreateSingleMesh(1.0f);
    // Six faces of four vertices each: faces share no vertices in the joined mesh. Vertex 0 of
    // face 1 therefore has index 4 in V3Map.
    EXPECT_EQ(joined.vertexCount(), 24u);
    EXPECT_NEAR(test::SignedVolume(joined), 1.0, 1e-5);
    EXPECT_EQ(second.V3Map[1][0], 4);
}

TEST(PolyFaceSolid, CutCubeKeepsTheHalfBehindWithACapFacingThePlane) {
    // At x = 0 the cube has a real corner at the origin, so stray vertices there can only be told
    // apart in the cube placed at 40.
    for (float x : {0.0f, 40.0f}) {
        Edge3dO cube = Prism<Edge3dO>(Square({x, 0, 0}, 1), 1);
        const Vec3 centre{x + 0.5f, 0.5f, 0.5f};
        const Mesh half = cube.CutByPlaneAndGetFinalMesh(PosDir(centre, {1, 0, 0}), true, 1.0f);
        EXPECT_NEAR(test::SignedVolume(half, centre), 0.5, 1e-4) << "at x = " << x;
        // The original face at +x is cut away, so the area of 1 seen from there is the cap alone.
        EXPECT_NEAR(test::ProjectedArea(half, {1, 0, 0}), 1.0, 1e-4) << "cap at x = " << x;
        if (x > 0.0f) {
            EXPECT_FALSE(test::HasVertexAtOrigin(half));
        }

        // With false as the second argument the plane has no effect and the full volume comes
        // back.
        const Mesh whole = cube.CutByPlaneAndGetFinalMesh(PosDir(centre, {1, 0, 0}), false, 1.0f);
        EXPECT_NEAR(test::SignedVolume(whole, centre), 1.0, 1e-4);
        // The whole cube lies in front of this plane, so nothing is kept and the mesh is empty,
        // without even a cap.
        const Mesh none = cube.CutByPlaneAndGetFinalMesh(PosDir({x - 1, 0, 0}, {1, 0, 0}), true, 1.0f);
        EXPECT_EQ(none.vertexCount(), 0u);
    }
}

TEST(PolyFaceSolid, OppositeCutsAddUpToTheWhole) {
    const std::array<PosDir, 4> planes{
        PosDir({0.3f, 0.6f, 0.2f}, {1, 2, 0.5f}), PosDir({0.5f, 0.5f, 0.5f}, {1, 1, 1}),
        PosDir({0.1f, 0.9f, 0.4f}, {-0.3f, 1, 0.2f}), PosDir({0.7f, 0.2f, 0.6f}, {0.2f, -0.1f, 1})};
    for (const PosDir& plane : planes) {
        Edge3d2O cube = Prism<Edge3d2O>(Square({0, 0, 0}, 1), 1);
        const Mesh a = cube.CutByPlaneAndGetFinalMesh(plane, true, 1.0f);
        const Mesh b =
            cube.CutByPlaneAndGetFinalMesh(PosDir(plane.Position, plane.Direction * -1.0f), true, 1.0f);
        EXPECT_NEAR(test::SignedVolume(a) + test::SignedVolume(b), 1.0, 1e-4);
        // The sum alone would also accept one whole cube and one empty mesh; these two checks rule
        // that out.
        EXPECT_GT(test::SignedVolume(a), 0.0);
        EXPECT_GT(test::SignedVolume(b), 0.0);
    }
}

TEST(PolyFaceSolid, ConcaveFootprintCutThroughBothArmsGetsTwoCaps) {
    // The C of the cutter, one unit high: the plane 2 along x from its corner crosses both arms.
    for (Vec3 at : {Vec3(10, 0, 10), Vec3(40, 0, -7)}) {
        std::vector<Vec3> c{{0, 0, 0}, {0, 0, 3}, {3, 0, 3}, {3, 0, 2},
                            {1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 0}};
        for (Vec3& v : c) {
            v += at;
        }
        Edge3dO solid = Prism<Edge3dO>(c, 1);
        const Mesh cut = solid.CutByPlaneAndGetFinalMesh(PosDir(at + Vec3(2, 0, 0), {1, 0, 0}), true, 1.0f);
        // The kept footprint is 3 for the spine and 1 for each arm, times a height of 1.
        EXPECT_NEAR(test::SignedVolume(cut, at), 5.0, 1e-4) << at.x;
        // Two caps of area 1, and the inside of the C, which also faces +x.
        EXPECT_NEAR(test::ProjectedArea(cut, {1, 0, 0}), 3.0, 1e-4) << at.x;
        // Neither placement reaches the origin, so a vertex found there could only be one that was
        // never filled in.
        EXPECT_FALSE(test::HasVertexAtOrigin(cut)) << at.x;
    }
}

TEST(PolyFaceSolid, CornerClippedBySliverLeavesNoVertexAtTheOrigin) {
    for (Vec3 at : {Vec3(5, 0, 5), Vec3(40, 0, 5)}) {
        Edge3dO cube = Prism<Edge3dO>(Square(at, 1), 1);
        // Cuts off the top far corner by less than 0.01 along each edge.
        const Vec3 corner = at + Vec3(1, 1, 1);
        // The point is moved back equally on all three axes, so the plane crosses the three edges
        // at the corner at equal distances and cuts off a tiny triangle.
        const PosDir plane(corner - Vec3(0.004f, 0.004f, 0.004f), {1, 1, 1});
        const Mesh cut = cube.CutByPlaneAndGetFinalMesh(plane, true, 1.0f);
        EXPECT_FALSE(test::HasVertexAtOrigin(cut)) << at.x;
        // The lost corner is far smaller than the tolerance, so the full volume of 1 is still
        // expected.
        EXPECT_NEAR(test::SignedVolume(cut, at), 1.0, 1e-3) << at.x;
    }
}

TEST(PolyFaceSolid, PathCrossingAtABoundaryPoint) {
    Edge3d2O cube = Prism<Edge3d2O>(Square({0, 0, 0}, 1), 1);
    // At the top edge x = 0: coming down from outside and going on into the cube crosses the
    // surface; coming down and bouncing back up does not.
    const std::array<Vec3, 2> through{Vec3(1, -2, 0), Vec3(1, -2, 0)};
    const std::array<Vec3, 2> bounce{Vec3(0, -1, 0), Vec3(0, 1, 0)};
    EXPECT_TRUE(cube.RayCrossedO3d({0, 1, 0.5f}, through));
    EXPECT_FALSE(cube.RayCrossedO3d({0, 1, 0.5f}, bounce));
    // Far from the surface even the path that crossed above counts as no crossing.
    EXPECT_FALSE(cube.RayCrossedO3d({5, 5, 5}, through));

    Edge3d2O::IntersectdEdgeData record;
    record.SetVar({1, 0, 0}, {1, 0, 0}, {0, 2, 0});
    EXPECT_NEAR(record.AngleOfLDirs, 3.14159265f, 1e-5f);
    EXPECT_NEAR(Vec3::Distance(record.RotAxDir, {1, 0, 0}), 0.0f, 1e-6f);
}

TEST(PolyFaceSolid, PanelByCentralProjection) {
    E3dge3dO panel;
    PosDir outer;
    const std::vector<Vec3> outline{{-0.2f, -0.2f, 1}, {0.2f, -0.2f, 1}, {0.2f, 0.2f, 1}, {-0.2f, 0.2f, 1}};
    panel.CreateEdgeViaSphericalProjection(outline, 2, 1, Vec3(), {0, 0, 1}, outer);
    // One outer face, one inner face and a side for each of the four outline edges.
    ASSERT_EQ(panel.NoOfEdges, 6);
    // The planes pass at RO and RI along the direction to the first corner.
    EXPECT_NEAR(outer.Position.magnitude(), 2.0f, 1e-6f);
    // The first corner has length sqrt(1.08), about 1.039. Scaled to radius 2 its z is about
    // 1.925, and half of that on the inner plane at radius 1.
    EXPECT_NEAR(panel.Edges[0][0].z, outer.Position.z, 1e-6f);
    EXPECT_NEAR(panel.Edges[1][0].z, outer.Position.z / 2.0f, 1e-6f);
    EXPECT_GT(test::SignedVolume(panel.CreateSingleMesh(1.0f)), 0.0);
}

TEST(LoopWalker, WalksWithinTheCurrentLoop) {
    Edge edge;
    edge.V3s.resize(7);
    // Two loops share one vertex array: indices 0 to 3 and 4 to 6. Stepping past either end must
    // wrap within the current loop.
    edge.SS = {0, 4};
    edge.NoOfSS = 2;
    edge.ResetBeforeIter();
    EXPECT_EQ(edge.ForwV3No(3), 0);
    EXPECT_EQ(edge.BackV3No(0), 3);
    edge.CurrSS = 1;
    // Moves the walker's limits to the loop just chosen. The last loop has no following start in
    // SS, so its end comes from the seven vertices.
    edge.SetNextSS();
    EXPECT_EQ(edge.ForwV3No(6), 4);
    EXPECT_EQ(edge.BackV3No(4), 6);
}

} // namespace
} // namespace tw

namespace tw {
namespace {

TEST(PolyFaceSolid, BorderStripsLieJustInFrontOfTheFace) {
    E3dge3dO square;
    const std::vector<Vec3> loop{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const int start = 0;
    square.InsertEdgeWithSubGroups(loop, 1, std::span<const int>(&start, 1), {0, 0});
    const Mesh plain = square.CreateSingleMeshV2(-1, 0.4f, 0.6f, false);
    EXPECT_EQ(plain.vertexCount(), 4u);
    EXPECT_FLOAT_EQ(plain.uv2().at(3).x, 0.0f);
    const Mesh framed = square.CreateSingleMeshV2(-1, 0.4f, 0.6f, true);
    // The 4 face vertices come first, then 4 for each of the four strips. The 30 indices are 2
    // face triangles and 2 for each strip.
    ASSERT_EQ(framed.vertexCount(), 20u);
    EXPECT_EQ(framed.triangles().size(), 30u);
    for (std::size_t v = 4; v < 20; ++v) {
        // The face normal is +z, so the strips sit 1e-4 in front of the face and do not share its
        // plane.
        EXPECT_NEAR(framed.vertices()[v].z, 1e-4f, 1e-7f);
        EXPECT_FLOAT_EQ(framed.uv()[v].x, 0.9f);
        EXPECT_FLOAT_EQ(framed.uv2()[v].x, 123.0f);
    }
    // Each strip is a trapezoid 0.02 wide, from 1 to 0.96 long, its ends on the bisectors.
    EXPECT_NEAR(test::Area(framed) - test::Area(plain), 4 * 0.02 * 0.98, 1e-5);
}

} // namespace
} // namespace tw
