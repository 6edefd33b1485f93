/*
 * Checks the scene geometry that the maze creator builds from a node graph. Some tests run the
 * whole Initialize for a level, while others fill MNC by hand and call the drawing steps
 * themselves, so that a few nodes give exactly known shapes. The creator is never handed the
 * World, yet the results are looked up there by object name, so each test declares its World
 * before the creator. Objects that share a name are told apart by position, which makes the order
 * of the drawing calls part of what is tested. Expected values come from path positions or from
 * primitives and stair templates rebuilt here with fixed arguments.
 */
#include "engine/core/MeshFilter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "geometry/polysolids/PrimitiveCatalogue.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/generation/MazeLevelTable.h"

#include "MazeFixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tw {
namespace {

// Looks at root objects only and keeps their order in the world, which the tests rely on when they
// index the "Mesh3" objects.
std::vector<SceneObject*> Named(const World& world, std::string_view name) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : world.rootObjects()) {
        if (root->name() == name) {
            found.push_back(root);
        }
    }
    return found;
}

// Whether an upward-facing triangle of the meshes lies under (x, z) within 0.35 of height y.
bool StandsOn(const std::vector<const Mesh*>& meshes, float x, float y, float z) {
    for (const Mesh* mesh : meshes) {
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            const Vec3 n = Vec3::Cross(b - a, c - a);
            // A face counts as flat while it tilts less than about 26 degrees (cosine 0.9),
            // whichever way it is wound. Its height is read from the first corner alone, which is
            // close enough for a nearly level face.
            if (std::abs(n.y) < 0.9f * n.magnitude() || std::abs(a.y - y) > 0.35f) {
                continue;
            }
            // The sign tells on which side of the line p to q the point (x, z) lies, seen from
            // above.
            const auto edge = [&](Vec3 p, Vec3 q) {
                return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
            };
            const float e0 = edge(a, b), e1 = edge(b, c), e2 = edge(c, a);
            // The point is inside when all three signs agree. Both orders are accepted because
            // winding differs between faces, and zero counts as inside, so a node exactly on a
            // shared edge still has ground.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) {
                return true;
            }
        }
    }
    return false;
}

// The rows sit on both sides of the steps, such as 6 and 7 or 99 and 100. From 51 to 190 the
// listed node counts equal the level plus 10, and level 999 still gives 200.
TEST(MazeCreator, LevelTable) {
    struct Case {
        int level, nodes, skip;
    };
    for (const Case c : {Case{1, 20, 4},
                         {6, 20, 4},
                         {7, 40, 6},
                         {11, 50, 8},
                         {26, 60, 10},
                         {51, 61, 11},
                         {99, 109, 11},
                         {100, 110, 12},
                         {190, 200, 12},
                         {999, 200, 12}}) {
        EXPECT_EQ(MazeTargetNodeCount(c.level), c.nodes) << c.level;
        EXPECT_EQ(MazeSkipHighMesh(c.level), c.skip) << c.level;
    }
}

TEST(MazeCreator, EveryNodeHasGroundUnderItAndLevelsStayWithinTenObjects) {
    for (int level : {1, 2, 3, 9, 15, 60, 105, 150, 250, 600}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        World world;
        MazeCreatorCls creator;
        creator.Initialize(level);
        const auto platforms = Named(world, "PFGO");
        const auto bridges = Named(world, "Mesh3");
        EXPECT_GE(platforms.size(), 1u);
        EXPECT_LE(platforms.size(), 10u);
        // Bridges first, then columns and walls, railings and stairs.
        ASSERT_EQ(bridges.size(), 4u);
        // These pointers are borrowed from the mesh filters, so the scene objects must stay alive
        // while the vector is in use.
        std::vector<const Mesh*> meshes;
        for (SceneObject* o : platforms) {
            meshes.push_back(o->GetComponent<MeshFilter>()->mesh().get());
        }
        // Only the first of the four objects is added. Columns, railings and stairs must not pass
        // as ground under a node.
        meshes.push_back(bridges[0]->GetComponent<MeshFilter>()->mesh().get());

        const MNodeColl& g = *creator.MNC;
        for (std::int64_t k = 0; k < g.NoOfItems; ++k) {
            const std::int64_t n = g.ItemVal[static_cast<std::size_t>(k)];
            const MNode& node = g.Node(n);
            // Cells are 4 units apart and a height level is 1.5 units, so a node on cell (30, 0,
            // 30) at height 1 has its path at (120, 1.5, 120).
            EXPECT_EQ(node.PathPos, (Vec3{4.0f * node.MLoc[0], 1.5f * node.MNHt, 4.0f * node.MLoc[2]}));
            EXPECT_TRUE(StandsOn(meshes, node.PathPos.x, node.PathPos.y, node.PathPos.z)) << "node " << n;
            // Gems are cleared only under bridges.
            if (!node.CreateDiamond) {
                // The check runs one way: a node under a bridge that keeps its gem passes as well.
                EXPECT_TRUE(node.IsOnOverpass);
                EXPECT_FALSE(creator.IsDeckNode(n));
            }
        }
    }
}

