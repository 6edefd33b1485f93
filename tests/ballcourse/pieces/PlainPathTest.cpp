// Plain paths, side covers and the drawn ramp: the hand-off poses, closed outward-facing floors
// and walls where they belong, and a real ball that rolls a path from its entry to its exit.

#include "ballcourse/pieces/PlainPath.h"
#include "PieceFixture.h"

#include <cmath>
#include <numbers>

namespace tw::test {
namespace {

using PlainPaths = PieceFixture;

std::shared_ptr<PlainPath> Path(const PosDir& start, float bottom, float slope, float length,
                                bool walls = true, bool right = true, bool left = true,
                                bool slopedBottom = false, bool protrusion = false) {
    auto path = std::make_shared<PlainPath>();
    // Width 0.15, wall height 0.05 and wall thickness 0.01 stay fixed here, and the tests'
    // expected bounds and volumes rely on them. The call takes protrusion before right and left,
    // while this helper takes it last, and swapping those bools would still compile.
    path->DefinePP(start, bottom, slope, 0.15f, length, true, true, 0.05f, 0.01f, walls, protrusion, right,
                   left, "Track", slopedBottom, "default");
    return path;
}

// The length is measured along the slope, not in plan. The heading is flattened and made unit
// length, the slope is added as its vertical part, and the sum is normalised again. For (0, 0, 3)
// with slope -1 this gives (0, -1, 1) / sqrt(2), and a length of sqrt(2) then ends at (0, -1, 1)
// from the entry.
TEST_F(PlainPaths, ExitPoseLiesOneLengthAlongTheSlopedHeading) {
    struct Case {
        Vec3 direction;
        float slope;
        float length;
        Vec3 exit;
        Vec3 exitDirection;
    };
    const float r2 = std::sqrt(2.0f);
    const Case cases[] = {
        {{1, 0, 0}, 0.0f, 1.0f, {1, 0, 0}, {1, 0, 0}},
        {{0, 0, 3}, -1.0f, r2, {0, -1, 1}, Vec3(0, -1, 1) / r2},
        // The direction's vertical part is ignored: the slope comes from the argument alone.
        {{0, -5, 2}, 0.0f, 2.0f, {0, 0, 2}, {0, 0, 1}},
        {{-1, 0, -1},
         0.5f,
         1.0f,
         Vec3(-1, 0.5f * r2, -1) / std::sqrt(2.5f),
         Vec3(-1, 0.5f * r2, -1) / std::sqrt(2.5f)},
    };
    for (const Case& c : cases) {
        const Vec3 entry{0.5f, 2.0f, -0.25f};
        auto path = Path(PosDir(entry, c.direction), 1.0f, c.slope, c.length);
        EXPECT_EQ(path->InPDR->Position, entry);
        EXPECT_EQ(path->InPDR->Direction, c.exitDirection);
        EXPECT_EQ(path->OutPDR->Position, entry + c.exit) << Str(path->OutPDR->Position);
        EXPECT_EQ(path->OutPDR->Direction, c.exitDirection);
        EXPECT_EQ(path->OutPDR->Up, Vec3::Zero());
        EXPECT_EQ(path->OutPDR->RotationAngle, 0.0f);
        // The two poses must be separate objects, or moving one end would move the other as well.
        EXPECT_NE(path->InPDR, path->OutPDR);
    }
}

TEST_F(PlainPaths, FloorIsAClosedOutwardSlabDownToTheBottomOrFollowingTheSlope) {
    // A level run from height 2 to the bottom 1.9: 1 x 0.1 x 0.15.
    auto flat = Path(PosDir({0, 2, 0}, {0, 0, 1}), 1.9f, 0.0f, 1.0f, false);
    // A signed volume checks size and winding at once, because a mesh turned inside out would give
    // -0.015.
    EXPECT_NEAR(SignedVolume(MeshOf(flat->BaseGO)), 0.015f, 1e-5f);
    const Bounds bounds = MeshOf(flat->BaseGO).bounds();
    EXPECT_NEAR(bounds.Min().x, -0.075f, 1e-5f);
    EXPECT_NEAR(bounds.Max().x, 0.075f, 1e-5f);
    EXPECT_NEAR(bounds.Min().y, 1.9f, 1e-5f);
    EXPECT_NEAR(bounds.Max().y, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.Max().z, 1.0f, 1e-5f);

    // A sloped slab 0.04 thick (measured vertically) ignores the bottom level.
    auto sloped = Path(PosDir({0, 2, 0}, {1, 0, 0}), -50.0f, -0.5f, 1.0f, false, true, true, true);
    // A length of 1 at slope -0.5 covers about 0.894 in plan and drops about 0.447. The lowest
    // point is therefore near 2 - 0.447 - 0.04 = 1.513, far above the bottom level of -50 passed
    // in.
    const float run = 1.0f / std::sqrt(1.25f);
    EXPECT_NEAR(SignedVolume(MeshOf(sloped->BaseGO)), run * 0.04f * 0.15f, 1e-5f);
    EXPECT_NEAR(MeshOf(sloped->BaseGO).bounds().Min().y, 2.0f - 0.5f * run - 0.04f, 1e-5f);
}

TEST_F(PlainPaths, ProtrusionAddsALipUnderTheEntryEdge) {
    const auto outline = PlainPathOutlines::Floor(0.5f, 1.0f, -0.3f, true, false);
    ASSERT_EQ(outline.size(), 6u);
    // The lip's first point lies 0.04 from the entry edge at (0, 0.5), measured square to the
    // slope. At slope -0.3 that is about (-0.0115, 0.4617), and the next point sits on the start
    // face 0.03 lower.
    const float a = std::atan(0.3f);
    EXPECT_NEAR(outline[4].x, -0.04f * std::sin(a), 1e-6f) << "behind the start face";
    EXPECT_NEAR(outline[4].y, 0.5f - 0.04f * std::cos(a), 1e-6f);
    EXPECT_NEAR(outline[5].x, 0.0f, 1e-6f);
    EXPECT_NEAR(outline[5].y, outline[4].y - 0.03f, 1e-6f);
    auto path = Path(PosDir({0, 1, 0}, {0, 0, 1}), 0.5f, -0.3f, 1.0f, false, false, false, false, true);
    EXPECT_GT(SignedVolume(MeshOf(path->BaseGO)), 0.0f);
}

TEST_F(PlainPaths, WallsStandOnlyWhereAskedJustOutsideTheFloor) {
    auto none = Path(PosDir({0, 0, 0}, {0, 0, 1}), -0.1f, 0.0f, 1.0f, false);
    EXPECT_FALSE(none->LSideWallGO);
    EXPECT_FALSE(none->RSideWallGO);

    // Heading +z: the left side is -x.
    auto leftOnly = Path(PosDir({0, 0, 0}, {0, 0, 1}), -0.1f, 0.0f, 1.0f, true, false, true);
    EXPECT_FALSE(leftOnly->RSideWallGO);
    ASSERT_TRUE(leftOnly->LSideWallGO);
    EXPECT_EQ(leftOnly->LSideWallGO->name(), "SJLeftCover");
    const Bounds left = MeshOf(leftOnly->LSideWallGO).bounds();
    // The inner face stands at half the floor width, 0.15 / 2 = 0.075, and the 0.01 thickness goes
    // outward, so the wall takes nothing from the rolling width. Its foot is level with the
    // floor's top, not with the slab's bottom.
    EXPECT_NEAR(left.Max().x, -0.075f, 1e-5f);
    EXPECT_NEAR(left.Min().x, -0.085f, 1e-5f);
    EXPECT_NEAR(left.Min().y, 0.0f, 1e-5f);
    EXPECT_NEAR(left.Max().y, 0.05f, 1e-5f);
    EXPECT_NEAR(SignedVolume(MeshOf(leftOnly->LSideWallGO)), 0.05f * 0.01f, 1e-6f);

    auto both = Path(PosDir({0, 0, 0}, {0, 0, 1}), -0.1f, 0.0f, 1.0f);
    const Bounds right = MeshOf(both->RSideWallGO).bounds();
    EXPECT_NEAR(right.Min().x, 0.075f, 1e-5f);
    EXPECT_NEAR(right.Max().x, 0.085f, 1e-5f);
    EXPECT_EQ(both->RSideWallGO->name(), "SJRightCover");
}

TEST_F(PlainPaths, WallEdgesAreVerticalOrSquareToTheSlope) {
    // The two flags pick the edge style per end: here the start is square to the slope and the end
    // is vertical. The normal is about (0.447, 0.894, 0), so the start's top leans forward to
    // (0.045, 0.089, 0), while the end's top stays right above its foot at (0.894, -0.447, 0).
    const auto wall = PlainPathOutlines::LowWall(1.0f, -0.5f, 0.1f, false, true);
    const Vec3 n = PlainPathOutlines::SlopeNormal(-0.5f);
    EXPECT_EQ(wall[0], 0.1f * n);
    EXPECT_EQ(wall[1], wall[2] + Vec3(0, 0.1f, 0));
    EXPECT_EQ(wall[2], PlainPathOutlines::SlopeTangent(-0.5f));
    EXPECT_NEAR(Vec3::Dot(n, PlainPathOutlines::SlopeTangent(-0.5f)), 0.0f, 1e-6f);
}

TEST_F(PlainPaths, PhysicsMaterialIsLoadedUnlessDefault) {
    auto material = std::make_shared<PhysicsMaterial>();
    // The resource must be registered before the build, since the collider is checked straight
    // after DefinePP with no frame in between. Callers pass the bare name, and the folder prefix
    // is added during loading.
    world.resources().Register<PhysicsMaterial>("PhysicsMaterials/VerySmooth",
                                                [material] { return material; });
    auto plain = Path(PosDir({0, 0, 0}, {1, 0, 0}), -0.1f, 0.0f, 1.0f, false);
    EXPECT_EQ(plain->BaseGO->GetComponent<MeshCollider>()->sharedMaterial(), nullptr);
    auto smooth = std::make_shared<PlainPath>();
    smooth->DefinePP(PosDir({0, 0, 0}, {1, 0, 0}), -0.1f, 0.0f, 0.15f, 1.0f, true, true, 0.05f, 0.01f, false,
                     false, false, false, "Track", false, "VerySmooth");
    EXPECT_EQ(smooth->BaseGO->GetComponent<MeshCollider>()->sharedMaterial(), material);
}

TEST_F(PlainPaths, DeleteRemovesOnlyWhatWasBuilt) {
    // The left wall is left out on purpose, so DeleteGOs has to cope with an empty reference.
    auto path = Path(PosDir({0, 0, 0}, {0, 0, 1}), -0.1f, 0.0f, 1.0f, true, true, false);
    // These references are copied before the deletion, so the checks follow the scene objects
    // themselves and not whatever the piece does with its own fields.
    const Ref<SceneObject> floor = path->BaseGO;
    const Ref<SceneObject> wall = path->RSideWallGO;
    path->DeleteGOs();
    Frames(1);
    EXPECT_FALSE(floor);
    EXPECT_FALSE(wall);
    // Pieces die right after building; their objects stay in the scene.
    auto kept = Path(PosDir({0, 0, 0}, {0, 0, 1}), -0.1f, 0.0f, 1.0f);
    const Ref<SceneObject> keptFloor = kept->BaseGO;
    kept.reset();
    Frames(1);
    EXPECT_TRUE(keptFloor);
}

// A real ball dropped at the entry of a walled downhill run rolls to its exit, for several
// headings, and stays on the floor between the walls.
TEST_F(PlainPaths, BallRollsFromEntryToExit) {
    const Vec3 headings[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 0, -1}};
    for (const Vec3 heading : headings) {
        const Vec3 entry{0.3f, 1.0f, -0.2f};
        auto path = Path(PosDir(entry, heading), 0.8f, -0.1f, 2.0f);
        const PosDirRotRef exit = path->OutPDR;
        const Vec3 h = Vec3(heading.x, 0, heading.z).normalized();
        // Either sign of this vector would do, since the sideways distance is taken as an absolute
        // value.
        const Vec3 side = Vec3::Cross(h, {0, 1, 0}).normalized();
        // The ball starts a little inside the run and slightly above the floor, so it doesn't
        // begin in contact with the entry edge or sunk into the slab.
        auto ball = Ball(entry + Vec3(0, BallRadius + 0.01f, 0) + 0.05f * h);
        bool arrived = false;
        float worstSide = 0.0f;
        float worstLift = 0.0f;
        for (int frame = 0; frame < 60 * 20 && !arrived; ++frame) {
            Frames(1);
            const Vec3 p = ball->position();
            // The distance is taken in plan because the slope is rise over plan distance: one unit
            // along, the surface is at 1 - 0.1 = 0.9.
            const float along = Vec3::Dot(p - entry, h);
            const float surface = entry.y - 0.1f * along;
            // The first 0.1 is left out so that the initial drop onto the floor doesn't count as
            // lift.
            if (along > 0.1f) {
                worstLift = std::max(worstLift, std::fabs(p.y - surface - BallRadius));
            }
            worstSide = std::max(worstSide, std::fabs(Vec3::Dot(p - entry, side)));
            arrived = Vec3::Dot(p - exit->Position, h) > 0.0f;
        }
        EXPECT_TRUE(arrived) << "heading " << Str(heading);
        // The walls' inner faces are 0.075 from the centre line, so the ball's centre can stray by
        // that less its radius. The extra 0.001 allows for contact tolerance.
        EXPECT_LT(worstSide, 0.075f - BallRadius + 0.001f) << "heading " << Str(heading);
        EXPECT_LT(worstLift, 0.002f) << "the ball stays on the floor, heading " << Str(heading);
        // Every heading starts from the same entry, so the old floor, walls and ball must be gone
        // before the next run or they would block it.
        path->DeleteGOs();
        SceneObject::Destroy(ball);
        Frames(1);
    }
}

TEST_F(PlainPaths, SideCoversStandAtTheClearanceOnBothSides) {
    LeftRightCovers covers;
    const std::vector<Vec3> outline{{0, 0.2f, 0}, {1, 0.2f, 0}, {1, 0, 0}, {0, 0, 0}};
    // The 0.15 is the full gap between the covers, which puts the inner faces at 0.075 on either
    // side. The 0.02 thickness then grows outward to 0.095.
    covers.Define(outline, PosDir({0, 0, 0}, {0, 0.7f, 1}), 0.15f, 0.02f);
    EXPECT_EQ(covers.InPDR, nullptr);
    const Bounds left = MeshOf(covers.LCover).bounds();
    const Bounds right = MeshOf(covers.RCover).bounds();
    EXPECT_NEAR(left.Min().x, -0.095f, 1e-5f);
    EXPECT_NEAR(left.Max().x, -0.075f, 1e-5f);
    EXPECT_NEAR(right.Min().x, 0.075f, 1e-5f);
    EXPECT_NEAR(right.Max().x, 0.095f, 1e-5f);
    EXPECT_NEAR(SignedVolume(MeshOf(covers.LCover)), 0.2f * 0.02f, 1e-6f);
    EXPECT_NEAR(SignedVolume(MeshOf(covers.RCover)), 0.2f * 0.02f, 1e-6f);
    covers.DeleteGOs();
    Frames(1);
    EXPECT_FALSE(covers.LCover);
}

TEST_F(PlainPaths, DrawnRampMeasuresItsEdges) {
    DrawnRamp ramp;
    // The right edge measures 5 + 1 = 6, so height counts despite the 2d in the field's name; in
    // plan it would be 3 + 1 = 4. The left edge is a single point with no segment, hence 0.
    ramp.Predefine({{0, 0, 0}, {3, 4, 0}, {3, 4, 1}}, {{1, 1, 1}}, nullptr, nullptr, nullptr, nullptr);
    ramp.SetPathPDRs();
    EXPECT_FLOAT_EQ(ramp.TotalR2dLength, 6.0f);
    EXPECT_FLOAT_EQ(ramp.TotalL2dLength, 0.0f);
    EXPECT_FLOAT_EQ(ramp.Length2dPerTurn, 0.05f);
}

} // namespace
} // namespace tw::test
