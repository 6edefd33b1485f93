/*
 * Checks face outlines by themselves, then the solids a factory builds from outlines and paths,
 * then copying and comparing those solids. Outlines are made segment by segment and asked for
 * their point lists, normal and inside tests. Solids are checked by face counts, by vertex and
 * index counts worked out from their shape, and by signed volume, which catches holes and wrong
 * windings that counts would miss. Comparison works on outlines, so edges are defined on the
 * solids before they are compared.
 */
#include "geometry/facesolids/SolidFactory.h"
#include "geometry/facesolids/SolidOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw {
namespace {

// Reversing every triangle keeps the size and flips the sign. Tests that take the absolute value
// therefore check only that the surface is closed and of the right size, not which way it faces.
double Volume(const Obj3dCls& solid) {
    double sum = 0.0;
    for (std::int64_t f = 0; f < solid.NoOfMeshAdded; ++f) {
        const Mesh& m = *solid.MeshArr[static_cast<std::size_t>(f)];
        for (std::size_t t = 0; t + 2 < m.triangles().size(); t += 3) {
            const Vec3 a = m.vertices()[m.triangles()[t]];
            const Vec3 b = m.vertices()[m.triangles()[t + 1]];
            const Vec3 c = m.vertices()[m.triangles()[t + 2]];
            sum += Vec3::Dot(a, Vec3::Cross(b, c)) / 6.0;
        }
    }
    return sum;
}

void ExpectPoints(const std::vector<Vec3>& got, const std::vector<Vec3>& expected) {
    // A fatal assertion leaves just this helper, which keeps the loop from reading past the
    // shorter list; the calling test goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(Vec3::Distance(got[i], expected[i]), 0.0f, 1e-6f) << i;
    }
}

// A template because the copy tests need the same loop in three outline types that share the
// constructor and the insertion call. Each segment starts where the one before ended, so the eight
// end points fall on four nodes.
template <class Outline = PseudoMeshEdgeVertices> Outline Square() {
    Outline outline(20);
    outline.PMEVInsertSToEPts({0, 0, 0}, {1, 0, 0});
    outline.PMEVInsertSToEPts({1, 0, 0}, {1, 0, 1});
    outline.PMEVInsertSToEPts({1, 0, 1}, {0, 0, 1});
    outline.PMEVInsertSToEPts({0, 0, 1}, {0, 0, 0});
    return outline;
}