// Takes every "Mesh3" object, so it suits tests that stop after DrawPlatforms, before columns,
// railings or stairs could be mistaken for ground.
std::vector<const Mesh*> SceneryMeshes(const World& world) {
    std::vector<const Mesh*> meshes;
    for (std::string_view name : {"PFGO", "Mesh3"}) {
        for (SceneObject* o : Named(world, name)) {
            meshes.push_back(o->GetComponent<MeshFilter>()->mesh().get());
        }
    }
    return meshes;
}

TEST(MazeCreator, LoneColumnNodesAndHighNodesGetTheirSquares) {
    // A bridge a - u - e over v, where v has no link of its own; and a lone node at height 11.
    World world;
    MazeCreatorCls creator;
    // Filling MNC directly replaces Initialize, so this test has to run the height, position and
    // drawing steps itself, in that order.
    creator.MNC.emplace(1000, 1);
    MNodeColl& g = *creator.MNC;
    const std::int64_t a = testing::Place(g, 29, 0, 30, false);
    const std::int64_t v = testing::Place(g, 30, 0, 30, false);
    const std::int64_t u = testing::Place(g, 30, 1, 30, false);
    const std::int64_t e = testing::Place(g, 31, 0, 30, false);
    testing::Join(g, a, 0, u);
    testing::Join(g, u, 0, e);
    const std::int64_t high = testing::Place(g, 40, 0, 40, false);
    g.AdjustMNHts();
    // Set after AdjustMNHts so that the pass cannot change it, and before SetPathPos so that the
    // path height follows from it: 11 x 1.5 = 16.5.
    g.Node(high).MNHt = 11;
    creator.MGC.emplace();
    creator.SetPathPos();
    creator.DrawPlatforms();

    const auto meshes = SceneryMeshes(world);
    for (const std::int64_t n : {a, v, u, e, high}) {
        const Vec3 p = g.Node(n).PathPos;
        EXPECT_TRUE(StandsOn(meshes, p.x, p.y, p.z)) << "node " << n;
    }
    EXPECT_TRUE(creator.IsDeckNode(u));
    // The height pass lifts u to 1 and leaves a at 0, so a has a higher neighbour towards +x and
    // belongs in the set.
    EXPECT_TRUE(creator.MNsWithElevator->IsMember(a));
    EXPECT_LE(Named(world, "PFGO").size(), 10u);
}

// An L turn a-b (+x), a-c (+z), built with the decorations.
struct TurnFixture {
    // Declared before the creator, so it is built first and destroyed last.
    World world;
    MazeCreatorCls creator;
    std::int64_t a, b, c;
    // DrawLadders is left out, so "Mesh3" names three objects: bridges, columns with walls, and
    // railings.
    TurnFixture() {
        creator.MNC.emplace(1000, 1);
        MNodeColl& g = *creator.MNC;
        a = testing::Place(g, 30, 0, 30, false);
        b = testing::Place(g, 31, 0, 30, false);
        c = testing::Place(g, 30, 0, 31, false);
        testing::Join(g, a, 0, b);
        testing::Join(g, a, 2, c);
        creator.MGC.emplace();
        creator.SetPathPos();
        creator.DrawPlatforms();
        creator.DrawColumns();
        creator.DrawGrills();
    }
};

