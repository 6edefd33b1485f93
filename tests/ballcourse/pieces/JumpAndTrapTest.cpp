// The jump-and-trap platform: the chamber's outlines, the entries of its three inlet sides, the
// door, bumper and stopper turned with the heading, the collection that holds such pieces, and
// the real ball in the chamber.

#include "BallRun.h"
#include "PieceFixture.h"
#include "ballcourse/pieces/ConnectingUnits.h"
#include "ballcourse/pieces/JumpAndTrapScr.h"
#include "ballcourse/pieces/UnitCommon.h"
#include "content/ballcourse/Prefabs.h"
#include "engine/core/Quat.h"
#include "engine/physics/HingeJoint.h"

#include <cmath>

namespace tw::test {
namespace {

// The door is the scenes' trap-door template.
class JumpAndTrap : public PieceFixture {
protected:
    JumpAndTrap() { RegisterBallCoursePrefabs(world.resources()); }
};

Bounds FaceBounds(const JumpAndTrapScr& piece, std::size_t face) {
    return piece.BaseO3d->MeshArr[face]->bounds();
}

TEST_F(JumpAndTrap, ChamberOutlinesFollowTheOpenSides) {
    // Upper track 0.4 above the bottom at y = 0, level, heading +x.
    JumpAndTrapScr open;
    open.SetPlatformJT(PosDir({0, 0.4f, 0}, {1, 0, 0}), 0.0f, 0.0f, 0.2f, {true, true, false});
    ASSERT_EQ(open.BaseO3d->NoOfMeshAdded, 6);
    EXPECT_NEAR(FaceBounds(open, 0).Min().y, 0.15f, 1e-5f) << "an open start leaves the entry block at c";
    EXPECT_NEAR(FaceBounds(open, 2).Min().y, 0.15f, 1e-5f)
        << "the open side wall reaches down to c at its front";
    for (const Vec3 v : open.BaseO3d->MeshArr[2]->vertices()) {
        if (v.x > 0.035f) {
            EXPECT_GE(v.y, 0.2f - 1e-5f) << "0.2 of clearance along the chamber";
        }
    }
    EXPECT_NEAR(FaceBounds(open, 3).Min().y, 0.0f, 1e-5f) << "a closed side wall reaches the bottom";
    EXPECT_NEAR(FaceBounds(open, 2).Min().z, -0.13f, 1e-5f) << "the side-0 wall stands at -w";
    EXPECT_NEAR(FaceBounds(open, 4).Max().y, 0.92f, 1e-5f) << "the roof";
    EXPECT_TRUE(Near(open.OutPDR->Position, {0.28f, 0.4f, 0}, 1e-5f)) << "0.28 ahead at the track's height";
    EXPECT_TRUE(Near(open.OutPDR->Direction, {1, 0, 0}, 1e-6f));
    EXPECT_TRUE(Near(open.BaseO3d->HingeLocation, {0.04f, 0.38f, 0}, 1e-6f));

    JumpAndTrapScr closed;
    closed.SetPlatformJT(PosDir({0, 0.4f, 2}, {1, 0, 0}), 0.0f, 0.0f, 0.2f, {false, false, false});
    EXPECT_NEAR(FaceBounds(closed, 0).Min().y, -0.02f, 1e-5f);

    JumpAndTrapScr low;
    low.SetPlatformJT(PosDir({0, 0.15f, 4}, {1, 0, 0}), 0.0f, 0.0f, 0.2f, {false, true, false});
    bool gapAtC = false;
    for (const Vec3 v : low.BaseO3d->MeshArr[0]->vertices()) {
        gapAtC = gapAtC || Near(v, {0.07f, 0.1f, 4.1f}, 1e-5f);
    }
    EXPECT_TRUE(gapAtC) << "below 0.2 the open entry's edge lies at h - 0.05";
}

// Side inlets head the platform so that the ball enters at the middle of the open side, moving
// across; the start inlet enters along the heading.
TEST_F(JumpAndTrap, EveryInletTakesTheBallAtItsOpenSide) {
    const Vec3 headings[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, Vec3(1, 0, -1).normalized()};
    int n = 0;
    for (const Vec3 heading : headings) {
        for (const std::int32_t side : {0, 2}) {
            JumpAndTrapScr piece;
            const Vec3 entry(3.0f * static_cast<float>(n++), 1.0f, 0.0f);
            piece.SetPlatformJTV2(PosDir(entry, heading), side);
            const PosDirRotRef in = piece.GetInPDR(side);
            EXPECT_TRUE(Near(in->Position, entry, 1e-5f)) << "side " << side << " heading " << Str(heading);
            EXPECT_TRUE(Near(in->Direction, heading, 1e-5f))
                << "side " << side << " heading " << Str(heading);
        }
        JumpAndTrapScr start;
        const Vec3 entry(3.0f * static_cast<float>(n++), 1.0f, 0.0f);
        start.SetPlatformJTV2(PosDir(entry, heading), 1);
        EXPECT_TRUE(Near(start.GetInPDR(1)->Direction, heading, 1e-5f));
        EXPECT_TRUE(Near(start.GetInPDR(1)->Position, entry + 0.025f * heading, 1e-5f));
        EXPECT_NEAR(start.BScr->OrigPos.y, entry.y, 1e-5f) << "the pad's top at the entry's height";
    }
    JumpAndTrapScr any;
    any.SetPlatformJTV2(PosDir({0, 0, -5}, {1, 0, 0}), 1);
    EXPECT_EQ(any.GetInPDR(3)->Position, Vec3::Zero());
}

// The bumper, its block, the door and the stopper all carry world x onto the heading.
TEST_F(JumpAndTrap, MovingPartsTurnWithTheHeading) {
    int n = 0;
    for (const Vec3 heading : {Vec3(0, 0, -1), Vec3(-1, 0, 0), Vec3(1, 0, -1).normalized(), Vec3(0, 0, 1)}) {
        JumpAndTrapScr piece;
        piece.SetPlatformJTV2(PosDir({4.0f * static_cast<float>(n++), 0, 3}, heading), 1);
        for (const auto& part : {piece.BumperGO, piece.BumperNonMovableVollider, piece.SStopperGO}) {
            EXPECT_TRUE(Near(part->right(), heading, 1e-5f)) << part->name() << " " << Str(heading);
            EXPECT_TRUE(Near(part->up(), {0, 1, 0}, 1e-5f)) << part->name();
        }
        EXPECT_TRUE(Near(piece.TrapDoorGo->right(), (heading + Vec3(0, 0.4f, 0)).normalized(), 1e-5f))
            << "the door lies in the rising track's line, heading " << Str(heading);
        EXPECT_EQ(piece.TrapDoorGo->layer(), 10);
        EXPECT_EQ(piece.SStopperGO->layer(), 11);
        EXPECT_TRUE(Near(piece.TrapDoorGo->position(), piece.BaseO3d->HingeLocation, 1e-6f));
        EXPECT_TRUE(Near(piece.BScr->BumperForce, {0, 10000, 0}, 0.0f));
    }
}

TEST_F(JumpAndTrap, TrapDoorTemplateIsAHingedPanel) {
    JumpAndTrapScr piece;
    piece.SetPlatformJTV2(PosDir({0, 0, 0}, {1, 0, 0}), 1);
    const Ref<SceneObject> door = piece.TrapDoorGo;
    ASSERT_TRUE(door);
    const Bounds panel = MeshOf(door).bounds();
    EXPECT_TRUE(Near(panel.Size(), {0.2f, 0.02f, 0.19f}, 1e-6f));
    EXPECT_NEAR(panel.Min().x, 0.0f, 1e-6f) << "the origin on the hinge edge";
    EXPECT_TRUE(door->GetComponent<HingeJoint>());
    ASSERT_EQ(door->childCount(), 1);
    EXPECT_EQ(door->GetChild(0).layer(), 0) << "the ball meets the layer-0 child";
    EXPECT_TRUE(door->GetChild(0).GetComponent<BoxCollider>());
}

TEST_F(JumpAndTrap, CollectionSkipsEmptySlotsOnDelete) {
    CollSingleObsCls collection(4);
    const std::int64_t trap = collection.AddNewItemForColl(1);
    const std::int64_t other = collection.AddNewItemForColl(2);
    ASSERT_TRUE(collection.SingObss[static_cast<std::size_t>(trap)]);
    EXPECT_FALSE(collection.SingObss[static_cast<std::size_t>(other)]);
    auto piece =
        std::dynamic_pointer_cast<JumpAndTrapScr>(collection.SingObss[static_cast<std::size_t>(trap)]);
    ASSERT_TRUE(piece);
    piece->SetPlatformJTV2(PosDir({0, 0, 0}, {1, 0, 0}), 1);
    collection.DeleteItem(other);
    collection.DeleteItem(trap);
    EXPECT_EQ(collection.NoOfItems, 0);
    EXPECT_FALSE(collection.SingObss[static_cast<std::size_t>(trap)]);
    Frames(1);
    EXPECT_FALSE(piece->BumperGO);
    EXPECT_FALSE(piece->TrapDoorGo);
    EXPECT_FALSE(piece->SStopperGO);
    EXPECT_FALSE(piece->BaseO3d->GOForMeshes[0]);
    collection.DeleteItem(trap);
    EXPECT_EQ(collection.NoOfItems, 0) << "a free id is left alone";
}

} // namespace
} // namespace tw::test

