// Moving walls and the two wall catchers: the wall's slab, lip, stoppers and guides, the chamber's
// spike floor and panels, the raised catcher's pose hand-off, and the real press sliding a wall
// that pushes the real ball.

#include "ballcourse/pieces/MovingWall.h"
#include "PieceFixture.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace tw::test {
namespace {

using MovingWalls = PieceFixture;

// Seeding both corners with the first vertex, not with zero, keeps the origin out of the box when
// the object lies away from it. Every vertex goes through the object's transform, so rotation,
// scale and parents count, and the result is the axis-aligned box of the real points. The mesh
// must have at least one vertex, since front() on an empty vector is undefined.
Bounds WorldBounds(const Ref<SceneObject>& object) {
    const auto& vertices = MeshOf(object).vertices();
    Vec3 low = object->TransformPoint(vertices.front());
    Vec3 high = low;
    for (const Vec3 v : vertices) {
        const Vec3 w = object->TransformPoint(v);
        low = Vec3::Min(low, w);
        high = Vec3::Max(high, w);
    }
    Bounds bounds;
    // Extents are half sizes: a slab from z 0.96 to 1.0 gives centre 0.98 and extent 0.02.
    bounds.center = (low + high) / 2.0f;
    bounds.extents = (high - low) / 2.0f;
    return bounds;
}

TEST_F(MovingWalls, WallSlabLipStoppersAndGuidesFollowTheTravel) {
    MovingWall wall;
    // Start is z = 1 and end is z = 0, so the travel runs along -z, and "ahead" in the checks
    // below means smaller z.
    wall.DefineMMW({}, {0, 0, 1}, {0, 0, 0}, 0, {}, 0.3f, 0.1f, 0.04f, 0.1f, 3.0f, "Beige");
    EXPECT_TRUE(Near(wall.MWGO->position(), {0, 0, 1}, 1e-6f)) << "rests at the start point";
    EXPECT_EQ(wall.MWGO->layer(), 12);
    EXPECT_TRUE(wall.MWGO->GetComponent<MeshCollider>()->convex());
    EXPECT_TRUE(Near(wall.MWGO->right(), {0, 0, -1}, 1e-6f)) << "local +x along the travel";
    const Bounds slab = WorldBounds(wall.MWGO);
    // The wall's position marks its rear face, not its middle: the slab takes up the 0.04 ahead of
    // the start point, from z 1.0 down to 0.96. Height and width are centred on the line.
    EXPECT_TRUE(Near(slab.Min(), {-0.05f, -0.15f, 0.96f}, 1e-5f));
    EXPECT_TRUE(Near(slab.Max(), {0.05f, 0.15f, 1.0f}, 1e-5f));
    ASSERT_EQ(wall.MWGO2->parent(), wall.MWGO.get());
    const Bounds lip = WorldBounds(wall.MWGO2);
    // The lip reaches 0.06 behind the rear face at z = 1 and covers just the lowest 0.04 of the
    // slab, from y -0.15 to -0.11.
    EXPECT_NEAR(lip.Max().z, 1.06f, 1e-5f) << "the lip juts forward, away from the travel";
    EXPECT_NEAR(lip.Max().y, -0.11f, 1e-5f);
    EXPECT_NEAR(lip.Min().y, -0.15f, 1e-5f);
    const Ref<Rigidbody> body = wall.MWGO->GetComponent<Rigidbody>();
    // Gravity is off so the wall keeps its height without support. It stays non-kinematic because
    // a kinematic body would pass through the stoppers instead of being held by them.
    EXPECT_FALSE(body->useGravity());
    EXPECT_FALSE(body->isKinematic());

    // Each stopper's centre lies 0.15 outside its end of the travel: 1 + 0.15 = 1.15 and 0 - 0.15
    // = -0.15.
    EXPECT_TRUE(Near(wall.SStopperGO->position(), {0, 0, 1.15f}, 1e-6f));
    EXPECT_TRUE(Near(wall.EStopperGO->position(), {0, 0, -0.15f}, 1e-6f));
    EXPECT_TRUE(Near(wall.SStopperGO->localScale(), {0.2f, 0.14f, 0.1f}, 1e-6f));
    for (const auto& guide : {wall.StopperGuideRight, wall.StopperGuildeLeft}) {
        EXPECT_EQ(guide->layer(), 13);
        EXPECT_FALSE(guide->GetComponent<MeshRenderer>()->enabled());
        // A guide spans the distance between the stopper centres, 1.15 - (-0.15) = 1.3, which also
        // puts its middle at z = 0.5.
        EXPECT_NEAR(guide->localScale().x, 1.3f, 1e-5f);
        EXPECT_NEAR(std::fabs(guide->right().z), 1.0f, 1e-5f) << "its length along the travel";
        EXPECT_NEAR(std::fabs(guide->position().x), 0.11f, 1e-6f);
        EXPECT_NEAR(guide->position().z, 0.5f, 1e-6f);
    }
    EXPECT_NEAR(wall.StopperGuideRight->position().x, 0.11f, 1e-6f)
        << "along the side axis, right of the travel";

    MovingWall atEnd;
    // The points are the same and the mode alone differs. The stoppers are laid out from the
    // points, not from where the wall rests, so the start stopper stays at 1.15.
    atEnd.DefineMMW({}, {0, 0, 1}, {0, 0, 0}, 1, {}, 0.3f, 0.1f, 0.04f, 0.1f, 3.0f, "Beige");
    EXPECT_TRUE(Near(atEnd.MWGO->position(), {0, 0, 0}, 1e-6f)) << "mode 1 rests at the end point";
    EXPECT_TRUE(Near(atEnd.SStopperGO->position(), {0, 0, 1.15f}, 1e-6f));

    wall.DeleteGOs();
    atEnd.DeleteGOs();
    // The references are read after a frame has run, so the test does not depend on objects
    // vanishing at the moment of the delete call.
    Frames(1);
    EXPECT_FALSE(wall.MWGO);
    EXPECT_FALSE(wall.MWGO2);
    EXPECT_FALSE(wall.StopperGuildeLeft);
}

TEST_F(MovingWalls, ChamberHasItsSpikeFloorWallAndPanels) {
    struct Case {
        float length;
        int traps;
    };
    // The spike count moves in whole steps: 0.6 and 0.7 both give 4, while 0.9 gives 5 and 1.1
    // gives 7. A change in rounding or spacing shows up here.
    for (const Case c : {Case{0.6f, 4}, {0.7f, 4}, {0.9f, 5}, {1.1f, 7}}) {
        WallMoveCatch catcher;
        auto entry = MakePosDirRot();
        entry->Position = {0, 1, 0};
        entry->Direction = {0, 0, 1};
        catcher.DefineWMC(entry, {}, c.length, 0.15f, 0.2f, 0.25f, 0.3f, 0.1f, 0, -1.0f, 0.0f, false, false);
        EXPECT_EQ(static_cast<int>(catcher.Spikes.size()), c.traps) << c.length;
        // The catcher keeps the caller's pose object itself, so a write through InPDR would reach
        // the caller. The zero tolerance on the next check rules out even a small shift.
        EXPECT_EQ(catcher.InPDR, entry);
        EXPECT_TRUE(Near(entry->Position, {0, 1, 0}, 0.0f)) << "the entry is not changed";
        catcher.DeleteGOs();
    }

    WallMoveCatch catcher;
    auto entry = MakePosDirRot();
    entry->Position = {0, 1, 0};
    entry->Direction = {0, 0, 1};
    catcher.DefineWMC(entry, {}, 0.6f, 0.15f, 0.2f, 0.25f, 0.3f, 0.1f, 0, -1.0f, 0.0f, false, false);
    for (int k = 0; k < 4; ++k) {
        // The spikes come out one after another, 0.1 apart: 3.0, 3.1, 3.2 and 3.3.
        EXPECT_FLOAT_EQ(catcher.Spikes[static_cast<std::size_t>(k)]->SpikeMovScrRef->OutTime,
                        3.0f + 0.1f * k);
    }
    EXPECT_TRUE(Near(catcher.Spikes[0]->InPDR->Position, {0, 0.86f, 0}, 1e-6f));
    // The wall starts at the door, 0.6 along the heading, and its end point at 0.2 is nearer the
    // entry, so a press closes the chamber by 0.4 towards the entry.
    EXPECT_TRUE(Near(catcher.MW->MWGO->position(), {0, 1.1f, 0.6f}, 1e-6f)) << "rests on the door";
    EXPECT_TRUE(Near(catcher.MW->WMS->EndPosition, {0, 1.1f, 0.2f}, 1e-6f));
    EXPECT_NEAR(WorldBounds(catcher.MW->MWGO).Size().x, 0.1f, 1e-5f);
    // Clear side panels: inner faces 0.085 to the right and 0.105 to the left.
    const Bounds right = WorldBounds(catcher.RCover);
    const Bounds left = WorldBounds(catcher.LCover);
    // Taking the smaller absolute x picks the face nearer the centre line, whichever side the
    // panel is on. The sign test below then proves that the two panels lie on opposite sides.
    EXPECT_NEAR(std::min(std::fabs(right.Min().x), std::fabs(right.Max().x)), 0.085f, 1e-5f);
    EXPECT_NEAR(std::min(std::fabs(left.Min().x), std::fabs(left.Max().x)), 0.105f, 1e-5f);
    EXPECT_LT(right.Max().x * left.Max().x, 0.0f) << "one on each side";
    EXPECT_NEAR(WorldBounds(catcher.TopCoverGO).Min().z, 0.0f, 1e-5f) << "the ceiling reaches the entry";
    EXPECT_EQ(catcher.OutTCGO->name(), "OutTCover");
    EXPECT_EQ(catcher.OutBCGO->name(), "OutBCover");
    // The exit is the chute's lower end, beyond the door.
    const Vec3 m = Vec3(1, -0.1f, 0).normalized();
    // The chute is worked out in a side profile, x along the heading and y up. Its start at (0.62,
    // -0.35) moves 0.3 down the slope m to about (0.919, -0.380); with the entry at height 1 and
    // heading +z, the exit is near (0, 0.620, 0.919).
    const Vec3 b0 = Vec3(0.62f, -0.05f - 0.3f, 0) + 0.3f * m;
    EXPECT_TRUE(Near(catcher.OutPDR->Position, {0, 1 + b0.y, b0.x}, 1e-5f));
    EXPECT_TRUE(Near(catcher.OutPDR->Direction, {0, 0, 1}, 0.0f));

    WallMoveCatch opening;
    auto top = MakePosDirRot();
    top->Position = {0, 1, 0};
    top->Direction = {1, 0, 0};
    // The pair 0.3 and 0.2 splits the ceiling: the main part begins at 0.3 + 0.2 / 2 = 0.4 and an
    // extra cover begins at the entry.
    opening.DefineWMC(top, {}, 0.6f, 0.15f, 0.2f, 0.25f, 0.3f, 0.1f, 0, 0.3f, 0.2f, true, false);
    EXPECT_NEAR(WorldBounds(opening.TopCoverGO).Min().x, 0.4f, 1e-5f);
    ASSERT_TRUE(opening.ExtraTopCover);
    EXPECT_NEAR(WorldBounds(opening.ExtraTopCover).Min().x, 0.0f, 1e-5f);
    EXPECT_FALSE(opening.OutTCGO);
    EXPECT_FALSE(opening.OutBCGO);
    EXPECT_TRUE(Near(opening.OutPDR->Position, {0.62f, 0.95f, 0}, 1e-5f)) << "the door's bottom edge";

    WallMoveCatch jump;
    auto level = MakePosDirRot();
    level->Position = {0, 0, 0};
    level->Direction = {0, 0, 1};
    jump.DefineWMC(level, {}, 0.6f, 0.15f, 0.2f, 0.25f, 0.3f, 0.1f, 0, -1.0f, 0.0f, true, true);
    EXPECT_NEAR(WorldBounds(jump.TopCoverGO).Min().z, 0.3f, 1e-5f) << "stops 0.3 after the entry";
    jump.DeleteGOs();
    Frames(1);
    EXPECT_FALSE(jump.TopCoverGO);
    EXPECT_FALSE(jump.MW->MWGO);
}

TEST_F(MovingWalls, RaisedCatcherLiftsTheHandedPoseAndHangsTheWall) {
    WallMoveCatchV2 catcher;
    auto entry = MakePosDirRot();
    entry->Position = {1, 2, 3};
    entry->Direction = {-1, 0, 0};
    catcher.DefineWMC(entry, 0.15f, 0.3f, std::nullopt, false, 0.3f, "Beige");
    // Unlike the chamber above, this catcher writes to the pose it is given, adding 0.4 to its
    // height. A caller that shares the pose with another piece sees the raised value.
    EXPECT_TRUE(Near(entry->Position, {1, 2.4f, 3}, 1e-6f)) << "the caller's pose is raised";
    const Bounds wall = WorldBounds(catcher.MW->MWGO);
    EXPECT_NEAR(wall.Min().y, 2.25f, 1e-5f);
    EXPECT_NEAR(wall.Max().y, 2.55f, 1e-5f);
    EXPECT_TRUE(Near(catcher.MW->WMS->EndPosition, {1.3f, 2.4f, 3}, 1e-5f))
        << "pushed back against the travel";
    ASSERT_TRUE(catcher.OutTCGO);
    const Vec3 m = Vec3(1, -0.1f, 0).normalized();
    const Vec3 b0 = Vec3(0.02f, -0.45f, 0) + 0.3f * m;
    // The heading is -x, so the profile's forward distance is subtracted: b0 is about (0.319,
    // -0.480), which puts the exit near (0.681, 1.920, 3).
    EXPECT_TRUE(Near(catcher.OutPDR->Position, {1 - b0.x, 2.4f + b0.y, 3}, 1e-5f));

    WallMoveCatchV2 bare;
    auto second = MakePosDirRot();
    second->Position = {0, 0, 0};
    second->Direction = {0, 0, 1};
    bare.DefineWMC(second, 0.15f, 0.3f, std::vector<Vec3>{}, true, 0.3f, "Beige");
    EXPECT_FALSE(bare.OutTCGO);
    // With no chute, the exit is the raised entry itself, 0 + 0.4.
    EXPECT_TRUE(Near(bare.OutPDR->Position, {0, 0.4f, 0}, 1e-6f));
    catcher.DeleteGOs();
    Frames(1);
    EXPECT_FALSE(catcher.OutLCGO);
    EXPECT_FALSE(catcher.MW->EStopperGO);
}

// The press drives the wall along its line into the ball and shoves it on; the release brings
// the wall back to rest.
TEST_F(MovingWalls, PressSlidesTheWallIntoTheBallAndReleaseReturnsIt) {
    // Both signs, two axes and a diagonal are used, so a build that works along one world axis
    // alone fails.
    for (const Vec3 heading : {Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(1, 0, 1).normalized()}) {
        auto floor = SceneObject::Create("Floor");
        floor->SetPosition({0, -0.05f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({4, 0.1f, 4});
        MovingWall wall;
        // Starting 0.5 behind the origin centres the travel on the floor. At height 0.16 the 0.3
        // high slab ends at 0.01, just clear of the floor's top at 0.
        const Vec3 start = Vec3(0, 0.16f, 0) - 0.5f * heading;
        wall.DefineMMW({}, start, start + 1.0f * heading, 0, {}, 0.3f, 0.1f, 0.04f, 0.1f, 3.0f, "Beige");
        // The ball's centre is at 0.16 - 0.11 = 0.05, one radius above the floor. The gap to the
        // slab is 0.3 - 0.04 - 0.05 = 0.21, so the wall must really travel before it touches the
        // ball.
        auto ball = Ball(start + 0.3f * heading + Vec3(0, -0.11f, 0));
        const Vec3 ballStart = ball->position();
        Frames(20);
        EXPECT_TRUE(Near(wall.MWGO->position(), start, 1e-3f)) << "still without a press";

        PressKey();
        GameSeconds(1.0f);
        const float travelled = Vec3::Dot(wall.MWGO->position() - start, heading);
        EXPECT_GT(travelled, 0.9f) << Str(heading);
        // The wall may pass its end point a little, because the stopper stands beyond that point.
        EXPECT_LT(travelled, 1.06f) << "held by the end stopper";
        EXPECT_GT(Vec3::Dot(ball->position() - ballStart, heading), 0.5f) << "the wall shoved the ball";
        EXPECT_NEAR(wall.MWGO->position().y, 0.16f, 1e-4f);

        ReleaseKey();
        GameSeconds(1.5f);
        EXPECT_LT(Vec3::Distance(wall.MWGO->position(), start), 0.02f) << Str(heading);
        wall.DeleteGOs();
        // All headings run in one world, so a ball or floor left behind would get in the way of
        // the next pass.
        SceneObject::Destroy(ball);
        SceneObject::Destroy(floor);
        Frames(1);
    }
}

} // namespace
} // namespace tw::test