TEST(MazeDecorations, TurnGetsColumnsAndCurvedWalls) {
    TurnFixture f;
    using Catalogue = PrimitiveCatalogue<PolySecondVariant>;
    // Counting the vertices of a freshly built column keeps the expected total right if the
    // primitive's tessellation changes. The arguments must match those the creator uses.
    const std::size_t column = Catalogue::EccentricPolyQ1CWV2(4, 0.4f, 0.2f, 1.3f, Vec2{0.1f, 0.4f})
                                   .CreateSingleMeshV2(1, 0.1f, 0.4f)
                                   .vertices()
                                   .size();
    const std::size_t wall = static_cast<std::size_t>(
        Catalogue::CurvedWall1(0.5f, 1.4f, 0.2f, Vec2{0.9f, 0.1f}, Vec2{0.2f, 0.9f}).VertCount);
    const auto objects = Named(f.world, "Mesh3");
    ASSERT_EQ(objects.size(), 3u);
    // The turn: its inner corner and both wall ends get columns, its outer corner a wall; the two
    // dead ends after it get two wall pieces each.
    const Mesh& columns = *objects[1]->GetComponent<MeshFilter>()->mesh();
    // Five walls are one at the turn's outer corner plus two at each of the dead ends b and c.
    EXPECT_EQ(columns.vertices().size(), 3 * column + 5 * wall);
    // Columns stand 0.8 below and 0.5 above the path at the turn's corners 0, 1 and 3.
    const Vec3 p = f.creator.MNC->Node(f.a).PathPos;
    // The window is centred on the corner at +0.7, +0.7, between the two links. Starting at -100
    // makes the check fail if no vertex falls inside it.
    float top = -100.0f;
    for (const Vec3& v : columns.vertices()) {
        if (std::abs(v.x - (p.x + 0.7f)) < 0.5f && std::abs(v.z - (p.z + 0.7f)) < 0.5f) {
            top = std::max(top, v.y);
        }
    }
    EXPECT_NEAR(top, p.y + 0.5f, 1e-4f);
}

