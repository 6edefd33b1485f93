// The geometry library's solid queries on real face-mesh solids: point in solid, overlap of two
// solids, the box test solid, a face outline's corner, and the polygon-with-holes record.

#include "geometry/facesolids/FaceMeshSolid.h"
#include "geometry/facesolids/SolidFactory.h"
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/mesh/LayeredRings.h"
#include "geometry/mesh/PolygonWithHoles.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// The position is the lowest corner and not the centre: a box at (1,2,3) of size (2,3,4) has its
// top at z = 7. Outlines are defined here because a later test reads them.
Obj3dCls Box(Vec3 at, Vec3 size) {
    Obj3dCls box =
        MiscFunctions::CreateSimple3dObj2<Obj3dCls, LayeredRings<KernelVariant1>>(at, size.x, size.y, size.z);
    box.DefineEdges();
    return box;
}

TEST(SolidQueries, OverlapsOfCornersInsideAndBarsThroughFaces) {
    const Obj3dCls cube = Box({0, 0, 0}, {1, 1, 1});
    // In the last case the bar runs from x = -1 to 2 through two faces of the cube, and neither
    // solid has a corner inside the other. A check of corners alone would miss it; edges crossing
    // faces have to be found.
    const struct {
        Vec3 at;
        Vec3 size;
        bool overlaps;
    } cases[] = {
        {{0.5f, 0.5f, 0.5f}, {1, 1, 1}, true},     // a corner inside
        {{1, 0, 0}, {1, 1, 1}, true},              // touching along a face
        {{3, 0, 0}, {1, 1, 1}, false},             // apart
        {{-1, 0.4f, 0.4f}, {3, 0.2f, 0.2f}, true}, // a thin bar through, no corner inside
    };
    for (const auto& c : cases) {
        const Obj3dCls other = Box(c.at, c.size);
        EXPECT_EQ(MiscFunctions::O3dO3dCheck(cube, other), c.overlaps) << c.at.x;
        // The operands are swapped as well, since the answer may not depend on which solid comes
        // first.
        EXPECT_EQ(MiscFunctions::O3dO3dCheck(other, cube), c.overlaps) << c.at.x;
        EXPECT_EQ(M3iscFunctions::O3dO3dCheck(cube, other), c.overlaps) << c.at.x;
    }
}

