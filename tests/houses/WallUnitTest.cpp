/*
 * Checks the units that walls are put together from, then the stretchable meshes and the panes
 * used in windows. Slab() fills a pass record for a plain slab, SlabTemplate() makes a unit from
 * such a record, and Insertion() gives the pose for placing a copy. A wall begins with
 * CopyW3allUnit and grows through StichAWU or AddWU, which append vertices. Tests therefore note
 * VertCount before a call and use it as the index of the first new vertex.
 */
#include "HouseFixture.h"

#include "geometry/polysolids/PrimitiveCatalogue.h"
#include "houses/PaneSubdivision.h"
#include "houses/StretchableMeshes.h"
#include "houses/WallCreator.h"
#include "houses/WallUnit.h"

#include <cmath>

namespace tw {
namespace {

// Width and height of the plain slab. Positions written as bare numbers further down, such as 6
// and 6.5, follow from the width of 3.
constexpr float W = 3.0f;
constexpr float H = 4.0f;

W3allCreatorPassVariables Slab() {
    // Room for ten windows and ten doors; a record refuses openings beyond its limits.
    W3allCreatorPassVariables PV(10, 10);
    // Runs clockwise from the near bottom corner: 0 and 1 are the near end, 2 and 3 the far end.
    // The connection lists and the vertex numbers used in the tests rely on this order.
    PV.CrSect = {{0, 0, 0}, {0, H, 0}, {W, H, 0}, {W, 0, 0}};
    PV.SConnF = {0, 1};
    // Bottom before top, as in SConnF, so that the two ends pair up when units are joined.
    // EConnF[0] is thus the wall's far bottom corner.
    PV.EConnF = {3, 2};
    // One texture unit spans the slab's height, so a length of 1 is a quarter in texture
    // coordinates.
    PV.UVUnitLength = H;
    PV.SFrontNorm = MakePosDirRot({0, 0, 0}, {0, 0, -1});
    PV.EFrontNorm = MakePosDirRot({W, 0, 0}, {0, 0, -1});
    // The thickness goes along +z while the front looks along -z, which puts the back behind the
    // front.
    PV.InsPtThicknessDir.Direction = {0, 0, 0.1f};
    return PV;
}

// The wall has to exist before the design, because AddDesignToRetWU adds design and glass to the
// unit that CrMainWall returns.
W3allUnit SlabTemplate(const W3allCreatorPassVariables& PV) {
    W3allUnit unit = W3allCreator::CrMainWall(PV, 0, 0, std::nullopt);
    W3allCreator::AddDesignToRetWU(unit, PV);
    return unit;
}

P3osDirRot Insertion(Vec3 position, Vec3 direction) {
    P3osDirRot pose;
    pose.Position = position;
    pose.Direction = direction;
    return pose;
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using WallUnits = test::HouseWorld;

TEST_F(WallUnits, SlabOutlinesTakeWindowsAsHolesAndDoorsAsNotchesRightToLeft) {
    W3allCreatorPassVariables window = Slab();
    window.AddWindow(1.5f, 0);
    const W3allUnit withWindow = SlabTemplate(window);
    // The first four points are the clockwise outline, the next four the window from x = 1.5 to
    // 2.5 and y = 1 to 2.4. The window runs the other way round, which marks it as a hole.
    const std::vector<Vec3> windowOutline{{0, 0, 0},    {0, H, 0},       {W, H, 0},       {W, 0, 0},
                                          {2.5f, 1, 0}, {2.5f, 2.4f, 0}, {1.5f, 2.4f, 0}, {1.5f, 1, 0}};
    for (std::size_t i = 0; i < windowOutline.size(); ++i) {
        ExpectNear(withWindow.WallVTU->TVert[i], windowOutline[i]);
    }

    // Two doors, added in either order: the one further along comes first, each exactly once.
    for (const bool nearFirst : {true, false}) {
        W3allCreatorPassVariables doors = Slab();
        // Widened from 3 to 6 so that doors at 1 and 4 both fit.
        doors.CrSect = {{0, 0, 0}, {0, H, 0}, {6, H, 0}, {6, 0, 0}};
        doors.AddDoor(nearFirst ? 1.0f : 4.0f, 0);
        doors.AddDoor(nearFirst ? 4.0f : 1.0f, 0);
        const W3allUnit unit = W3allCreator::CrMainWall(doors, 0, 0, std::nullopt);
        // The outline comes back along the bottom from x = 6 to 0, so it meets the door at 4 to 5
        // before the one at 1 to 2. Each door adds four points to the same loop.
        const float expectedX[] = {0, 0, 6, 6, 5, 5, 4, 4, 2, 2, 1, 1};
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_NEAR(unit.WallVTU->TVert[i].x, expectedX[i], 1e-5f) << i;
        }
        // 12 outline points on the front and 12 on the back: one loop, no duplicate door.
        EXPECT_EQ(unit.WallVTU->VertCount, 24);
    }

    // A slab without openings has empty design and glass meshes.
    const W3allUnit plain = SlabTemplate(Slab());
    EXPECT_EQ(plain.DesignVTU->VertCount, 0);
    EXPECT_EQ(plain.GlassVTU->VertCount, 0);
}

TEST_F(WallUnits, CopiesTurnFromTheInsertionDirectionAndWeldsContinueAlongIt) {
    Seed(3);
    const W3allUnit slab = SlabTemplate(Slab());
    const Vec3 P{2, 0, 5};
    struct Case {
        Vec3 direction;
        Vec3 along;
    };
    const Case cases[] = {
        {{1, 0, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, 0, 1}}, {{-1, 0, 0}, {-1, 0, 0}}, {{0, 0, -1}, {0, 0, -1}}};
    for (const Case& c : cases) {
        const P3osDirRot at[] = {Insertion(P, c.direction)};
        W3allUnit wall;
        wall.CopyW3allUnit(slab, at);
        // Template vertex 3 is the slab's far bottom corner.
        ExpectNear(wall.WallVTU->TVert[3], P + W * c.along);
        const int before = wall.WallVTU->VertCount;
        // The third argument asks for a weld to the wall's current end. For direction (0, 0, 1)
        // the far corner moves from (2, 0, 8) to (2, 0, 11).
        wall.StichAWU(slab, false, true, std::nullopt, std::nullopt, 0.0f);
        // The joint's front and back vertices are shared, not repeated.
        EXPECT_EQ(wall.WallVTU->VertCount, before + slab.WallVTU->VertCount - 4);
        ExpectNear(wall.WallVTU->TVert[static_cast<std::size_t>(wall.EConnF[0])], P + 2 * W * c.along);
        ExpectNear(wall.LatestInsertedStartPosition, wall.WallVTU->TVert[static_cast<std::size_t>(before)]);
    }
}

TEST_F(WallUnits, LengtheningTheLastUnitLeavesTheWallsEndWhereTheUnitWouldEnd) {
    const W3allUnit slab = SlabTemplate(Slab());
    const P3osDirRot at[] = {Insertion({0, 0, 0}, {1, 0, 0})};
    W3allUnit wall;
    wall.CopyW3allUnit(slab, at);
    // The far end's top and bottom corners, front and back. All four have to move together or the
    // end face would be skewed.
    const std::int32_t farEnd[] = {2, 3, 6, 7};
    wall.StichAWU(slab, false, true, std::nullopt, std::span<const std::int32_t>(farEnd), 0.5f);
    // 3 for the first slab, 3 for the second and 0.5 of lengthening.
    ExpectNear(wall.WallVTU->TVert[static_cast<std::size_t>(wall.EConnF[0])], {6.5f, 0, 0});
    // The recorded end stays at 6, where the unit would end without the extra length, so the
    // lengthened part reaches past it.
    ExpectNear(wall.EFrontNorm->Position + wall.InsPDR->Position, {6, 0, 0});

    // A free-standing unit shares nothing with the wall, and its u continues from the wall's end.
    const float endU = wall.WallVTU->TUV[static_cast<std::size_t>(wall.EConnF[0])].x;
    const int before = wall.WallVTU->VertCount;
    const P3osDirRot apart[] = {Insertion({20, 0, 0}, {1, 0, 0})};
    // With false as third argument and a pose of its own, the unit is placed there and no vertices
    // are merged.
    wall.StichAWU(slab, false, false, apart, std::nullopt, 0.0f);
    EXPECT_EQ(wall.WallVTU->VertCount, before + slab.WallVTU->VertCount);
    EXPECT_NEAR(wall.WallVTU->TUV[static_cast<std::size_t>(before)].x, endU + slab.WallVTU->TUV[0].x, 1e-5f);
    ExpectNear(wall.WallVTU->TVert[static_cast<std::size_t>(before)], {20, 0, 0});
}

TEST_F(WallUnits, AWallStartedWithoutADesignGrowsOneForTheUnitsThatBringIt) {
    Seed(5);
    W3allCreatorPassVariables window = Slab();
    window.AddWindow(1.0f, 0);
    window.DMTForWindowFrame = std::make_shared<D3esMeshTemplateCls>();
    window.DMTForWindowFrame->SMVCs =
        std::vector<S3tretchableMVC>{E33DOPrimitiveCr::GlassFrame({0.9f, 0.1f}, {0.6f, 0.6f}, 0.01f),
                                     E33DOPrimitiveCr::SquareWindowGlass()};
    const W3allUnit windowUnit = SlabTemplate(window);
    // Both must hold something, or the equal counts checked below could be two zeros.
    ASSERT_GT(windowUnit.GlassVTU->VertCount, 0);
    ASSERT_GT(windowUnit.DesignVTU->VertCount, 0);

    // A corner piece has no design accumulator at all.
    const W3allUnit corner = W3allCreator::CrCurvedCorner(H, 0.1f, 0.1f, 0.06f, std::nullopt, H, false, 0, 0);
    // Unlike a plain slab, whose design mesh exists but is empty, this unit has none, and a wall
    // copied from it starts without one too.
    ASSERT_FALSE(corner.DesignVTU.has_value());
    const P3osDirRot at[] = {Insertion({0, 0, 0}, {1, 0, 0})};
    W3allUnit wall;
    wall.CopyW3allUnit(corner, at);
    ASSERT_FALSE(wall.DesignVTU.has_value());
    const P3osDirRot apart[] = {Insertion({10, 0, 0}, {1, 0, 0})};
    wall.StichAWU(windowUnit, false, false, apart, std::nullopt, 0.0f);
    ASSERT_TRUE(wall.DesignVTU.has_value());
    EXPECT_EQ(wall.DesignVTU->VertCount, windowUnit.DesignVTU->VertCount);
    ASSERT_TRUE(wall.GlassVTU.has_value());
    EXPECT_EQ(wall.GlassVTU->VertCount, windowUnit.GlassVTU->VertCount);

    // AddWU has to create the missing design in the same way as StichAWU.
    W3allUnit other;
    other.CopyW3allUnit(corner, at);
    other.AddWU(windowUnit, Insertion({0, 0, 4}, {1, 0, 0}), std::nullopt);
    ASSERT_TRUE(other.DesignVTU.has_value());
    EXPECT_EQ(other.DesignVTU->VertCount, windowUnit.DesignVTU->VertCount);
}

TEST_F(WallUnits, ShiftedUnitsRaiseTheirMovableVerticesAndTheirV) {
    W3allUnit slab = SlabTemplate(Slab());
    // One movable group: the top corners, front and back.
    slab.MovableVerts = std::vector<VertexList>{{1, 2, 5, 6}};
    const P3osDirRot at[] = {Insertion({0, 0, 0}, {1, 0, 0})};
    // A shift of 1 is applied; one of 0.0001 is small enough to be ignored. The tolerance of
    // 0.00001 below is fine enough to tell the difference.
    for (const float length : {1.0f, 1e-4f}) {
        W3allUnit wall;
        wall.CopyW3allUnit(slab, at);
        P3assVarForWallVertAdj shift(1);
        shift.AdjDir[0] = {0, length, 0};
        const int before = wall.WallVTU->VertCount;
        wall.AddWU(slab, Insertion({0, 0, 0}, {1, 0, 0}), shift);
        // Vertex 1 of the added slab, its near top corner.
        const auto n = static_cast<std::size_t>(before + 1);
        const float raised = length > 1e-4f ? 1.0f : 0.0f;
        EXPECT_NEAR(wall.WallVTU->TVert[n].y, H + raised, 1e-5f);
        // Raising the top by 1 adds 1/4 to v, so the texture is continued, not stretched. The u
        // value stays.
        const float k = 1.0f / H;
        EXPECT_NEAR(wall.WallVTU->TUV[n].y, slab.WallVTU->TUV[1].y + k * raised, 1e-5f);
        EXPECT_NEAR(wall.WallVTU->TUV[n].x, slab.WallVTU->TUV[1].x, 1e-5f);
    }
}

TEST_F(WallUnits, PassRecordsNumberTheirOpeningsAndRefuseMoreThanTheyHold) {
    // Room for three windows and one door. Numbers start at 0 separately for each kind, and a full
    // record answers -1.
    W3allCreatorPassVariables PV(3, 1);
    EXPECT_EQ(PV.AddWindow(0, 0), 0);
    EXPECT_EQ(PV.AddWindow(1, 0), 1);
    EXPECT_EQ(PV.AddWindow(2, 0), 2);
    EXPECT_EQ(PV.AddWindow(3, 0), -1);
    // Four corners for each of the three accepted windows; the refused one leaves no trace.
    EXPECT_EQ(PV.GetNoOfV3sOfWindows(), 12);
    EXPECT_EQ(PV.AddDoor(0, 0), 0);
    EXPECT_EQ(PV.AddDoor(1, 0), -1);
}

TEST_F(WallUnits, StretchingMovesOneSideAndKeepsTheTextureDensity) {
    S3tretchableMVC square;
    square.Verts = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The texture runs from 0 to 2 over a side of length 1, which gives the scale of 2 expected
    // below.
    square.UVs = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    square.Tris = {0, 2, 1, 0, 3, 2};
    square.SortStretchableSides();
    struct Case {
        int side;
        Vec3 pull;
        float du;
        float dv;
    };
    // Side 0 is the top and side 1 the right. A pull of 0.5 at scale 2 changes the coordinate by
    // 1, and a pull against the side shrinks it. In the last case the right side moves in depth,
    // and u still grows by the length of the pull.
    const Case cases[] = {{1, {0.5f, 0, 0}, 1.0f, 0.0f},
                          {0, {0, 0.5f, 0}, 0.0f, 1.0f},
                          {1, {-0.5f, 0, 0}, -1.0f, 0.0f},
                          {1, {0, 0, 0.5f}, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        // Starts again from the template, so pulls from earlier cases do not add up.
        ResetReturnMesh(square, {0, 0, 0}, 0, 0, 0);
        StretchRetMesh(square, c.side, c.pull);
        EXPECT_FLOAT_EQ(square.UVScale, 2.0f);
        // Vertex 2 is on the top and on the right.
        EXPECT_NEAR(square.RetMeshV.UVs[2].x, 2 + c.du, 1e-5f);
        EXPECT_NEAR(square.RetMeshV.UVs[2].y, 2 + c.dv, 1e-5f);
        EXPECT_NEAR(square.RetMeshV.Verts[2].x, 1 + c.pull.x, 1e-6f);
        // The template stays as it was.
        EXPECT_EQ(square.Verts[2].x, 1.0f);
    }
}

TEST_F(WallUnits, PanesTileTheWholeWindowWithoutOverlap) {
    // The subdivision is random, so the rules are tried on twenty different seeds.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        W3allCreator::RectColl rects(100, 0.3f);
        rects.CreateASubdividedRec(0.98f, 1.38f);
        EXPECT_EQ(rects.Rect(rects.MainParent).XX, 0.98f);
        // Rectangles are numbered downward from the top of the 100 places, so the whole window is
        // number 99.
        EXPECT_EQ(rects.MainParent, 99);
        rects.InitIter();
        std::vector<std::int64_t> leaves;
        // The iterator hands out the rectangles that were not divided further and answers -2 after
        // the last.
        for (std::int64_t r = rects.GetTheNextRNoIter(); r != -2; r = rects.GetTheNextRNoIter()) {
            leaves.push_back(r);
            // Ends the test if the iterator goes round in circles, as there cannot be more leaves
            // than places.
            ASSERT_LE(leaves.size(), 100u);
        }
        double area = 0;
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            const auto& a = rects.Rect(leaves[i]);
            EXPECT_EQ(a.NoOfChild, 0);
            area += static_cast<double>(a.XX) * a.YY;
            EXPECT_GE(a.Pos.x, -1e-5f);
            EXPECT_LE(a.Pos.x + a.XX, 0.98f + 1e-5f);
            EXPECT_LE(a.Pos.y + a.YY, 1.38f + 1e-5f);
            for (std::size_t j = i + 1; j < leaves.size(); ++j) {
                const auto& b = rects.Rect(leaves[j]);
                // Width and height of the common part, negative when the panes lie apart.
                // Neighbours that share an edge give about 0 in one direction, so only a clear
                // excess in both counts as overlap.
                const float ox = std::min(a.Pos.x + a.XX, b.Pos.x + b.XX) - std::max(a.Pos.x, b.Pos.x);
                const float oy = std::min(a.Pos.y + a.YY, b.Pos.y + b.YY) - std::max(a.Pos.y, b.Pos.y);
                EXPECT_FALSE(ox > 1e-5f && oy > 1e-5f) << "leaves " << i << " and " << j << " overlap";
            }
        }
        // The panes do not overlap, so matching the window's area of 1.3524 means that they leave
        // no gap either.
        EXPECT_NEAR(area, 0.98 * 1.38, 1e-5) << "seed " << seed;
    }
}

} // namespace
} // namespace tw