// Covers the crawl that finds where a railing ends, then the railing mesh drawn from such
// stretches.
TEST(MazeDecorations, RailingStretchesEndAtBranchesAndHeightChanges) {
    // first - middle - last along x, with a +z branch at the middle and a higher node beyond last.
    World world;
    MazeCreatorCls creator;
    creator.MNC.emplace(1000, 1);
    MNodeColl& g = *creator.MNC;
    const std::int64_t first = testing::Place(g, 30, 0, 30, false);
    const std::int64_t middle = testing::Place(g, 31, 0, 30, false);
    const std::int64_t last = testing::Place(g, 32, 0, 30, false);
    const std::int64_t branch = testing::Place(g, 31, 0, 31, false);
    const std::int64_t up = testing::Place(g, 33, 0, 30, false);
    testing::Join(g, first, 0, middle);
    testing::Join(g, middle, 0, last);
    testing::Join(g, middle, 2, branch);
    testing::Join(g, last, 0, up);
    g.Node(up).MNHt = 1;
    // Starts as true so that the first false result shows the call writes the flag. The later
    // calls each expect the opposite of the value left before them.
    bool toLadder = true;
    // The third argument selects the flank. With 0 the +z branch ends the run at middle; with 1
    // the run passes the branch and ends at last, because the next node is one level higher.
    EXPECT_EQ(creator.CrawlForGrill(first, 0, 0, toLadder), middle);
    EXPECT_FALSE(toLadder);
    EXPECT_EQ(creator.CrawlForGrill(first, 0, 1, toLadder), last);
    EXPECT_TRUE(toLadder);
    // The branch node has no link towards +z, so the run ends where it began.
    EXPECT_EQ(creator.CrawlForGrill(branch, 2, 0, toLadder), branch);
    EXPECT_FALSE(toLadder);

    // The railings on the +z side (at their line, clear of the branch's railings): from first (its +z side
    // closed) 3.9 long to 0.75 short of middle's centre; from middle on through last's square, 0.65 past its
    // centre.
    creator.MGC.emplace();
    creator.SetPathPos();
    creator.DrawPlatforms();
    creator.DrawColumns();
    creator.DrawGrills();
    const auto objects = Named(world, "Mesh3");
    ASSERT_EQ(objects.size(), 3u);
    const float x0 = g.Node(first).PathPos.x;
    const float z0 = g.Node(first).PathPos.z;
    float lo = 1e9f, hiNearFirst = -1e9f, hi = -1e9f;
    for (const Vec3& v : objects[2]->GetComponent<MeshFilter>()->mesh()->vertices()) {
        // Keeps only vertices in a thin band around the railing line, 0.705 to 0.745 from the
        // row's centre.
        if (v.z < z0 + 0.705f || v.z > z0 + 0.745f) {
            continue;
        }
        lo = std::min(lo, v.x);
        hi = std::max(hi, v.x);
        // Middle's centre lies at x0 + 4, so this limit separates the first railing's end from the
        // one that starts further on.
        if (v.x < x0 + 4.0f) {
            hiNearFirst = std::max(hiNearFirst, v.x);
        }
    }
    EXPECT_NEAR(lo, x0 - 0.65f, 1e-3f);
    // The first railing runs from -0.65 to 3.25, which is 3.9 long and stops 0.75 before middle's
    // centre at 4.
    EXPECT_NEAR(hiNearFirst, x0 + 3.25f, 1e-3f);
    EXPECT_NEAR(hi, g.Node(last).PathPos.x + 0.65f, 1e-3f);
}

TEST(MazeStairs, TemplateShape) {
    MazeCreatorCls::LadderCls::ColDesign baluster(Vec2{0.6f, 0.4f}, 0.1f);
    // Faces keep their own corners: four on the bottom face and two on each side.
    EXPECT_EQ(baluster.NoOfStrechV, 12);
    // Only the lower end follows the stretch of -0.5; the top is expected at 1.
    const MeshVariblesCls stretched = baluster.GetModifiedColDes(Vec3{}, 0, 0, 0, -0.5f);
    float lo = 1e9f, hi = -1e9f;
    for (const Vec3& v : stretched.Verts) {
        lo = std::min(lo, v.y);
        hi = std::max(hi, v.y);
    }
    EXPECT_FLOAT_EQ(lo, -0.5f);
    EXPECT_FLOAT_EQ(hi, 1.0f);

    const MazeCreatorCls::LadderCls stair(Vec2{0.9f, 0.1f}, Vec2{0.9f, 0.4f}, Vec2{0.6f, 0.4f}, 1.4f, 0.1f,
                                          0.3f, 0.2f, 16, 1.4f, 0.1f, 1.2f, 0.4f);
    ASSERT_EQ(stair.StepStrechV3s.size(), 4u);
    // An empty list would let the loop at the end of this test pass without checking anything.
    ASSERT_FALSE(stair.ColStrechV3s.empty());
    float top = -1e9f, back = 1e9f;
    for (const Vec3& v : stair.MeVaLadder.Verts) {
        top = std::max(top, v.y);
        back = std::min(back, v.z);
    }
    // Balusters reach 2.0 at the upper steps; rails end 0.1 past the foot's line at z = -2.5.
    EXPECT_NEAR(top, 2.0f, 1e-3f);
    EXPECT_LT(back, -2.5f);
    EXPECT_GT(back, -2.9f);
    // Every stretchable rail vertex starts at height 0.4, the base from which tall stairs are
    // lowered.
    for (const int v : stair.ColStrechV3s) {
        EXPECT_NEAR(stair.MeVaLadder.Verts[static_cast<std::size_t>(v)].y, 0.4f, 1e-4f);
    }
}