namespace tw::test {
namespace {

// The piece at (0, 1, 0) with its inlet open, a lead-in floor before the entry, a 0.15-wide path
// on from the exit, and the real ball rolling in at 0.6 units/s from `back` before the entry.
struct TrapCourse {
    TrapCourse(Vec3 heading, InletSide side, float back) {
        RegisterBallCoursePrefabs(run.world.resources());
        piece.SetPlatformJTV2(PosDir(entry, heading), static_cast<std::int32_t>(side));
        auto floor = SceneObject::Create("LeadIn");
        floor->SetPositionAndRotation(entry - 0.5f * heading + Vec3(0, -0.05f, 0),
                                      Quat::FromToRotation({1, 0, 0}, heading));
        floor->AddComponent<BoxCollider>()->SetSize({1, 0.1f, 0.2f});
        along = Vec3(piece.OutPDR->Direction.x, 0, piece.OutPDR->Direction.z).normalized();
        out.Define(units::NewPose(piece.OutPDR->Position, along), UnsetFloat, -0.1f, 0.15f, 0.5f, false, true,
                   0.08f, 0.04f, true, false, nullptr, PlainPathOPH::Straight, false, false, "Beige", false,
                   "default");
        ball = TestBall(entry - back * heading + Vec3(0, BallRadius + 0.001f, 0));
        ball->GetComponent<Rigidbody>()->SetVelocity(0.6f * heading);
    }
    // The ball has reached the end of the path beyond the exit.
    bool Out() const { return Vec3::Distance(ball->position(), out.OutPDR->Position) < 0.15f; }

