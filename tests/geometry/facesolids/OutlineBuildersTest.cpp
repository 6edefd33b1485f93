/*
 * Checks the way from triangles to outlines and back, and what solids do to outlines and faces.
 * Triangles are reduced to their boundary segments, loops of segments are filled with triangles
 * again, an outline is cut back where it enters a box, and coplanar neighbouring faces are merged.
 * Results are judged by signed area and signed volume, so a wrong winding shows up as well as a
 * wrong size. Outlines have to be defined on a solid before its edge lists are read.
 */
#include "geometry/facesolids/SolidFactory.h"
#include "geometry/facesolids/SolidOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw {
namespace {

// The two triangles fan out from corner 0, so the corners must come in loop order around a convex
// shape; their order also decides which way the face looks.
MeshRef Quad(std::vector<Vec3> corners) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(corners));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

// Adds up the triangle areas as seen along dir: a unit square facing dir gives 1, one facing away
// gives -1, and one seen edge-on gives 0.
double Facing(const Mesh& m, Vec3 dir) {
    double sum = 0.0;
    for (std::size_t t = 0; t + 2 < m.triangles().size(); t += 3) {
        const Vec3 a = m.vertices()[m.triangles()[t]];
        sum += 0.5 * Vec3::Dot(Vec3::Cross(m.vertices()[m.triangles()[t + 1]] - a,
                                           m.vertices()[m.triangles()[t + 2]] - a),
                               dir);
    }
    return sum;
}

// Each triangle forms a tetrahedron with the origin, and the signed sixths of the triple products
// add up to the volume. The sum is positive for outward faces and means a volume only if the
// surface is closed.
double Volume(const Obj3dCls& solid) {
    double sum = 0.0;
    for (std::int64_t f = 0; f < solid.NoOfMeshAdded; ++f) {
        const Mesh& m = *solid.MeshArr[static_cast<std::size_t>(f)];
        for (std::size_t t = 0; t + 2 < m.triangles().size(); t += 3) {
            sum +=
                Vec3::Dot(m.vertices()[m.triangles()[t]], Vec3::Cross(m.vertices()[m.triangles()[t + 1]],
                                                                      m.vertices()[m.triangles()[t + 2]])) /
                6.0;
        }
    }
    return sum;
}

TEST(OutlineBuilders, BoundaryOfTrianglesAndMeshesOfLoops) {
    Mesh two;
    two.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    two.SetTriangles({0, 1, 2, 0, 2, 3});
    PseudoMeshEdgeVertices outline(20);
    outline.DefineEdgeViaMesh(two);
    // The two triangles have six sides; the diagonal from corner 0 to corner 2 belongs to both and
    // drops out, which leaves the four outer segments.
    EXPECT_EQ(outline.LinkList.NoOfItems, 4);
    // The square of the outline tests faces +y by its own normal, -y against a given one.
    const std::vector<Mesh> own = outline.CreateMeshesFromEdges({});
    ASSERT_EQ(own.size(), 1u);
    EXPECT_NEAR(std::fabs(Facing(own[0], {0, 1, 0})), 1.0, 1e-5);
    const double sign = Facing(own[0], {0, 1, 0});
    const std::vector<Mesh> against = outline.CreateMeshesFromEdges({0, 1, 0});
    EXPECT_NEAR(Facing(against[0], {0, 1, 0}), -1.0, 1e-5);
    EXPECT_NEAR(sign, 1.0, 1e-5);

    // Concave loops are triangulated inside their outlines only: the total area is the loop's.
    struct Loop {
        std::vector<Vec3> pts;
        double area;
    };
    // The areas are worked out by hand. The first loop is a 2 by 2 square without a 1 by 1 corner,
    // 4 - 1 = 3; the second is a 3 by 3 square with a 2.6 by 1 notch, 9 - 2.6 = 6.4; the third is
    // 5 by 4 with two slots of 1 by 3, 20 - 6 = 14.
    const Loop loops[] = {
        {{{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}}, 3.0},
        {{{0, 0, 0}, {0, 0, 3}, {3, 0, 3}, {3, 0, 2}, {0.4f, 0, 2}, {0.4f, 0, 1}, {3, 0, 1}, {3, 0, 0}}, 6.4},
        {{{0, 0, 0},
          {0, 0, 4},
          {1, 0, 4},
          {1, 0, 1},
          {2, 0, 1},
          {2, 0, 4},
          {3, 0, 4},
          {3, 0, 1},
          {4, 0, 1},
          {4, 0, 4},
          {5, 0, 4},
          {5, 0, 0}},
         14.0},
        // A square with a narrow slot cut in from one side.
        {{{0, 0, 0}, {0, 0, 3}, {1.4f, 0, 3}, {1.4f, 0, 1}, {1.6f, 0, 1}, {1.6f, 0, 3}, {3, 0, 3}, {3, 0, 0}},
         8.6},
        // A narrow slot whose far side has vertices along it, within reach of the near side.
        {{{0, 0, 0},
          {0, 0, 5},
          {1, 0, 5},
          {1, 0, 1},
          {1.1f, 0, 1},
          {1.1f, 0, 2},
          {1.1f, 0, 3},
          {1.1f, 0, 4},
          {1.1f, 0, 5},
          {2.1f, 0, 5},
          {2.1f, 0, 0}},
         2.1 * 5 - 0.1 * 4},
        // A comb of thin teeth.
        {{{0, 0, 0},
          {0, 0, 3},
          {0.2f, 0, 3},
          {0.2f, 0, 0.5f},
          {0.4f, 0, 0.5f},
          {0.4f, 0, 3},
          {0.6f, 0, 3},
          {0.6f, 0, 0.5f},
          {0.8f, 0, 0.5f},
          {0.8f, 0, 3},
          {1, 0, 3},
          {1, 0, 0}},
         3.0 - 2 * 0.2 * 2.5},
    };
    for (const Loop& loop : loops) {
        PseudoMeshEdgeVertices concave(60);
        for (std::size_t i = 0; i < loop.pts.size(); ++i) {
            // The index wraps round so that the last point is joined to the first; without that
            // segment the loop would stay open.
            concave.PMEVInsertSToEPts(loop.pts[i], loop.pts[(i + 1) % loop.pts.size()]);
        }
        const std::vector<Mesh> meshes = concave.CreateMeshesFromEdges({});
        ASSERT_EQ(meshes.size(), 1u);
        double total = 0.0;
        for (std::size_t t = 0; t + 2 < meshes[0].triangles().size(); t += 3) {
            const Vec3 a = meshes[0].vertices()[meshes[0].triangles()[t]];
            // Areas are taken without sign, so a triangle outside the outline or on top of another
            // adds to the total instead of cancelling out, and the comparison with the loop's area
            // fails.
            total += 0.5 * Vec3::Cross(meshes[0].vertices()[meshes[0].triangles()[t + 1]] - a,
                                       meshes[0].vertices()[meshes[0].triangles()[t + 2]] - a)
                               .magnitude();
        }
        EXPECT_NEAR(total, loop.area, 1e-4) << loop.pts.size() << " points";
    }
}