TEST(MazeStairs, TallStairsReachDownToTheLowerPath) {
    // a at level 2 with a +x neighbour at level 5.
    World world;
    MazeCreatorCls creator;
    creator.MNC.emplace(1000, 1);
    MNodeColl& g = *creator.MNC;
    const std::int64_t a = testing::Place(g, 30, 0, 30, false);
    const std::int64_t b = testing::Place(g, 31, 0, 30, false);
    testing::Join(g, a, 0, b);
    // Heights are set by hand, so the paths lie at 2 x 1.5 = 3 and 5 x 1.5 = 7.5.
    g.Node(a).MNHt = 2;
    g.Node(b).MNHt = 5;
    creator.MGC.emplace();
    creator.SetPathPos();
    creator.DrawPlatforms();
    creator.DrawColumns();
    creator.DrawGrills();
    creator.DrawLadders();
    ASSERT_TRUE(creator.MNsWithElevator->IsMember(a));
    const auto objects = Named(world, "Mesh3");
    ASSERT_EQ(objects.size(), 4u);
    const auto& placed = objects[3]->GetComponent<MeshFilter>()->mesh()->vertices();
    // Rebuilt with the same arguments as in the template test, to serve as the unplaced reference
    // for the mesh in the scene.
    const MazeCreatorCls::LadderCls stair(Vec2{0.9f, 0.1f}, Vec2{0.9f, 0.4f}, Vec2{0.6f, 0.4f}, 1.4f, 0.1f,
                                          0.3f, 0.2f, 16, 1.4f, 0.1f, 1.2f, 0.4f);
    // Equal sizes mean the mesh holds a single stair, so the template's vertex indices can be used
    // on the placed vertices.
    ASSERT_EQ(placed.size(), stair.MeVaLadder.Verts.size());
    // The origin stands at 1.5 x 4 = 6 on the near edge of b's square; the rail feet drop by 3.
    for (const int v : stair.ColStrechV3s) {
        // The template's origin is one level below b, leaving two levels, 2 x 1.5 = 3, to bridge.
        // The feet end at 6 + 0.4 - 3 = 3.4, which is 0.4 above a's path.
        EXPECT_NEAR(placed[static_cast<std::size_t>(v)].y, 6.0f + 0.4f - 3.0f, 1e-4f);
    }
    // Step k drops by 3 (4 - k) / 4.
    for (std::size_t k = 0; k < 4; ++k) {
        // One vertex stands for its whole step. Steps 0 to 3 drop by 3, 2.25, 1.5 and 0.75, so the
        // lowering is spread evenly over the flight.
        const int v = stair.StepStrechV3s[k].front();
        const float unlowered = stair.MeVaLadder.Verts[static_cast<std::size_t>(v)].y + 6.0f;
        EXPECT_NEAR(placed[static_cast<std::size_t>(v)].y, unlowered - 3.0f * (4.0f - k) / 4.0f, 1e-4f) << k;
    }
    float xMax = -1e9f;
    for (const Vec3& v : placed) {
        xMax = std::max(xMax, v.x);
    }
    // The stair's far end lies 0.7 short of b's centre, which is 4 from a.
    EXPECT_NEAR(xMax, g.Node(a).PathPos.x + 3.3f, 0.2f);
}

TEST(MazeCreator, SmallQueries) {
    World world;
    MazeCreatorCls creator;
    creator.Initialize(1);
    EXPECT_FLOAT_EQ(creator.GetTravelOffset(0.3f), 1.7f);
    const std::int64_t first = creator.MNC->ItemVal[0];
    const Vec3 p = creator.MNC->Node(first).PathPos;
    EXPECT_EQ(creator.GetRealLoc(first), (Vec3{p.x, p.y - 1.0f, p.z}));
    // Counted after Initialize, so the difference is what ShowMNNo adds: one root object per node.
    const std::size_t before = world.rootObjects().size();
    creator.ShowMNNo();
    EXPECT_EQ(world.rootObjects().size(), before + static_cast<std::size_t>(creator.MNC->NoOfItems));
}

} // namespace
} // namespace tw
