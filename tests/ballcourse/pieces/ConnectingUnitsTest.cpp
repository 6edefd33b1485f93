// The connecting units: the turned path's corner square and extension, its unset bottom, and the
// pipe's raised ends.

#include "ballcourse/pieces/ConnectingUnits.h"
#include "PieceFixture.h"
#include "ballcourse/pieces/UnitCommon.h"

namespace tw::test {
namespace {

using ConnectingUnits = PieceFixture;

// The entry is at height 1 and the slope is -0.3. Lengths are measured along the slope, so the
// level distance is the length divided by sqrt(1 + 0.09).
std::shared_ptr<PlainPathOPH> Path(Vec3 heading, float length, std::int32_t turn, float bottom = UnsetFloat) {
    auto path = std::make_shared<PlainPathOPH>();
    path->Define(units::NewPose({0, 1, 0}, heading), bottom, -0.3f, 0.15f, length, false, false, 0.08f, 0.04f,
                 true, false, nullptr, turn, false, false, "Beige", false, "default");
    return path;
}

TEST_F(ConnectingUnits, TurnedPathIsACornerSquareThenAnExtension) {
    // The diagonal heading catches code that only works along a world axis.
    for (const Vec3 h : {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()}) {
        auto turned = Path(h, 0.3f, PlainPathOPH::TurnPlus90);
        const Vec3 right = units::Unit(AxisCls::RotateV3AroundPointV3(h, Vec3::Zero(), Vec3::Up(), 90.0f));
        const auto along = [&](const PosDirRot& pose) {
            return Vec3::Dot(pose.Position, right);
        };
        // With T = 0.04 and W = 0.15 the square is 0.23 along the slope, about 0.220 on the level.
        EXPECT_NEAR(along(*turned->PP->OutPDR) - along(*turned->PP->InPDR), 0.23f / std::sqrt(1.09f), 1e-4f)
            << "a square of 2T + W along the new heading, " << Str(h);
        EXPECT_FALSE(turned->PP->RSideWallGO) << "open on the side the ball comes in from";
        EXPECT_TRUE(turned->PP->LSideWallGO);
        ASSERT_TRUE(turned->ExtPP);
        // The extension takes what the square leaves of the asked length: 0.3 - 0.23 = 0.07, about
        // 0.067 on the level.
        EXPECT_NEAR(along(*turned->ExtPP->OutPDR) - along(*turned->ExtPP->InPDR), 0.07f / std::sqrt(1.09f),
                    1e-4f);
        EXPECT_EQ(turned->OutPDR, turned->ExtPP->OutPDR);
        EXPECT_TRUE(Near(units::Unit(units::Flat(turned->OutPDR->Direction)), right, 1e-5f));
        // The square's entry stands half a width ahead and beside the incoming centre line.
        AxisCls frame;
        frame.Define(h);
        // 0.075 is half the clear width of 0.15, and 0.115 is half the square's side of 0.23.
        EXPECT_TRUE(
            Near(turned->PP->InPDR->Position, Vec3(0, 1, 0) + 0.075f * frame.XX + 0.115f * frame.ZZ, 1e-5f));

        // A length of 0.2 is less than the square's 0.23, so the square's own exit becomes the
        // unit's exit. Turning the other way also moves the open side from right to left.
        auto short_ = Path(h, 0.2f, PlainPathOPH::TurnMinus90);
        EXPECT_FALSE(short_->ExtPP) << "no room for an extension";
        EXPECT_EQ(short_->OutPDR, short_->PP->OutPDR);
        EXPECT_FALSE(short_->PP->LSideWallGO);
    }
}

TEST_F(ConnectingUnits, UnsetBottomFollowsTheSlopeAndAStraightPathKeepsBothWalls) {
    auto straight = Path({1, 0, 0}, 0.3f, PlainPathOPH::Straight);
    // The path drops 0.3 * 0.3 = 0.09 over its length, and the base reaches 0.02 below that low
    // end, to 0.89.
    EXPECT_NEAR(MeshOf(straight->PP->BaseGO).bounds().Min().y, 1.0f - 0.09f - 0.02f, 1e-4f) << "0.11 below";
    EXPECT_TRUE(straight->PP->RSideWallGO && straight->PP->LSideWallGO);
    EXPECT_FALSE(straight->ExtPP);
    EXPECT_EQ(straight->InPDR, straight->PP->InPDR);
}

TEST_F(ConnectingUnits, PipeRaisesOnlyItsHorizontalEnds) {
    // The entry points straight down and the exit runs level, so one call covers both the end that
    // stays and the end that is raised.
    const PosDirRotRef in = units::NewPose({0, 2, 0}, {0, -1, 0});
    const PosDirRotRef out = units::NewPose({1, 1, 0}, {1, 0, 0});
    PipeOPH pipe;
    pipe.Define(in, out, 0.06f, 0.2f, true, false, true);
    EXPECT_TRUE(Near(pipe.InPDR->Position, in->Position, 0.0f));
    // The expected height is worked out from the caller's own exit pose, so this also fails if
    // Define raises that pose instead of a copy.
    EXPECT_TRUE(Near(pipe.OutPDR->Position, out->Position + Vec3(0, 0.055f, 0), 1e-6f));
    EXPECT_NE(pipe.InPDR, in) << "poses of its own";
    // The unit and its pipe hold the same pose objects, so moving an end through one moves it for
    // the other.
    EXPECT_EQ(pipe.PiP->InPDR, pipe.InPDR) << "shared with the pipe";
    EXPECT_EQ(pipe.PiP->OutPDR, pipe.OutPDR);
    EXPECT_TRUE(pipe.PiP->PipePathGO);
    EXPECT_TRUE(pipe.PiP->EntryFF);
}

} // namespace
} // namespace tw::test