TEST(SolidQueries, TheBoxTestSolidFacesOutwardAndContainsItsInside) {
    const Obj3dCls cube = Box({0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(cube.NoOfMeshAdded, 6);
    bool same = false;
    bool along = false;
    // The three points are just under the top, above it, and beside the cube at a height within
    // its range.
    EXPECT_TRUE(MiscFunctions::PtIsInside3dObjVer2(cube, {0.5f, 0.5f, 0.9f}, {}, same, along, false));
    EXPECT_FALSE(MiscFunctions::PtIsInside3dObjVer2(cube, {0.5f, 0.5f, 1.2f}, {}, same, along, false));
    EXPECT_FALSE(MiscFunctions::PtIsInside3dObjVer2(cube, {1.5f, 1.5f, 0.5f}, {}, same, along, false));
    const Obj3dCls shifted = Box({1, 2, 3}, {2, 3, 4});
    // Face 0 is the top. Its corners come row by row and not around the loop, and they are small
    // whole numbers, so exact comparison works.
    const std::vector<Vec3> top = {{1, 2, 7}, {1, 5, 7}, {3, 2, 7}, {3, 5, 7}};
    EXPECT_EQ(shifted.MeshArr[0]->vertices(), top);
    const Vec3 centre{2, 3.5f, 5};
    for (std::int64_t f = 0; f < shifted.NoOfMeshAdded; ++f) {
        const auto& v = shifted.MeshArr[static_cast<std::size_t>(f)]->vertices();
        const auto& t = shifted.MeshArr[static_cast<std::size_t>(f)]->triangles();
        for (std::size_t k = 0; k < t.size(); k += 3) {
            // In a convex solid, a face looks outward exactly when its normal makes a positive
            // product with the line from the centre to one of its corners. The centre is the
            // lowest corner plus half the size.
            EXPECT_GT(
                Vec3::Dot(MiscFunctions::GetNormal(v[t[k]], v[t[k + 1]], v[t[k + 2]]), v[t[k]] - centre),
                0.0f);
        }
    }
    // A face outline yields a real corner of its face.
    const auto corner = MiscFunctions::ExtractAnArbitraryTrisFromPMEV(*cube.MeshArrEdge[0]);
    for (Vec3 p : corner) {
        EXPECT_EQ(p.z, 1.0f);
    }
    // Three points in a line would have a normal of no length, so this makes sure that the corner
    // spans a real triangle.
    EXPECT_GT(Vec3::Magnitude(MiscFunctions::GetNormal(corner[0], corner[1], corner[2])), 0.5f);
}

TEST(SolidQueries, ThePrismOfAnLOutlineHoldsItsInnerCorner) {
    Obj3dCreationCls factory;
    // A 2 by 2 square without its upper right quarter, with the inner corner at (1,1). The point
    // (0.9, 0.9) lies just inside that corner, and (1.1, 1.1) lies in the missing quarter though
    // still within the overall bounds.
    const std::vector<Vec3> l = {{0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}};
    const Obj3dCls prism = factory.ExtrudedO3d(l, 1.0);
    bool same = false;
    bool along = false;
    EXPECT_TRUE(MiscFunctions::PtIsInside3dObjVer2(prism, {0.9f, 0.9f, 0.5f}, {}, same, along, false));
    EXPECT_TRUE(MiscFunctions::PtIsInside3dObjExcludeSurface(prism, {0.9f, 0.9f, 0.5f}, false));
    EXPECT_FALSE(MiscFunctions::PtIsInside3dObjVer2(prism, {1.1f, 1.1f, 0.5f}, {}, same, along, false));
}

TEST(SolidQueries, PolygonWithHolesRecordAndItsCursor) {
    E3dgeVertsWithSS polygon;
    const std::vector<Vec3> loops = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0},
                                     {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}};
    // Each entry is the index where a loop begins: vertices 0 to 3 form the outer square and 4 to
    // 7 the hole, which runs the other way round.
    const std::vector<std::int32_t> starts = {0, 4};
    polygon.InsertEdgeWithSubGroups(loops, 2, starts, {});
    Vec3 closest;
    int no = 0;
    float distance = 0;
    bool along = false;
    EXPECT_TRUE(M3iscFunctions::PtIsInsidePolygonSamePlaneEdgeSS(polygon, {0.5f, 0.5f, 0}, closest, no,
                                                                 distance, along));
    EXPECT_FALSE(
        M3iscFunctions::PtIsInsidePolygonSamePlaneEdgeSS(polygon, {2, 2, 0}, closest, no, distance, along));
    // The point is in the middle of the 2 by 2 hole, so it is outside the polygon and 1 away from
    // the nearest side of the hole.
    EXPECT_EQ(distance, 1.0f);
    // This point lies on the lower side of the hole. The rim belongs to the polygon, so it counts
    // as inside, and the last flag reports that it is on an edge.
    EXPECT_TRUE(
        M3iscFunctions::PtIsInsidePolygonSamePlaneEdgeSS(polygon, {2, 1, 0}, closest, no, distance, along));
    EXPECT_TRUE(along);
    // The cursor ends after the last vertex, in the last loop.
    EXPECT_EQ(polygon.IterCount, 8);
    EXPECT_EQ(polygon.CurrSS, 1);
    EXPECT_GT(Vec3::Magnitude(polygon.ENorm), 0.5f);
    E3dgeVertsWithSS empty;
    EXPECT_FALSE(
        M3iscFunctions::PtIsInsidePolygonSamePlaneEdgeSS(empty, {0, 0, 0}, closest, no, distance, along));
    // Without any loops there is no edge to measure to, and -1, which no real distance can be,
    // reports that.
    EXPECT_EQ(distance, -1.0f);
}

} // namespace
} // namespace tw
