// The sliding-box units: the wall-less box's rail in whole steps, its reserved exits beside the
// rail and at its end, its start after each kind of parent, and the walled box sized by
// difficulty after a bumper jump.

#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "PieceFixture.h"
#include "ballcourse/pieces/ConnectingUnits.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "ballcourse/pieces/UnitCommon.h"

namespace tw::test {
namespace {

using SlidingBoxUnits = PieceFixture;

// No parent is passed, so the given pose fixes the start. The parent tests do the reverse and pass
// a null pose.
std::shared_ptr<HorizontalBoxNoWall> Rail(float length, Vec3 heading = {1, 0, 0}) {
    auto box = std::make_shared<HorizontalBoxNoWall>();
    box->PreAssignVariables(HorizontalBoxNoWall::Straight, length, false, nullptr,
                            units::NewPose({0, 1, 0}, heading), 0.0f);
    return box;
}

// The float 0.9f lies just below six times 0.15f, so it floors to five steps, or 0.75. The next
// float up, 0.90000004f, is exactly six steps. 1.35f is also a hair below nine steps, but the
// single-precision quotient rounds to 9, so it keeps its length. Double arithmetic would lose that
// step.
TEST_F(SlidingBoxUnits, RailLengthIsFlooredToWholeStepsInSinglePrecision) {
    struct Case {
        float length;
        float rail;
    };
    for (const Case k : {Case{0.90000004f, 0.90000004f}, Case{0.9f, 0.75f}, Case{1.35f, 1.35f}}) {
        EXPECT_FLOAT_EQ(Rail(k.length)->TotalLength, k.rail) << k.length;
    }
}

// Five children are reserved on one rail, and their poses are read by index in the order they were
// connected. The poses exist before the box itself is defined, so children can be placed from
// them.
TEST_F(SlidingBoxUnits, ReservedExitsStandBesideTheRailOrAtItsEnd) {
    auto box = Rail(0.90000004f, {0, 0, 1});
    auto last = std::make_shared<PlainPathOPH>();
    auto upper = std::make_shared<PlainPathOPH>();
    auto lower = std::make_shared<PlainPathOPH>();
    auto farSide = std::make_shared<PlainPathOPH>();
    // The entry side is set before connecting, because the reserved pose depends on it and is
    // checked before any Define call.
    farSide->PrefferedEntrySide = 2;
    auto end = std::make_shared<PlainPathOPH>();
    box->ConnectOPHToExitPref(last, HorizontalBoxNoWall::LowerSide, 0);
    box->ConnectOPHToExitPref(upper, HorizontalBoxNoWall::UpperSide, 2);
    box->ConnectOPHToExitPref(lower, HorizontalBoxNoWall::LowerSide, 2);
    box->ConnectOPHToExitPref(farSide, HorizontalBoxNoWall::UpperSide, 2);
    box->ConnectOPHToExitPref(end, HorizontalBoxNoWall::End, 1);
    // Index i is the i-th connection made above; at() throws if a reservation is absent.
    const auto& pose = [&](int i) {
        return *box->ExitPrefs.PDRs.at(static_cast<std::size_t>(i));
    };
    // Location 0 is stored as 6, the step count of this rail. Its pose then lies at 6 * 0.15 +
    // 0.075 = 0.975, half a step past the end.
    EXPECT_EQ(box->ExitPrefs.ExitDiscretizedLoc[0], 6) << "0 means the last step";
    EXPECT_NEAR(pose(0).Position.z, 0.975f, 1e-5f);
    // With the bottom level at 0.95, the upper exit is at 1.2 and the lower one at 0.75.
    EXPECT_NEAR(pose(1).Position.y - pose(2).Position.y, 0.45f, 1e-5f);
    EXPECT_NEAR(pose(1).Position.y, box->BottomLV + 0.25f, 1e-5f);
    // Heading +z, the side axis is -x; a preference of 2 takes the other side, facing the other way.
    EXPECT_TRUE(Near(pose(1).Direction, {-1, 0, 0}, 1e-5f));
    EXPECT_NEAR(pose(1).Position.x, -0.075f, 1e-5f);
    EXPECT_TRUE(Near(pose(3).Direction, {1, 0, 0}, 1e-5f));
    EXPECT_NEAR(pose(3).Position.x, 0.075f, 1e-5f);
    // An exit at the end keeps the rail's own height and line, and sits exactly at its length,
    // without the extra half step of a side exit.
    EXPECT_TRUE(Near(pose(4).Position, {0, 1, 0.90000004f}, 1e-5f));
    box->Define();
    EXPECT_TRUE(Near(box->InPDR->Position, {0, 1, 0}, 1e-6f));
    EXPECT_NE(box->InPDR.get(), nullptr);
    EXPECT_FLOAT_EQ(box->GetSpecialProperties().HBBottomLevel, 0.95f);
    // While the box exists, the spawn point is read from its ball centre. Once the box is deleted
    // the stored SpawnPt is returned, so a caller can still ask for it.
    EXPECT_TRUE(Near(box->GetSpawnPt(), box->BHO->BxJ->BallCenterPt->position(), 1e-6f)) << "follows the box";
    // Both the parent and the bottom level are left unset, so the start has to come from the
    // reservation made above.
    end->Define(nullptr, UnsetFloat, -0.3f, 0.15f, 0.3f, false, false, 0.08f, 0.04f, true, false, nullptr,
                PlainPathOPH::Straight, false, false, "Beige", false, "default");
    // The comparison is exact because the child should take over the reserved value, not compute
    // it again.
    EXPECT_EQ(end->InPDR->Position.z, pose(4).Position.z) << "a child starts at its reservation";
    EXPECT_NEAR(MeshOf(end->PP->BaseGO).bounds().Min().y, 1.0f - 0.09f - 0.02f, 1e-4f) << "unset bottom";
    box->DeleteGOs();
    Frames(1);
    EXPECT_TRUE(Near(box->GetSpawnPt(), box->SpawnPt, 1e-6f)) << "the stored point once the box is gone";
}

// The same class is started from two kinds of parent. After a path piece the start is worked out
// from the parent's exit, and after a BumperV2OPS it is taken from the disc's centre and axis.
TEST_F(SlidingBoxUnits, StartFollowsTheParentsKind) {
    auto stop = std::make_shared<BumpersWithStopOPS>();
    stop->DefineBWS(units::NewPose({0, 1, 0}, {1, 0, 0}), -0.3f, UnsetFloat, false, nullptr, 2000, 1, 1,
                    0.08f, 0, false, "PathFloorMat2");
    const Vec3 exit = stop->OutPDR->Position;
    auto turned = std::make_shared<HorizontalBoxNoWall>();
    turned->PreAssignVariables(HorizontalBoxNoWall::TurnedPlus90, 0.9f, false, stop, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(turned->MovementLimitFSV, -0.3f);
    // The direction is flattened and normalised first, so that only its heading is compared.
    EXPECT_TRUE(Near(units::Unit(units::Flat(turned->PD.Direction)), {0, 0, -1}, 1e-5f))
        << "+90 about up takes +x to -z";
    // From the parent's exit the start goes back 0.15 against the old heading (+x) and then 0.15
    // forward along the new one (-z).
    EXPECT_TRUE(Near(turned->PD.Position, exit - Vec3(0.15f, 0, 0) + Vec3(0, 0, -0.15f), 1e-5f));
    EXPECT_NEAR(turned->BottomLV, exit.y - 0.05f, 1e-6f);

    auto bumper = std::make_shared<BumperV2OPS>();
    // The type number is -1 until Define runs, and 11 after it.
    EXPECT_EQ(bumper->ObsTypeNo, -1);
    bumper->Define(nullptr, 0.0f, "Beige", units::NewPose({0, 1, 3}, {1, 0, 0}));
    EXPECT_EQ(bumper->ObsTypeNo, 11);
    const OPHOutVariableStorageCls p = bumper->GetSpecialProperties();
    auto side = std::make_shared<HorizontalBoxNoWall>();
    side->PreAssignVariables(HorizontalBoxNoWall::TurnedMinus90, 1.35f, true, bumper, nullptr, 0.095f);
    EXPECT_FLOAT_EQ(side->BottomLV, p.BV2BumperCenter.y) << "an upright disc";
    EXPECT_FLOAT_EQ(side->CatchingHtFromBotV, 0.2f);
    EXPECT_FLOAT_EQ(side->MovementLimitFSV, -0.12f);
    // The travel direction is the disc's ZZ axis, and the last argument, 0.095, is the distance of
    // the start from the disc's centre along it.
    EXPECT_TRUE(Near(side->PD.Direction, p.BV2BumperAxis->ZZ, 1e-5f));
    EXPECT_TRUE(Near(side->PD.Position, p.BV2BumperCenter + 0.095f * side->PD.Direction, 1e-5f));
    EXPECT_FLOAT_EQ(side->MovementLimitFEV, 0.15f);
}

// Each heading is tried at an easy and a harder level. The box gets no pose of its own, since the
// jump passed to Define is what places it.
TEST_F(SlidingBoxUnits, WalledBoxAfterABumperJumpIsSizedByDifficulty) {
    for (const Vec3 heading : {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(1, 0, 1).normalized()}) {
        for (const std::int64_t level : {1, 6}) {
            auto jump = std::make_shared<BumperOPS>();
            jump->DefineBOP(units::NewPose({0, 2, 0}, heading), -0.3f, 1.5f, 1, 0, false, 2000, 1, 1, 0.08f,
                            0, 0, false, false, true);
            auto box = std::make_shared<HorizontalBoxMCJAtR>();
            box->Define(level, jump);
            EXPECT_EQ(box->ObsTypeNo, 5);
            EXPECT_EQ(box->EntryMode, 2);
            EXPECT_FALSE(box->InPDR);
            // Level 1 gives a fixed exit width of 1.3. At level 6 only a range of 0.7 to 0.9 is
            // required, so the test does not depend on the exact width chosen.
            if (level == 1) {
                EXPECT_FLOAT_EQ(box->OutWidthV, 1.3f);
            } else {
                EXPECT_GE(box->OutWidthV, 0.3f + 0.4f);
                EXPECT_LE(box->OutWidthV, 0.9f);
            }
            // The next piece reads the bottom level and exit width through these properties, so
            // they have to match the box's own fields.
            const OPHOutVariableStorageCls p = box->GetSpecialProperties();
            EXPECT_FLOAT_EQ(p.HBBottomLevel, box->fBottomLevel);
            EXPECT_FLOAT_EQ(p.HBOutWidth, box->OutWidthV);
            EXPECT_LT(box->fBottomLevel, jump->OutPDR->Position.y - 0.5f);
            // The exit is dereferenced on the next line, so a null one must end the test here.
            ASSERT_TRUE(box->OutPDR);
            EXPECT_TRUE(Near(box->SpawnPt, box->OutPDR->Position + Vec3(0, 0.1f, 0), 1e-6f));
            // All passes build at the same place, so both pieces are removed before the next one.
            box->DeleteGOs();
            jump->DeleteGOs();
        }
    }
}

} // namespace
} // namespace tw::test
