// Platforms and the walled path between them: the slab's faces and attachment poses, the fine
// plan with its unwrapped twist, the joins onto platforms and paths, the copies, the first
// planner, and a real ball that runs from one platform to another.

#include "PieceFixture.h"
#include "ballcourse/pieces/ObstPathCls.h"
#include "ballcourse/pieces/PlatformScr.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <memory>
#include <vector>

namespace tw::test {
namespace {

using Platforms = PieceFixture;

std::vector<Vec3> Square(float x, float z, float side, bool clockwise) {
    // The corners are given at height 0 because SetPlatform moves the outline vertically onto the
    // floor plane, so the tests need only choose a plan shape.
    std::vector<Vec3> outline{{x, 0, z}, {x + side, 0, z}, {x + side, 0, z + side}, {x, 0, z + side}};
    if (clockwise) {
        std::reverse(outline.begin(), outline.end());
    }
    return outline;
}

// The mean facing of a face mesh (sum of its triangles' area normals), made unit length.
Vec3 Facing(const Mesh& mesh) {
    Vec3 sum;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    // Comparing i + 2 with the size keeps an empty index list out of the loop, whereas subtracting
    // 2 from an unsigned size of 0 would wrap round.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        // The cross product's length is twice the triangle's area, so large triangles weigh more
        // and a few slivers can't turn the result.
        sum += Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    }
    return sum.normalized();
}

TEST_F(Platforms, LevelSlabFacesOutwardInEitherWinding) {
    for (const bool clockwise : {false, true}) {
        PlatformScr platform;
        platform.SetPlatform(Square(-1, -1, 2, clockwise), {0, 1, 0}, {0, 1, 0}, -3.0f);
        // The six meshes are the top at index 0, the bottom at index 1 and one side for each of
        // the four outline edges from index 2 on.
        ASSERT_EQ(platform.NoOfMeshAdded, 6);
        ASSERT_EQ(platform.GOForMeshes.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(platform.GOForMeshes[i]->name(), "M" + std::to_string(i));
        }
        EXPECT_TRUE(Near(Facing(*platform.MeshArr[0]), {0, 1, 0}, 1e-5f));
        EXPECT_TRUE(Near(Facing(*platform.MeshArr[1]), {0, -1, 0}, 1e-5f));
        for (const Vec3 p : platform.MeshArr[0]->vertices()) {
            EXPECT_FLOAT_EQ(p.y, 1.0f);
        }
        for (std::int64_t i = 2; i < 6; ++i) {
            const Mesh& side = *platform.MeshArr[static_cast<std::size_t>(i)];
            const Bounds bounds = side.bounds();
            EXPECT_NEAR(bounds.Size().y, 4.0f, 1e-5f) << "sides run from the top down to the bottom";
            // The square is centred on x = z = 0, so a side's centre points away from the middle.
            // The side at x = 1 has its centre at (1, -1, 0) and faces (1, 0, 0), giving 1; facing
            // inward would give -1.
            EXPECT_GT(Vec3::Dot(Facing(side), bounds.center), 0.0f) << "side " << i << " faces out";
        }
    }
}

TEST_F(Platforms, TiltedFloorTakesItsAxesAndProjectsTheOutline) {
    PlatformScr platform;
    // The normal isn't unit length and the floor point lies outside the outline. The plane is x +
    // y = 2, and corners move straight up or down to it: x = 3 lands at height -1 and x = 2 at
    // height 0.
    platform.SetPlatform(std::vector<Vec3>{{3, 0, 0}, {3, 0, 1}, {2, 0, 1}}, {1, 1, 1}, {0.5f, 0.5f, 0},
                         -2.0f);
    const float s = 1.0f / std::sqrt(2.0f);
    EXPECT_TRUE(Near(platform.ZAxis.Direction, {0, 0, -1}, 1e-6f));
    EXPECT_TRUE(Near(platform.XAxis.Direction, {s, -s, 0}, 1e-6f));
    EXPECT_TRUE(Near(platform.FlrV3s[0], {3, -1, 0}, 1e-5f));
    EXPECT_TRUE(Near(platform.FlrV3s[2], {2, 0, 1}, 1e-5f));
}

// The nearest edge is the one whose unbounded line lies nearest in plan; the pose leaves the
// platform across it, as long in plan as the edge, lifted into the floor's slope.
TEST_F(Platforms, NearestEdgeGivesTheOutwardPose) {
    PlatformScr level;
    level.SetPlatform(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {4, 0, 1}, {0, 0, 1}}, {0, 0, 0}, {0, 1, 0},
                      -1.0f);
    // Beside the short edge x = 4 but nearer the line of the long edge z = 0.
    const PosDir pose = level.NearestLineFromFloor({4.5f, 0, -0.2f});
    EXPECT_TRUE(Near(pose.Position, {2, 0, 0}, 1e-6f));
    EXPECT_TRUE(Near(pose.Direction, {0, 0, -4}, 1e-5f)) << "out of the platform, the edge's length";
    EXPECT_TRUE(Near(level.NearestLineFromFloor({4.3f, 0, 0.5f}).Direction, {1, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(level.NearestLineFromFloor({5, 0, 0.5f}).Direction, {0, 0, -4}, 1e-5f))
        << "two lines 0.5 away tie, and the earlier edge wins over the nearer-looking end";

    PlatformScr tilted;
    tilted.SetPlatform(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {0, 1, 0},
                       {-0.1f, 1, 0}, -1.0f);
    // The floor height is 1 + 0.1x, so the middle of the edge x = 1 lies at 1.1. The direction
    // keeps its plan length of 1 and gains the rise of 0.1.
    const PosDir up = tilted.NearestLineFromFloor({1.2f, 0, 0.5f});
    EXPECT_TRUE(Near(up.Position, {1, 1.1f, 0.5f}, 1e-5f));
    EXPECT_TRUE(Near(up.Direction, {1, 0.1f, 0}, 1e-5f)) << "rising with the floor";

    PlatformScr empty;
    // With no edges to compare, the result is a zero direction, which a caller must not treat as a
    // heading.
    EXPECT_EQ(empty.NearestLineFromFloor({1, 0, 1}).Direction, Vec3::Zero());
}

std::unique_ptr<ObstPathCls> Path(const PosDirRotRef& from, const PosDirRotRef& to) {
    auto path = std::make_unique<ObstPathCls>();
    // The path keeps the caller's pose objects themselves, so planning can change them in place.
    // Nothing is planned or built until one of the Analyze methods runs.
    path->SetAllVariables(0.08f, 0.15f, from, to, 0.04f, "PathFloorMat3", 0.03f);
    return path;
}

TEST_F(Platforms, FinePlanBuildsSolidsAndShowsThemOnRequest) {
    auto from = MakePosDirRot({0, 0, 0}, {2, 0, 0}, 6.0f);
    auto to = MakePosDirRot({2, 0, 1}, {0, 0, 1}, 0.1f);
    auto path = Path(from, to);
    ASSERT_TRUE(path->AnalyzeAndSetPathV2());
    // Each turning circle touches its end pose: the centre lies 0.145 to the side, square to the
    // travel there. The entry heads along +x from the origin, and the exit heads along +z at x =
    // 2, so 2 - 0.145 = 1.855.
    EXPECT_TRUE(Near(path->PLCirc1.PathCenter, {0, 0, 0.145f}, 2e-3f));
    EXPECT_TRUE(Near(path->PLCirc2.PathCenter, {1.855f, 0, 1}, 2e-3f));
    EXPECT_EQ(path->PathPDRs.front(), from);
    EXPECT_EQ(from->Direction, Vec3(1, 0, 0)) << "the caller's entry is made unit length";
    for (std::size_t j = 1; j < path->PathPDRs.size(); ++j) {
        EXPECT_LE(Vec3::Distance(path->PathPDRs[j - 1]->Position, path->PathPDRs[j]->Position),
                  0.01f + 1e-5f);
    }
    EXPECT_NEAR(path->PathPDRs.back()->RotationAngle, 0.1f, 1e-4f) << "the twist of -5.9 is not wrapped";
    // The roll is spread along the path, so halfway it is about 6 - 2.95 = 3.05. Taking the short
    // way round would turn by only +0.38 and pass about 6.19 here. The wide tolerance covers the
    // middle sample not lying exactly halfway.
    EXPECT_NEAR(path->PathPDRs[path->PathPDRs.size() / 2]->RotationAngle, 6.0f - 5.9f / 2.0f, 0.05f);

    for (const auto* solid : {&path->O3dFloor, &path->O3dLWall, &path->O3dRWall}) {
        ASSERT_TRUE(solid->has_value());
        EXPECT_EQ((*solid)->NoOfMeshAdded, 6) << "four strips and two caps";
        EXPECT_TRUE((*solid)->GOForMeshes.empty()) << "no scene object before CreateGOs";
    }
    // Planning fills the meshes, and this separate step puts them into the scene. Code that needs
    // colliders or renderers has to call it after a successful plan.
    path->CreateGOs();
    ASSERT_EQ(path->O3dFloor->GOForMeshes.size(), 6u);
    EXPECT_EQ(path->O3dFloor->GOForMeshes[0]->name(), "M0");
    // Without registered materials both looks load as none; the renderers were set all the same.
    EXPECT_EQ(path->O3dLWall->GOForMeshes[3]->GetComponent<MeshRenderer>()->sharedMaterials().size(), 1u);
}

TEST_F(Platforms, PosesOnOneLineGetAStraightPathAndOthersWithoutAPlanBuildNothing) {
    auto straight = Path(MakePosDirRot({0, 0, 0}, {0, 0, 1}), MakePosDirRot({0, 0, 0.5f}, {0, 0, 1}));
    ASSERT_TRUE(straight->AnalyzeAndSetPathV2());
    // A length of 0.5 in steps of 0.01 makes 50 intervals and so 51 poses, both ends included.
    EXPECT_EQ(straight->NoOfPDRsCreated, 51);
    EXPECT_NEAR(straight->TotalPathLength, 0.5f, 1e-5f);
    for (const PosDirRotRef& pose : straight->PathPDRs) {
        EXPECT_NEAR(pose->Position.x, 0.0f, 1e-6f);
    }
    ASSERT_TRUE(straight->O3dFloor.has_value());

    // Both poses lie on one line but head towards each other, so the straight case doesn't apply.
    // A refused plan must leave no solids and no poses behind, so callers can rely on the returned
    // bool.
    auto facing = Path(MakePosDirRot({0, 0, 0}, {0, 0, 1}), MakePosDirRot({0, 0, 1}, {0, 0, -1}));
    EXPECT_FALSE(facing->AnalyzeAndSetPathV2());
    EXPECT_FALSE(facing->O3dFloor.has_value());
    EXPECT_EQ(facing->NoOfPDRsCreated, 0);
}

TEST_F(Platforms, JoinsMeetThePlatformsEdgesAndTilts) {
    PlatformScr high;
    high.SetPlatform(Square(-1, -1, 2, false), {0, 1, 0}, {0, 1, 0}, 0.0f);
    PlatformScr low;
    // This platform covers x from 2 to 4 and z from -2 to 0, so its edge nearest the given point
    // is x = 2, with its middle at z = -1. The outward pose there points to -x, and the path's end
    // has to reverse it to run onto the platform.
    low.SetPlatform(Square(2, -2, 2, true), {0, 0.8f, 0}, {0, 1, 0}, 0.0f);
    ObstPathCls join;
    ASSERT_TRUE(
        join.ConnectPlatformsNoCOnstraints(high, {1.2f, 0, 0}, low, {1.8f, 0, -1}, 0.08f, 0.15f, 0.04f));
    EXPECT_TRUE(Near(join.SPosDirR->Position, {1, 1, 0}, 1e-6f));
    EXPECT_TRUE(Near(join.EPosDirR->Position, {2, 0.8f, -1}, 1e-6f));
    EXPECT_TRUE(Near(join.EPosDirR->Direction.normalized(), {1, 0, 0}, 1e-6f)) << "arrives across the edge";
    EXPECT_FLOAT_EQ(join.SPosDirR->RotationAngle, 0.0f);
    EXPECT_FLOAT_EQ(join.EPosDirR->RotationAngle, 0.0f);
    EXPECT_EQ(join.MaterialString, "Beige");

    // Tilted about the leaving direction: the roll is the tilt, signed by the travel.
    const float tilt = 0.2f;
    PlatformScr side;
    // The normal leans by 0.2 rad about the x axis, which is also the leaving direction, so the
    // whole tilt shows up as roll and none of it as slope.
    side.SetPlatform(Square(-1, -1, 2, false), {0, 0, 0}, {0, std::cos(tilt), std::sin(tilt)}, -1.0f);
    const PosDir leaving = side.NearestLineFromFloor({1.2f, 0, 0});
    const float roll = ObstPathCls::RollOntoFloor(leaving.Direction, side.FloorNormalPD.Direction);
    EXPECT_NEAR(std::fabs(roll), tilt, 1e-4f);
    EXPECT_NEAR(ObstPathCls::RollOntoFloor(-leaving.Direction, side.FloorNormalPD.Direction), -roll, 1e-5f)
        << "the other way of travel flips the sign";

    ObstPathCls spur;
    ASSERT_TRUE(
        spur.ConnectPlatformToPath(high, {0, 0, -1.2f}, join, {1.5f, 0.9f, -0.5f}, 0.08f, 0.15f, 0.04f));
    EXPECT_TRUE(Near(spur.SPosDirR->Position, {0, 1, -1}, 1e-6f));
    // The bound is loose because the spur ends at a pose taken from the other path, whose course
    // near the given point depends on its plan.
    EXPECT_LT(Vec3::Distance(spur.EPosDirR->Position, {1.5f, 0.9f, -0.5f}), 0.5f) << "on the other path";
}

TEST_F(Platforms, PoseOnASampleAveragesWithItsNeighbour) {
    auto path = Path(MakePosDirRot({0, 0, 0}, {1, 0, 0}, 0.0f), MakePosDirRot({2, 0, 1}, {0, 0, 1}, 1.0f));
    ASSERT_TRUE(path->AnalyzeAndSetPathV2());
    // The sample must have a neighbour on both sides. The ends are over 2.2 apart and the steps
    // are at most 0.01, so the path has well over 200 poses.
    const std::size_t j = 40;
    const PosDirRot& at = *path->PathPDRs[j];
    const PosDirRotRef pose = path->PDRAtConn(at.Position);
    EXPECT_TRUE(Near(pose->Position, at.Position, 1e-6f));
    const PosDirRot& before = *path->PathPDRs[j - 1];
    const PosDirRot& after = *path->PathPDRs[j + 1];
    // On equal distances the earlier neighbour is chosen. The expected direction is the plain
    // mean, not made unit length again.
    const PosDirRot& neighbour =
        Vec3::Distance(before.Position, at.Position) <= Vec3::Distance(after.Position, at.Position) ? before
                                                                                                    : after;
    EXPECT_TRUE(Near(pose->Direction, (at.Direction + neighbour.Direction) / 2.0f, 1e-6f));
    EXPECT_FLOAT_EQ(pose->RotationAngle, (at.RotationAngle + neighbour.RotationAngle) / 2.0f);
    EXPECT_EQ(pose->Up, Vec3::Zero());
}

TEST_F(Platforms, CopyCarriesTheSolidsNotThePlan) {
    auto from = MakePosDirRot({0, 0, 0}, {1, 0, 0});
    auto path = Path(from, MakePosDirRot({1, 0, 0.5f}, {1, 0, 0}));
    ASSERT_TRUE(path->AnalyzeAndSetPathV2());
    const auto copy = path->IncompleteCopyForMeshes();
    // The entry pose is shared, so a change to it reaches both paths, while the meshes are
    // separate objects with equal vertices.
    EXPECT_EQ(copy->SPosDirR, from);
    EXPECT_EQ(copy->MaterialString, "Beige");
    EXPECT_TRUE(copy->PathPDRs.empty());
    ASSERT_TRUE(copy->O3dFloor.has_value());
    EXPECT_EQ(copy->O3dFloor->NoOfMeshAdded, path->O3dFloor->NoOfMeshAdded);
    EXPECT_NE(copy->O3dFloor->MeshArr[0], path->O3dFloor->MeshArr[0]) << "new meshes";
    EXPECT_EQ(copy->O3dFloor->MeshArr[0]->vertices(), path->O3dFloor->MeshArr[0]->vertices());
    EXPECT_FALSE(copy->ClearPath.has_value());
    EXPECT_FALSE(copy->O3dWhole.has_value());
}

TEST_F(Platforms, FirstPlannerClimbsToTheExitOrRefusesCloseCircles) {
    auto from = MakePosDirRot({0, 0, 0}, {1, 0, 0});
    auto to = MakePosDirRot({6, 2, 6}, {0, 0, 1});
    auto path = Path(from, to);
    // The values set by the helper are replaced before planning; the poses stay the same.
    path->SetAllVariables(0.08f, 1.0f, from, to, 0.3f, "Beige", 1.0f);
    ASSERT_TRUE(path->AnalyzeAndSetPath());
    // Unlike the fine plan, this planner puts an object into the scene during the analysis, with
    // no CreateGOs call.
    EXPECT_TRUE(world.Find("MeshPO"));
    EXPECT_FLOAT_EQ(path->PathAtomicLength, 0.5f);
    EXPECT_TRUE(Near(path->PathPDRs.back()->Position, {6, 2, 6}, 0.02f)) << "eased up to the exit's height";
    EXPECT_NEAR(path->PathPDRs.front()->Direction.magnitude(), 1.0f, 1e-5f);
    for (std::size_t j = 1; j < path->PathPDRs.size(); ++j) {
        EXPECT_GE(path->PathPDRs[j]->Position.y, path->PathPDRs[j - 1]->Position.y - 1e-5f)
            << "climbs steadily";
    }

    auto close = Path(MakePosDirRot({0, 0, 0}, {1, 0, 0}), MakePosDirRot({0.5f, 0, 0.5f}, {0, 0, 1}));
    close->SetAllVariables(0.08f, 1.0f, close->SPosDirR, close->EPosDirR, 0.3f, "Beige", 1.0f);
    // With the same settings, ends just 0.5 apart in x and z leave the two turning circles too
    // close, and the planner answers false.
    EXPECT_FALSE(close->AnalyzeAndSetPath());
}

// A ball let go on the higher platform rolls down the walled path and arrives on the lower one.
TEST_F(Platforms, BallRunsFromPlatformToPlatform) {
    PlatformScr high;
    // The floor height is 0.5 - 0.1x, so it falls towards +x and meets the path at x = 0.3 at
    // height 0.47. This tilt is what sets the ball rolling, as it gets no push.
    high.SetPlatform(Square(-0.3f, -0.3f, 0.6f, false), {0, 0.5f, 0}, {0.1f, 1, 0}, 0.0f);
    PlatformScr low;
    low.SetPlatform(Square(1.5f, 0.4f, 0.6f, false), {0, 0.2f, 0}, {0, 1, 0}, 0.0f);
    ObstPathCls join;
    ASSERT_TRUE(
        join.ConnectPlatformsNoCOnstraints(high, {0.4f, 0, 0}, low, {1.8f, 0, 0.3f}, 0.08f, 0.15f, 0.04f));
    join.CreateGOs();
    // Set back 0.1 from the edge, the ball is over floor at height 0.48, so the 0.02 added to the
    // edge's 0.47 leaves a drop of about 0.01.
    auto ball = Ball(join.SPosDirR->Position + Vec3(-0.1f, BallRadius + 0.02f, 0));
    bool arrived = false;
    for (int frame = 0; frame < 1200 && !arrived; ++frame) {
        Frames(1);
        const Vec3 p = ball->position();
        // The lower platform spans 1.5 to 2.1 in x and 0.4 to 1.0 in z, and the window stays 0.05
        // inside each edge. The height check, 0.05 above the floor at 0.2, rejects a ball that is
        // flying over. The loop stops at the first hit, so rolling off later doesn't matter.
        arrived = p.x > 1.55f && p.x < 2.05f && p.z > 0.45f && p.z < 0.95f && std::fabs(p.y - 0.25f) < 0.02f;
        ASSERT_GT(p.y, 0.0f) << "fell off at frame " << frame << " " << Str(p);
    }
    EXPECT_TRUE(arrived) << Str(ball->position());
}

} // namespace
} // namespace tw::test
