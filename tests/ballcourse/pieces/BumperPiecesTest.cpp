// The stationary bumper at a track's end and the side bumper beside it: their frames and exits,
// and a real ball kicked by a real press.

#include "PieceFixture.h"
#include "ballcourse/pieces/SideBumperAssembly.h"
#include "ballcourse/pieces/StationaryBumper.h"

#include <cmath>
#include <numbers>

namespace tw::test {
namespace {

using BumperPieces = PieceFixture;

constexpr float Deg = std::numbers::pi_v<float> / 180.0f;

// The pose is handed over by shared pointer and must come back as the same object in InPDR, so a
// later change to it would show through the bumper too.
std::shared_ptr<StationaryBumper> EndBumper(Vec3 at, Vec3 heading, float angle) {
    auto pose = MakePosDirRot();
    pose->Position = at;
    pose->Direction = heading;
    auto bumper = std::make_shared<StationaryBumper>();
    bumper->Define(pose, angle, 0.15f, 0.02f, "Clear Plastic", "Beige", true);
    EXPECT_EQ(bumper->InPDR, pose);
    return bumper;
}

TEST_F(BumperPieces, DiscRimHasTwentyTwoDegreeSteps) {
    // The first rim point is at 11 degrees and fifteen steps of 22 lead to 11 + 15 * 22 = 341. The
    // closing gap back to the first point is therefore 30 degrees, not 22.
    const auto rim = StationaryBumper::DiscOutline();
    ASSERT_EQ(rim.size(), 16u);
    EXPECT_EQ(rim.front(), Vec3(0.075f * std::cos(11 * Deg), 0, -0.075f * std::sin(11 * Deg)));
    EXPECT_EQ(rim.back(), Vec3(0.075f * std::cos(341 * Deg), 0, -0.075f * std::sin(341 * Deg)));
}

TEST_F(BumperPieces, LevelDiscKicksUpAndHandsOnAheadAndAbove) {
    auto bumper = EndBumper({0, 0, 0}, {0, 0, 1}, 0.0f);
    EXPECT_EQ(bumper->AxisBumper.YY, Vec3(0, 1, 0));
    EXPECT_TRUE(Near(bumper->BCS1->BumperForce, Vec3(0, 2000, 0), 0.01f));
    EXPECT_EQ(bumper->OutPDR->Direction, Vec3(0, 0, 1));
    // The rim radius is 0.075, so the exit pose lies 0.02 beyond the rim, level with the centre.
    EXPECT_EQ(bumper->OutPDR->Position, bumper->BumperCenter + Vec3(0, 0, 0.095f));
    ASSERT_EQ(bumper->ExitPoints.size(), 1u);
    EXPECT_EQ(bumper->ExitPoints[0]->Position, bumper->BumperCenter + Vec3(0, 0.15f, 0));
    EXPECT_EQ(bumper->ExitPoints[0]->Direction, Vec3(0, -1, 0));
    EXPECT_EQ(bumper->BumperGoInvisible->up(), Vec3(0, 1, 0));

    // A ball dropped onto the disc settles in it, and one press lifts it by about 0.46.
    auto ball = Ball(bumper->BumperCenter + Vec3(0, BallRadius + 0.02f, 0));
    // The ball gets a second to settle before the press, and the rise is counted from that height,
    // so how deep it rests in the disc does not affect the result.
    GameSeconds(1.0f);
    const float rest = ball->position().y;
    EXPECT_LT(Vec3::Distance(ball->position(), bumper->BumperCenter), BallRadius + 0.02f);
    PressKey();
    EXPECT_NEAR(Apex(ball, 0.8f) - rest, 0.46f, 0.03f);
}

TEST_F(BumperPieces, TiltedDiscKicksUpAndForward) {
    const Vec3 heading = Vec3(1, 0, -1).normalized();
    auto bumper = EndBumper({1, 2, 3}, heading, -10.0f);
    const Vec3 yy = bumper->AxisBumper.YY;
    // An angle of -10 leans the disc axis towards the heading, by sin 10 = 0.174, and the exit
    // direction dips by the same amount.
    EXPECT_NEAR(Vec3::Dot(yy, heading), std::sin(10 * Deg), 1e-5f);
    EXPECT_NEAR(bumper->OutPDR->Direction.y, -std::sin(10 * Deg), 1e-5f);
    // Once the disc is tilted, the exit point lies ahead of the centre instead of above it. Its
    // direction still runs against the disc axis, as it does for the level disc.
    EXPECT_EQ(bumper->ExitPoints[0]->Position, bumper->BumperCenter + 0.145f * heading);
    EXPECT_EQ(bumper->ExitPoints[0]->Direction, -yy);

    auto ball = Ball(bumper->BumperCenter + 0.07f * yy);
    GameSeconds(1.0f);
    PressKey();
    Frames(2);
    const Vec3 v = ball->GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(v.y, 2.0f);
    // A kick along the axis with 2.0 upward has 2.0 * tan 10 = 0.35 forward, so the bound of 0.3
    // fits the one above it.
    EXPECT_GT(Vec3::Dot(v, heading), 0.3f) << Str(v);
}

std::shared_ptr<SideBumperAssembly> SideBumper(Vec3 at, Vec3 heading, int mode, bool base) {
    PosDirRot entry;
    entry.Position = at;
    entry.Direction = heading;
    auto bumper = std::make_shared<SideBumperAssembly>();
    // Define takes no arguments and builds from what PreDefineVariables was given, so the two
    // calls must keep this order.
    bumper->PreDefineVariables(entry, 0.15f, 0.15f, 0.1f, mode, "Beige", "BumperMat", 1.0f, base, 2000.0f);
    bumper->Define();
    return bumper;
}

TEST_F(BumperPieces, SideBumperFramesFollowTheEntryMode) {
    struct Case {
        int mode;
        Vec3 kick;
        bool rightWall;
        bool leftWall;
    };
    // The entry comes from -x. Modes 1 and 2 kick across it and lack the wall on that side, which
    // is the right one seen along -z and the left one along +z. Modes 3 and 4 kick along the entry
    // line and keep both walls.
    const Case cases[] = {
        {1, {0, 0, -1}, false, true},
        {2, {0, 0, 1}, true, false},
        {3, {-1, 0, 0}, true, true},
        {4, {1, 0, 0}, true, true},
    };
    for (const Case& c : cases) {
        auto bumper = SideBumper({0, 0, 0}, {1, 0, 0}, c.mode, true);
        EXPECT_EQ(bumper->AxisBumper.XX, c.kick) << "mode " << c.mode;
        // The plate stands half a track width back from the middle, against the kick: mode 1 gives
        // (0.075, 0, 0.075), mode 3 (0.15, 0, 0) and mode 4 the origin.
        EXPECT_EQ(bumper->BumperLoc, Vec3(0.075f, 0, 0) - 0.075f * c.kick);
        EXPECT_EQ(bumper->BodyGo->rotation() * Vec3(0, 0, -1), c.kick)
            << "the plate faces the kick, mode " << c.mode;
        EXPECT_EQ(bool(bumper->PP->RSideWallGO), c.rightWall);
        EXPECT_EQ(bool(bumper->PP->LSideWallGO), c.leftWall);
        EXPECT_EQ(bumper->OutPDR, bumper->PP->OutPDR);
        EXPECT_TRUE(Near(bumper->BumpScr->BumperForce, 2000.0f * c.kick, 0.01f));
    }
    // Without a base there is no path to supply the exit, so the pose sits at the plate itself and
    // points along the kick.
    auto bare = SideBumper({0, 0, 0}, {1, 0, 0}, 1, false);
    EXPECT_FALSE(bare->PP);
    EXPECT_EQ(bare->OutPDR->Position, Vec3(0.075f, 0, 0.075f));
    EXPECT_EQ(bare->OutPDR->Direction, Vec3(0, 0, -1));
}

TEST_F(BumperPieces, SideBumperHoldsTheBallUntilThePressThenKicksItDownTheBase) {
    auto bumper = SideBumper({0, 0.5f, 0}, {0, 0, 1}, 2, true);
    const Vec3 kick = bumper->AxisBumper.XX;
    // Dropped in front of the plate: the entry field holds it there.
    auto ball = Ball(bumper->BumperLoc + Vec3(0, BallRadius + 0.005f, 0) + 0.06f * kick);
    GameSeconds(1.0f);
    // The ball started 0.06 in front of the plate, so this allows a drift of less than 0.01 in a
    // second.
    EXPECT_LT(Vec3::Dot(ball->position() - bumper->BumperLoc, kick), 0.07f);
    PressKey();
    Frames(2);
    const float speed = Vec3::Dot(ball->GetComponent<Rigidbody>()->velocity(), kick);
    EXPECT_NEAR(speed, 3.0f, 0.3f);
    GameSeconds(1.0f);
    EXPECT_GT(Vec3::Dot(ball->position() - bumper->OutPDR->Position, kick), 0.0f)
        << "the ball left the base path";
}

} // namespace
} // namespace tw::test