TEST(OutlineBuilders, RedefinitionAgainstABox) {
    // The box x 1..3, y -1..1, z -1..3 with outward faces and their outlines.
    const Obj3dCreationCls factory;
    const std::vector<Vec3> base{{1, -1, -1}, {1, 1, -1}, {3, 1, -1}, {3, -1, -1}};
    Obj3dCls box = factory.ExtrudedO3d(base, 4);
    ASSERT_GT(Volume(box), 0.0);
    box.DefineEdges();

    Obj3dCls face;
    face.InsertMesh(Quad({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}}));
    // The outline is dereferenced a few lines below, so it has to be defined first.
    face.DefineEdges();
    // The cut is made on a copy, which leaves the face's own outline as it was.
    PseudoMeshEdgeVertices copy(40);
    Obj3dMiscFunctions::CopyPseudoMeshEdgeVertices(*face.MeshArrEdge[0], copy);
    // The square spans x 0..2 and the box begins at x = 1, so the part from 1 to 2 lies within the
    // box. What stays is the rectangle x 0..1, z 0..2, again with four segments.
    copy.SetDontCrossLinesViaO3dAndRedefineEdge(box, true);
    EXPECT_EQ(copy.LinkList.NoOfItems, 4);
    ASSERT_TRUE(copy.DCL.has_value());
    EXPECT_EQ(copy.DCL->NoOfItems, 4);
    for (const Vec3& p : copy.GetSPts()) {
        EXPECT_LE(p.x, 1.0f + 1e-5f);
    }
}

TEST(OutlineBuilders, CleaningMergesASplitTopAndKeepsFacesOutward) {
    const Obj3dCreationCls factory;
    const std::vector<Vec3> square{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    Obj3dCls cube = factory.ExtrudedO3d(square, 1);
    // Face 1 is the cap at z = 1. Taking it out leaves five faces, and the two halves bring the
    // count to seven.
    cube.DeleteMeshByNo(1);
    // The top split along its diagonal into two coplanar faces.
    for (const std::vector<Vec3>& half : {std::vector<Vec3>{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}},
                                          std::vector<Vec3>{{0, 0, 1}, {1, 1, 1}, {0, 1, 1}}}) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(half);
        // Both halves run counter-clockwise seen from +z, so they face out of the cube like the
        // cap they replace.
        mesh->SetTriangles({0, 1, 2});
        mesh->RecalculateNormals();
        cube.InsertMesh(mesh);
    }
    ASSERT_EQ(cube.NoOfMeshAdded, 7);
    cube.CleanAllMeshAllMeshFlat();
    EXPECT_EQ(cube.NoOfMeshAdded, 6);
    // The volume also guards the direction of the merged top: it contributes 1/3, so turned inward
    // it would bring the sum down from 1 to 1/3.
    EXPECT_NEAR(Volume(cube), 1.0, 1e-5);
    cube.DefineEdges();
    // Edges shared by two faces are counted once, and the diagonal is gone, so a plain cube's 8
    // corners and 12 edges remain.
    EXPECT_EQ(cube.Edges.NodeList.NoOfItems, 8);
    EXPECT_EQ(cube.Edges.LinkList.NoOfItems, 12);

    // A ring of four coplanar faces around a hole is left as it is.
    Obj3dCls ring;
    // The four pieces surround the empty square x 1..2, y 1..2. Merged into one face they would
    // need an outline of two separate loops.
    ring.InsertMesh(Quad({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {0, 1, 0}}));
    ring.InsertMesh(Quad({{2, 1, 0}, {3, 1, 0}, {3, 3, 0}, {2, 3, 0}}));
    ring.InsertMesh(Quad({{0, 2, 0}, {2, 2, 0}, {2, 3, 0}, {0, 3, 0}}));
    ring.InsertMesh(Quad({{0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}));
    ring.CleanAllMeshAllMeshFlat();
    EXPECT_EQ(ring.NoOfMeshAdded, 4);
}

} // namespace
} // namespace tw
