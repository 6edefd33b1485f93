// The junctions: the floor's poses for level, turned and downhill entries, its walls, and a real
// ball that comes in by the branch and leaves by the exit; the box join's layout and the real
// ball taken along both its routes.

#include "BallRun.h"
#include "PieceFixture.h"
#include "ballcourse/pieces/JoinBox.h"
#include "ballcourse/pieces/JoinPath.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"

#include <cmath>

namespace tw::test {
namespace {

using Joins = PieceFixture;

PosDirRot Entry(Vec3 position, Vec3 direction) {
    PosDirRot pose;
    pose.Position = position;
    pose.Direction = direction;
    return pose;
}

TEST_F(Joins, JunctionHandsOutItsThreePoses) {
    JoinPath level;
    level.Define(Entry({0, 0, 0}, {1, 0, 0}), 0.08f, "Beige", "Clear Plastic", false);
    EXPECT_TRUE(Near(level.OutPDR->Position, {0.7253f, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(level.InPDR2->Position, {0.1399f, 0, -0.3377f}, 1e-4f)) << "the mouth on the right";
    EXPECT_TRUE(Near(level.InPDR2->Direction, {0.7071f, 0, 0.7071f}, 1e-4f));
    EXPECT_TRUE(Near(level.InPDR2->Up, {0, 1, 0}, 1e-5f));
    EXPECT_TRUE(Near(level.OutPDR->Direction, {0.5854f, 0, 0.3377f}, 1e-4f)) << "from the mouth to the exit";
    EXPECT_EQ(level.FloorGo->name(), "Mesh3");
    for (const auto& wall : {level.Wall1, level.Wall2, level.Wall3}) {
        EXPECT_EQ(wall->name(), "W1");
        const Bounds bounds = MeshOf(wall).bounds();
        EXPECT_NEAR(wall->TransformPoint(bounds.center + bounds.extents).y -
                        wall->TransformPoint(bounds.center - bounds.extents).y,
                    0.08f, 1e-5f)
            << "0.08 above the floor's top";
    }
    const Bounds floor = MeshOf(level.FloorGo).bounds();
    EXPECT_NEAR(floor.Size().z, 0.02f, 1e-6f) << "a slab 0.02 thick under the plan";

    JoinPath turned;
    turned.Define(Entry({0, 0, 0}, {0, 0, 1}), 0.08f, "Beige", "Clear Plastic", true);
    EXPECT_TRUE(Near(turned.OutPDR->Position, {0, 0, 0.7253f}, 1e-4f));
    EXPECT_TRUE(Near(turned.InPDR2->Position, {0.3377f, 0, 0.1399f}, 1e-4f)) << "right of a +z heading";
    EXPECT_EQ(turned.OutPDR->Direction, Vec3(0, 0, 1));

    JoinPath downhill;
    downhill.Define(Entry({1, 2, 3}, {0.8f, -0.6f, 0}), 0.08f, "Beige", "Clear Plastic", true);
    EXPECT_TRUE(Near(downhill.OutPDR->Position, Vec3(1, 2, 3) + 0.7253f * Vec3(0.8f, -0.6f, 0), 1e-4f));

    JoinPath vertical;
    vertical.Define(Entry({0, 5, 0}, {0, -1, 0}), 0.08f, "Beige", "Clear Plastic", true);
    EXPECT_TRUE(std::isfinite(vertical.OutPDR->Position.x)) << "a vertical entry takes +x as its heading";
}

// The ball comes down a slight slope through the branch and leaves across the exit edge.
TEST_F(Joins, BallFromTheBranchLeavesByTheExit) {
    JoinPath join;
    join.Define(Entry({0, 0.5f, 0}, Vec3(1, -0.1f, 0).normalized()), 0.08f, "Beige", "Clear Plastic", true);
    auto ball =
        Ball(join.InPDR2->Position + 0.03f * join.InPDR2->Direction + Vec3(0, BallRadius + 0.005f, 0));
    ball->GetComponent<Rigidbody>()->SetVelocity(0.6f * join.InPDR2->Direction.normalized());
    bool left = false;
    for (int frame = 0; frame < 600 && !left; ++frame) {
        Frames(1);
        left = Vec3::Dot(ball->position() - join.OutPDR->Position, join.OutPDR->Direction) > 0.0f;
        ASSERT_GT(ball->position().y, 0.3f) << "fell off at frame " << frame;
    }
    EXPECT_TRUE(left);
    EXPECT_LT(std::fabs(ball->position().z - join.OutPDR->Position.z), 0.075f) << "inside the channel";
}

// The box join's second route starts 0.55 back along the box (heading right of the route) and
// 0.06 above the box's start, which lies 0.075 ahead of and 0.2 below the stopper's exit, shifted
// 0.15 to the left per ConnInt; the glass stands 0.17 beyond the exit, 0.3 across and 0.02 thick.
TEST_F(Joins, BoxJoinPlacesItsBoxGlassAndSecondRoute) {
    int n = 0;
    for (const int conn : {0, 1, -1}) {
        const Vec3 at(3.0f * static_cast<float>(n++), 1, 0);
        // The same bumper jump alone, for its stopper's exit.
        BumpersWithStopOPS reference;
        auto pose = MakePosDirRot();
        pose->Position = at + Vec3(0, 0, 5);
        pose->Direction = {1, 0, 0};
        reference.DefineBWS(pose, -0.3f, UnsetFloat, false, nullptr, 2000.0f, 1, 1, 0.08f, 0, false,
                            "PathFloorMat3");
        const Vec3 stop = reference.OutPDR->Position - Vec3(0, 0, 5);

        JoinBox join;
        join.Define(Entry(at, {1, 0, 0}), conn);
        const Vec3 boxStart = stop + Vec3(0.075f, -0.2f, 0.15f * static_cast<float>(conn));
        EXPECT_TRUE(Near(join.InPDR2->Position, boxStart + Vec3(0, 0.06f, 0.55f), 1e-5f))
            << "ConnInt " << conn;
        EXPECT_TRUE(
            Near(Vec3(join.InPDR2->Direction.x, 0, join.InPDR2->Direction.z).normalized(), {0, 0, -1}, 1e-5f))
            << "along the box, to the right";
        ASSERT_TRUE(join.OutPDR);
        EXPECT_LT(join.OutPDR->Position.z, boxStart.z - 0.7f)
            << "the exit path leaves from the box's far end";
    }
    const Ref<SceneObject> glass = world.Find("Cube");
    ASSERT_TRUE(glass);
    EXPECT_TRUE(Near(glass->lossyScale(), {0.3f, 1, 0.02f}, 1e-5f));
    EXPECT_TRUE(Near(glass->right(), {0, 0, 1}, 1e-5f)) << "its 0.3 side across the track";
}

// The main route of the box join with a real ball: a first press throws it over the stopper
// against the pane, and it lands alive on the box when the box passes under it (measured at +x:
// 256-274, 346-364, 586-604, 676-694); a second press kicks it out at the far end onto the exit
// path (after a first press at 262: 464-530 or 812-878; a first press at 256 lands on the rim and
// falls later). Without the box under it the ball falls.
TEST(JoinBoxRun, TwoPressesTakeTheMainRouteThroughTheBox) {
    const auto build = [] {
        JoinBox unit;
        unit.Define(Entry({0, 1, 0}, {1, 0, 0}), 1);
        return UnitLayout{{0.05f, 1.06f, 0}, {unit.OutPDR->Position}};
    };
    EXPECT_TRUE(PlayOnce(build, {200, 6, {}}, 900).died) << "thrown while the box is away";
    for (const auto& [first, second] :
         {std::pair{262, 470}, std::pair{268, 500}, std::pair{274, 530}, std::pair{262, 850}}) {
        const RunOutcome outcome = PlayOnce(build, {first, 6, {{second, 6}}}, 1800);
        EXPECT_EQ(outcome.exit, 0) << first << " then " << second;
        EXPECT_FALSE(outcome.died);
    }
}

} // namespace
} // namespace tw::test

namespace tw::test {
namespace {

// The second route of the box join: the ball rolls down the short path onto the stationary
// bumper and waits; a press as the shuttling box comes back over the disc kicks it into the box,
// and a second press kicks it out at the box's far end onto the exit path. One press alone never
// reaches the exit. Measured first presses (steps of 2): +x, -x and +z 296-306 and 316-318 with
// the second 180-200 frames later; the diagonal 328-334 and 342-346, the second 160-200 later.
// Along -x the box slides past the end of the stopper path's wall 0.005 away, its top level with
// the wall's top edge; there the hull-against-triangle contact once gave a touching point off the
// box with a normal along its travel, and the box stuck 0.12 into its run.
TEST(JoinBoxRun, TwoPressesTakeTheSecondRouteThroughTheBox) {
    struct Case {
        Vec3 heading;
        int first;
        int second;
    };
    const std::vector<Case> cases{{{1, 0, 0}, 300, 500},
                                  {{-1, 0, 0}, 300, 490},
                                  {{0, 0, 1}, 304, 494},
                                  {Vec3(1, 0, 1).normalized(), 332, 512}};
    for (const Case& k : cases) {
        const auto build = [h = k.heading] {
            JoinBox unit;
            unit.Define(Entry({0, 3, 0}, h), 1);
            const Vec3 along = Vec3(unit.InPDR2->Direction.x, 0, unit.InPDR2->Direction.z).normalized();
            return UnitLayout{unit.InPDR2->Position + 0.05f * along + Vec3(0, 0.06f, 0),
                              {unit.OutPDR->Position}};
        };
        EXPECT_EQ(PlayOnce(build, {k.first, 6, {}}, 1800).exit, -1) << Str(k.heading);
        const RunOutcome outcome = PlayOnce(build, {k.first, 6, {{k.second, 6}}}, 1800);
        EXPECT_EQ(outcome.exit, 0) << Str(k.heading);
        EXPECT_FALSE(outcome.died);
    }
}

} // namespace
} // namespace tw::test