    CourseRun run;
    const Vec3 entry{0, 1, 0};
    JumpAndTrapScr piece;
    PlainPathOPH out;
    Vec3 along; // the level heading of the track beyond
    Ref<SceneObject> ball;
};

struct TrapRun {
    bool waitedInChamber = false; // before the press
    bool leftByTheExit = false;   // reached the end of the track beyond the exit
    float doorAfter = 0.0f;       // the hinge angle once the ball has gone, degrees
};

// Through the start inlet the ball comes to rest in the chamber; the press comes 3 s later. The
// run ends when the ball reaches the path's end, or 3 s after the press.
TrapRun PlayTrap(Vec3 heading) {
    TrapCourse course(heading, InletSide::Start, 0.3f);
    CourseRun& run = course.run;
    TrapRun result;
    run.GameSeconds(3.0f);
    result.waitedInChamber =
        Vec3::Dot(course.piece.OutPDR->Position - course.ball->position(), course.along) > 0.1f &&
        course.ball->position().y < course.entry.y + BallRadius + 0.01f;
    run.PressKey();
    run.Frames(6);
    run.ReleaseKey();
    for (int frame = 0; frame < 240 && !result.leftByTheExit; ++frame) {
        run.Frames(1);
        result.leftByTheExit = course.Out();
    }
    run.GameSeconds(1.0f);
    result.doorAfter = course.piece.TrapDoorGo->GetComponent<HingeJoint>()->angle();
    EXPECT_EQ(run.world.errorCount(), 0);
    return result;
}

// Through a side inlet the ball rolls in from 0.1 before the entry, across the heading, and the
// press comes the given number of frames later. True when the ball reaches the path's end.
bool SideInletLeavesByTheExit(Vec3 heading, InletSide side, int pressFrame) {
    TrapCourse course(heading, side, 0.1f);
    bool left = false;
    for (int frame = 0; frame < pressFrame + 240 && !left; ++frame) {
        if (frame == pressFrame) {
            course.run.PressKey();
        }
        if (frame == pressFrame + 6) {
            course.run.ReleaseKey();
        }
        course.run.Frames(1);
        left = course.Out();
    }
    EXPECT_EQ(course.run.world.errorCount(), 0);
    return left;
}

// The chamber is 0.2 wide between plates 0.11 from its middle, and the track beyond the exit 0.15:
// the kicked ball keeps the offset across at which it was kicked and enters that track only from
// within 0.025 of the middle. A ball that came in from the side is thrown out when the press
// catches it crossing the middle (frames 26 to 40 here, measured at every heading below); at
// rest against the far plate, 0.06 off the middle, it is lifted but meets the end of the track's
// wall and falls back.
TEST(JumpAndTrapRun, SideInletsNeedThePressWhileTheBallCrossesTheChamber) {
    for (const Vec3 heading : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()}) {
        for (const InletSide side : {InletSide::Right, InletSide::Left}) {
            EXPECT_TRUE(SideInletLeavesByTheExit(heading, side, 32))
                << Str(heading) << " side " << static_cast<int>(side);
        }
    }
    EXPECT_FALSE(SideInletLeavesByTheExit({1, 0, 0}, InletSide::Right, 240)) << "from rest at the far plate";
}

// The ball that rolled in waits in the chamber; the press kicks it up into the door, which swings
// open against its stop and turns the ball forward onto the exit block and the track beyond; the
// door then falls shut. Without the stop the door stayed open past upright and the ball fell back.
TEST(JumpAndTrapRun, PressLiftsTheBallThroughTheDoorAndOutByTheExit) {
    for (const Vec3 heading : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()}) {
        const TrapRun run = PlayTrap(heading);
        EXPECT_TRUE(run.waitedInChamber) << Str(heading);
        EXPECT_TRUE(run.leftByTheExit) << Str(heading);
        EXPECT_LT(run.doorAfter, 1.0f) << "the door is shut again, " << Str(heading);
    }
}

} // namespace
} // namespace tw::test