TEST(FaceOutline, SquareLoopListsAndInsideTests) {
    PseudoMeshEdgeVertices outline = Square();
    EXPECT_EQ(outline.NodeList.NoOfItems, 4);
    ExpectPoints(outline.GetSPts(), {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    ExpectPoints(outline.GetEPts(), {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}});
    // The ordered walk goes round against the direction of insertion, from the origin to (0,0,1)
    // first, while the start and end lists keep the order of insertion.
    ExpectPoints(outline.GetV3InArray(), {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    EXPECT_FALSE(outline.HasSeparateGroup());
    // EdgeNormal is read only after this call. It comes out as +y, which fits the direction of the
    // ordered walk: (0,0,1) x (1,0,0) = (0,1,0).
    outline.SetEdgeNormal();
    EXPECT_NEAR(Vec3::Distance(Vec3::Normalize(outline.EdgeNormal), {0, 1, 0}), 0.0f, 1e-6f);

    // The two flags differ only for a point on the outline itself: it counts as inside, but not
    // when the edge is excluded.
    struct Case {
        Vec3 p;
        bool inside;
        bool strictly;
    };
    // Being in the plane is a matter of tolerance: a point 0.001 above the square still counts as
    // in it, one 0.05 above does not.
    for (const Case& c :
         {Case{{0.5f, 0, 0.5f}, true, true}, Case{{0.5f, 0, 0}, true, false}, Case{{2, 0, 0}, false, false},
          Case{{0.5f, 0.001f, 0.5f}, true, true}, Case{{0.5f, 0.05f, 0.5f}, false, false}}) {
        EXPECT_EQ(outline.PtIsInsideThisEdge(c.p), c.inside) << c.p.x << " " << c.p.y << " " << c.p.z;
        EXPECT_EQ(outline.PtIsInsideThisEdgeExcludeEdge(c.p), c.strictly) << c.p.x << " " << c.p.y;
    }

    // A hole running the other way.
    outline.PMEVInsertSToEPts({0.25f, 0, 0.25f}, {0.25f, 0, 0.75f});
    outline.PMEVInsertSToEPts({0.25f, 0, 0.75f}, {0.75f, 0, 0.75f});
    outline.PMEVInsertSToEPts({0.75f, 0, 0.75f}, {0.75f, 0, 0.25f});
    outline.PMEVInsertSToEPts({0.75f, 0, 0.25f}, {0.25f, 0, 0.25f});
    // The middle of the hole is now outside, while (0.1, 0, 0.1), between the two loops, is still
    // inside. The ordered list holds both loops, 4 + 4 points.
    EXPECT_FALSE(outline.PtIsInsideThisEdge({0.5f, 0, 0.5f}));
    EXPECT_TRUE(outline.PtIsInsideThisEdge({0.1f, 0, 0.1f}));
    EXPECT_TRUE(outline.HasSeparateGroup());
    EXPECT_EQ(outline.GetV3InArray().size(), 8u);
}

// A point just inside an edge sees that edge under nearly a half turn, and its cosine can round
// past -1; that half turn must still count, at every size of outline.
TEST(FaceOutline, PointsJustInsideAnEdgeAreInside) {
    for (float side : {1.0f, 2.0f, 10.0f}) {
        PseudoMeshEdgeVertices outline(20);
        outline.PMEVInsertSToEPts({0, 0, 0}, {side, 0, 0});
        outline.PMEVInsertSToEPts({side, 0, 0}, {side, 0, side});
        outline.PMEVInsertSToEPts({side, 0, side}, {0, 0, side});
        outline.PMEVInsertSToEPts({0, 0, side}, {0, 0, 0});
        for (int i = 10; i <= 90; ++i) {
            // The heights stay the same while the side grows, so larger squares come closer to the
            // half turn. At mid-edge with h = 1e-4 the angle falls short of it by about 4e-4 for
            // side 1 and 4e-5 for side 10.
            for (float h : {2e-5f, 1e-4f, 4e-4f}) {
                const Vec3 p{side * static_cast<float>(i) / 100.0f, 0, h};
                EXPECT_TRUE(outline.PtIsInsideThisEdge(p)) << side << ": " << p.x << " " << p.z;
            }
        }
    }
}

TEST(FaceOutline, SplittingASegment) {
    PseudoMeshEdgeVertices outline = Square();
    const std::int64_t n = outline.InsertNodeAndBreakLink({0.5f, 0, 0});
    // The segment from (0,0,0) to (1,0,0) is replaced by its two halves, so four links become
    // five, and the ordered walk meets the new point between the old ends.
    EXPECT_EQ(outline.LinkList.NoOfItems, 5);
    ExpectPoints(outline.GetV3InArray(), {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0.5f, 0, 0}});
    EXPECT_FLOAT_EQ(outline.node(n).pt.x, 0.5f);
    // Near an end: 0.0015 away makes a bare node; 0.0005 away returns the end itself.
    outline.InsertNodeAndBreakLink({1, 0, 0.0015f});
    EXPECT_EQ(outline.LinkList.NoOfItems, 5);
    // Counted after the bare node was added, so the comparison below concerns the last insertion
    // alone.
    const std::int64_t nodes = outline.NodeList.NoOfItems;
    outline.InsertNodeAndBreakLink({1, 0, 0.0005f});
    EXPECT_EQ(outline.NodeList.NoOfItems, nodes);
}

// Clockwise seen from +z, so the base faces away from an extrusion along +z. The positive volumes
// below depend on this order.
const std::vector<Vec3> ClockwiseSquare{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};

TEST(SolidFactory, PrismsAreClosed) {
    const Obj3dCreationCls factory;
    const Obj3dCls box = factory.ExtrudedO3d(ClockwiseSquare, 1);
    // Two caps come first, as faces 0 and 1, followed by one side face for each of the four
    // outline segments.
    ASSERT_EQ(box.NoOfMeshAdded, 6);
    EXPECT_EQ(box.MeshArr[2]->vertexCount(), 4u);
    EXPECT_NEAR(Volume(box), 1.0, 1e-5);
    EXPECT_TRUE(box.PtIsInsideThisO3d({0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(box.PtIsInsideThisO3d({0.5f, 0.5f, 1}));
    EXPECT_FALSE(box.PtIsInsideThisO3d({0.5f, 0.5f, 2}));
    // A three-point outline still gets one triangle per cap.
    const Obj3dCls wedge = factory.ExtrudedO3d(std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, 2);
    EXPECT_EQ(wedge.MeshArr[0]->triangles().size(), 3u);
    // The triangle has area 0.5 and the height is 2, so the volume is 1.
    EXPECT_NEAR(Volume(wedge), 1.0, 1e-5);

    const Obj3dCls smooth = factory.ExtrudedO3dSmooth(ClockwiseSquare, 1, {}, {0, 0, 1}, {});
    // The smooth form has both caps and a single mesh for all the sides. Its 8 vertices are the 4
    // outline points at both ends, shared between neighbouring sides, and 4 sides of 2 triangles
    // give 24 indices.
    ASSERT_EQ(smooth.NoOfMeshAdded, 3);
    EXPECT_EQ(smooth.MeshArr[2]->vertexCount(), 8u);
    EXPECT_EQ(smooth.MeshArr[2]->triangles().size(), 24u);
    EXPECT_NEAR(Volume(smooth), 1.0, 1e-5);

    const Obj3dCls placed = factory.ExtrudedO3dEdgy(ClockwiseSquare, 2, {5, 0, 0}, {1, 0, 0}, {});
    // The volume of a closed surface doesn't depend on where it lies or how it is turned, so it is
    // still area 1 times length 2; the tolerance is wider than for the unplaced box.
    EXPECT_NEAR(Volume(placed), 2.0, 1e-4);

    // The result is optional, and the assertion keeps the next line from dereferencing an empty
    // one. Seven sides and two caps make the 9 faces.
    ASSERT_TRUE(factory.CylinderO3d(1, 1, 1, {}, {0, 0, 1}, {}, 0.001f).has_value());
    EXPECT_EQ(factory.CylinderO3d(1, 1, 1, {}, {0, 0, 1}, {}, 0.001f)->NoOfMeshAdded, 9); // 7 sides
    EXPECT_FALSE(factory.CylinderO3d(1, 1, 1.5f, {}, {0, 0, 1}, {}, 0.001f).has_value());

    // The corners count up with z changing fastest, then y, then x, so a corner's index is 4x + 2y
    // + z.
    const std::vector<Vec3> corners{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1},
                                    {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    const Obj3dCls hexahedron = factory.SixSidedO3d(corners, {});
    EXPECT_EQ(hexahedron.NoOfMeshAdded, 6);
    EXPECT_NEAR(std::fabs(Volume(hexahedron)), 1.0, 1e-5);
}

TEST(SolidFactory, PathSweepsHaveStripsAndCaps) {
    // Each row is one cross-section and each column one outline point followed along the path:
    // five sections at z 0..4 with four points each.
    Obj3dCreationCls::PathGrid grid;
    for (int j = 0; j < 5; ++j) {
        const float z = static_cast<float>(j);
        grid.push_back({{0, 0, z}, {0, 1, z}, {1, 1, z}, {1, 0, z}});
    }
    const Obj3dCreationCls factory;
    const Obj3dCls edgy = factory.O3dEtrudedPathUniformShapeEdgy(grid);
    // One strip per outline side plus two caps. A strip has 2 points in each of 5 sections, so 10
    // vertices, and 4 steps of 2 triangles, so 24 indices.
    ASSERT_EQ(edgy.NoOfMeshAdded, 6);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(edgy.MeshArr[static_cast<std::size_t>(k)]->vertexCount(), 10u);
        EXPECT_EQ(edgy.MeshArr[static_cast<std::size_t>(k)]->triangles().size(), 24u);
    }
    EXPECT_NEAR(std::fabs(Volume(edgy)), 4.0, 1e-4);
    const Obj3dCls fine = factory.O3dEtrudedPathUniformShape(grid);
    // The fine form splits the strips up: 4 sides times 4 steps times 2 triangles is 32 faces, and
    // the caps make 34. The volumes are compared with their signs, so both forms must face the
    // same way.
    EXPECT_EQ(fine.NoOfMeshAdded, 34);
    EXPECT_NEAR(Volume(fine), Volume(edgy), 1e-4);
}

TEST(SolidOperations, CopiesConversionsAndComparisons) {
    const Obj3dCreationCls factory;
    Obj3dCls box = factory.ExtrudedO3d(ClockwiseSquare, 1);
    Obj3dCls copy = Obj3dMiscFunctions::CopyO3d(box);
    ASSERT_EQ(copy.NoOfMeshAdded, 6);
    EXPECT_EQ(copy.MeshArr[3]->vertices().size(), box.MeshArr[3]->vertices().size());
    // The copy carries the geometry only: texture coordinates and outlines are left behind, which
    // is why the copy needs DefineEdges of its own before it can be compared.
    EXPECT_TRUE(copy.MeshArr[3]->uv().empty());
    EXPECT_EQ(copy.MeshArrEdge[0], nullptr);

    box.DefineEdges();
    EXPECT_EQ(box.Edges.NodeList.NoOfItems, 8);
    EXPECT_EQ(box.Edges.LinkList.NoOfItems, 12);
    // Every face keeps an outline of its own, while the solid's list above holds an edge shared by
    // two faces once.
    EXPECT_EQ(box.MeshArrEdge[2]->LinkList.NoOfItems, 4);
    copy.DefineEdges();
    EXPECT_TRUE(Obj3dMiscFunctions::O3dO3dIsSame(box, copy));

    // A top split in two coplanar halves is the same as itself, not the same as the whole top.
    Obj3dCls split = factory.ExtrudedO3d(ClockwiseSquare, 1);
    split.DeleteMeshByNo(1);
    const std::vector<Vec3> halfA{{0, 0, 1}, {0.5f, 0, 1}, {0.5f, 1, 1}, {0, 1, 1}};
    const std::vector<Vec3> halfB{{0.5f, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0.5f, 1, 1}};
    for (const auto& half : {halfA, halfB}) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(half);
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->RecalculateNormals();
        split.InsertMesh(mesh);
    }
    split.DefineEdges();
    EXPECT_TRUE(Obj3dMiscFunctions::O3dO3dIsSame(split, split));
    // Both solids fill the same space, but one has a single top face and the other two, so
    // sameness is decided face by face and not by shape.
    EXPECT_FALSE(Obj3dMiscFunctions::O3dO3dIsSame(box, split));

    const PseudoMeshEdgeVertices square = Square();
    PseudoMeshEdgeVertices into(20);
    Obj3dMiscFunctions::CopyPseudoMeshEdgeVertices(square, into);
    EXPECT_EQ(into.LinkList.NoOfItems, 4);
    // The copy also fills the optional list of original start points, one for each of the four
    // segments.
    ASSERT_TRUE(into.OriginalSPts.has_value());
    EXPECT_EQ(into.OriginalSPts->size(), 4u);
    P3seudoMeshEdgeVertices into3(20);
    O3bj3dM3iscFunctions::CopyP3seudoMeshEdgeVertices(Square<P3seudoMeshEdgeVertices>(), into3);
    EXPECT_EQ(into3.LinkList.NoOfItems, 4);
    PseudoMeshEdgeVertice2s into2(20);
    Obj3dMiscFunction2s::CopyPseudoMeshEdgeVertice2s(Square<PseudoMeshEdgeVertice2s>(), into2);
    EXPECT_EQ(into2.LinkList.NoOfItems, 4);

    Mesh quad;
    quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad.SetTriangles({0, 1, 2, 3, 4, 5});
    const auto pseudo = Obj3dMiscFunctions::MeshToPseudoMesh(quad);
    // Two of the six vertices repeat a position and are merged, leaving 4 nodes. The links are the
    // four sides and the diagonal, which both triangles share and which is kept once, unlike in an
    // outline.
    EXPECT_EQ(pseudo.NodeList.NoOfItems, 4);
    EXPECT_EQ(pseudo.LinkList.NoOfItems, 5);
    EXPECT_EQ(pseudo.TriangleList.NoOfItems, 2);
}

} // namespace
} // namespace tw
