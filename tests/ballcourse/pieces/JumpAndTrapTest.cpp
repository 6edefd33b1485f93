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

struct TrapRun {
    bool waitedInChamber = false; // before the press
    bool leftByTheExit = false;   // reached the end of the track beyond the exit
    float doorAfter = 0.0f;       // the hinge angle once the ball has gone, degrees
};

// The ball rolls in at 0.6 units/s through the start inlet and comes to rest in the chamber; the
// press comes 3 s later, and a short path leads on from the exit. The run ends when the ball
// reaches that path's end, or 3 s after the press.
TrapRun PlayTrap(Vec3 heading) {
    CourseRun run;
    RegisterBallCoursePrefabs(run.world.resources());
    JumpAndTrapScr piece;
    const Vec3 entry(0, 1, 0);
    piece.SetPlatformJTV2(PosDir(entry, heading), static_cast<std::int32_t>(InletSide::Start));
    auto floor = SceneObject::Create("LeadIn");
    floor->SetPositionAndRotation(entry - 0.5f * heading + Vec3(0, -0.05f, 0),
                                  Quat::FromToRotation({1, 0, 0}, heading));
    floor->AddComponent<BoxCollider>()->SetSize({1, 0.1f, 0.2f});
    const Vec3 d = Vec3(piece.OutPDR->Direction.x, 0, piece.OutPDR->Direction.z).normalized();
    PlainPathOPH out;
    out.Define(units::NewPose(piece.OutPDR->Position, d), UnsetFloat, -0.1f, 0.15f, 0.5f, false, true, 0.08f,
               0.04f, true, false, nullptr, PlainPathOPH::Straight, false, false, "Beige", false, "default");

    auto ball = TestBall(entry - 0.3f * heading + Vec3(0, BallRadius + 0.001f, 0));
    ball->GetComponent<Rigidbody>()->SetVelocity(0.6f * heading);
    TrapRun result;
    run.GameSeconds(3.0f);
    result.waitedInChamber = Vec3::Dot(piece.OutPDR->Position - ball->position(), d) > 0.1f &&
                             ball->position().y < entry.y + BallRadius + 0.01f;
    run.PressKey();
    run.Frames(6);
    run.ReleaseKey();
    const Vec3 end = out.OutPDR->Position;
    for (int frame = 0; frame < 240 && !result.leftByTheExit; ++frame) {
        run.Frames(1);
        result.leftByTheExit = Vec3::Distance(ball->position(), end) < 0.15f;
    }
    run.GameSeconds(1.0f);
    result.doorAfter = piece.TrapDoorGo->GetComponent<HingeJoint>()->angle();
    EXPECT_EQ(run.world.errorCount(), 0);
    return result;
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
