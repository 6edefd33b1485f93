#include "ballcourse/levels/EarlyLevel2.h"

#include "ballcourse/levels/EarlyLevelSteps.h"
#include "engine/core/World.h"

namespace tw {

namespace {

// The level data: where the course's explicit entries stand, from item 13 on.
struct Layout {
    FrameOffset UpperFork; // item 13: C1 after F2's exit (C1 heads back)
    Vec3 FirstJoin;        // item 15: J1 from C1's upper exit, world axes
    Vec3 SecondFork;       // item 19: C2 from M's exit
    Vec3 SecondJoin;       // item 21: J2 from C2's upper exit
    Vec3 SideRamp;         // item 24: R2 from C2's lower exit
    float LastJumpSide;    // item 33: K3 from P2's exit along its frame's side axis
    Vec3 LastJumpWorld;    //          and in world axes
};

constexpr Layout Level = {
    .UpperFork = {.forward = 0.7f, .side = 1.0f, .up = -0.25f},
    .FirstJoin = {0.9f, -0.35f, 0.9f},
    .SecondFork = {-0.5f, -0.25f, 0.9f},
    .SecondJoin = {0.9f, -0.35f, 1.1f},
    .SideRamp = {0.8f, -0.25f, -0.8f},
    .LastJumpSide = 1.2f,
    .LastJumpWorld = {0.0f, -0.6f, 0.0f},
};

// The second set of bumper-jump arguments, with a drop d below the entry.
BumperJumpSet SetTwo(float d) {
    return {.Slope = -0.2f,
            .BottomBelowEntry = d,
            .DLevel = 1,
            .FromObstType = ObsType::BumperV2,
            .HasSpikesAtStopper = false,
            .SideWallHtV = BakedStepValues::WallHeight,
            .IsSlopedBottom = true,
            .VerticalSWall = false,
            .VerticalEWall = true};
}

// The first set.
BumperJumpSet SetOne() {
    return {.Slope = -0.3f,
            .DLevel = 10,
            .FromObstType = ObsType::HorizontalBoxWalled,
            .HasSpikesAtStopper = true,
            .SideWallHtV = BakedStepValues::WallHeight,
            .IsSlopedBottom = true,
            .VerticalSWall = false,
            .VerticalEWall = false,
            .BottomLevel = -2.0f};
}

std::shared_ptr<SideBumpRamp> Ramp(const PosDirRotRef& entry, RampOut out, const PosDirRotRef& outPDR,
                                   float turningRadius) {
    return SideBumperRamp({.InPDRV = entry,
                           .EntryRotModeV = static_cast<std::int32_t>(SideBumperEntry::KickLeft),
                           .OutTypeV = static_cast<std::int32_t>(out),
                           .outPDRForRamp = outPDR,
                           .turningRadiusForRamp = turningRadius,
                           .MWMatVar = "MovingWallMat"});
}

std::shared_ptr<FallSpike> Spikes(const std::shared_ptr<ObstaclePlaceHolder>& after, float WallHt) {
    return FallingSpikes(1, after, false, WallHt);
}

} // namespace

BakedSchedule TestScrForObjCreation2::MakeSchedule() {
    return {.Rule = CounterRule::B,
            .Offset = 0,
            .TextBeforeWork = false,
            .Entries = {{.At = CourseAt,
                         .Work =
                             [this] {
                                 BuildCourse();
                             }},
                        {.At = DoneAt, .End = ScheduleEnd::Done},
                        {.At = HideAt, .End = ScheduleEnd::Hide}}};
}

void TestScrForObjCreation2::StartClock(Time& time) const {
    // The physics step stays as the scene set it until "DONE".
    time.timeScale = ReleasedTimeScale;
}

template <class Unit> std::shared_ptr<Unit> TestScrForObjCreation2::Keep(std::shared_ptr<Unit> unit) {
    KeptUnits.push_back(unit);
    return unit;
}

void TestScrForObjCreation2::Track(const PosDirRotRef& from, const PosDirRotRef& to, float WallHtVar,
                                   float allowance) {
    Tracks.push_back(EarlyTrack(from, to, WallHtVar, allowance));
}

void TestScrForObjCreation2::LevelPipe(const PosDirRotRef& from, const PosDirRotRef& to,
                                       float TurningRadiusV) {
    Pipes.push_back(Pipe(from, to, TurningRadiusV));
}

// The start run: a path, a side bumper kicking the ball up a covered ramp, a bumper with stop.
void TestScrForObjCreation2::StartWork() {
    PlainPathPlan start = EarlyPath(MakePosDirRot({1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 1.0f}));
    start.VertEWall = true;
    StartPP = PlainPathLink(start);
    StartSBR = Ramp(StartPP->OutPDR, RampOut::CoveredTrack,
                    MakePosDirRot({1.0f, 1.0f, 3.0f}, Vec3(-1.0f, -1.2f, -0.6f).normalized()), 0.4f);
    BV1 = BumperWithStop(StartSBR->OutPDR, "PathFloorMat2");
}

void TestScrForObjCreation2::BuildCourse() {
    // Items 1 to 5: spikes, the box bumper and the sliding box with three reserved exits.
    auto run = Keep(SpikeRun(BV1));
    auto boxBumper = Keep(StationaryBumper(nullptr, run, 0.0f));
    auto W = Keep(std::make_shared<WallMoveCatchV2OPS>());
    W->PrefferedEntrySide = 1;
    auto S2 = Keep(std::make_shared<BumperV2OPS>());
    S2->PrefferedEntrySide = 2;
    auto P = Keep(std::make_shared<PlainPathOPH>());
    Keep(SlidingBoxWithExits({.OrientationFromFromObst = HorizontalBoxNoWall::TurnedMinus90,
                              .TotalLengthV = 1.35f,
                              .FromOPHRefV = boxBumper,
                              .InPDRV = nullptr,
                              .MovementLimitFromStartV = 0.095f,
                              .Children = {{.OPH = W, .TypeV = HorizontalBoxNoWall::UpperSide, .DiscLoc = 5},
                                           {.OPH = S2, .TypeV = HorizontalBoxNoWall::LowerSide, .DiscLoc = 1},
                                           {.OPH = P, .TypeV = HorizontalBoxNoWall::End, .DiscLoc = 1}}}));
    DefineMovingWallCatcher(*W, nullptr);
    S2->Define(nullptr, -10.0f, BakedStepValues::StationaryBumperMaterial, nullptr);
    DefinePlainPath(*P, EarlyPath(nullptr));

    // Items 6 to 12: from the wall catcher over two bumper jumps and a second side bumper.
    auto K1 = Keep(BumperJump(
        MakePosDirRot(W->OutPDR->Position + Vec3(0.3f, -0.4f, 1.2f), W->OutPDR->Direction), SetOne()));
    Track(W->OutPDR, K1->InPDR, 0.08f, 0.03f);
    auto F1 = Keep(Spikes(K1, 0.08f));
    auto R1 = Keep(Ramp(F1->OutPDR, RampOut::TopBumper, nullptr, 0.1f));
    auto K2 = Keep(
        BumperJump(MakePosDirRot(R1->OutPDR->Position + Vec3(-0.1f, -0.3f, -2.0f), R1->OutPDR->Direction),
                   SetTwo(0.1f)));
    Track(R1->OutPDR, K2->InPDR, 0.2f, 0.6f);
    auto F2 = Keep(Spikes(K2, 2.0f));

    // Items 13 to 16: the first jump fork, heading back, and the first join.
    const AxisCls f2 = FrameOf(*F2->OutPDR);
    auto C1 =
        Keep(JumpFork(MakePosDirRot(AlongFrame(f2, Level.UpperFork), -f2.XX), PlainPathOPH::TurnMinus90));
    Track(F2->OutPDR, C1->InPDR, 0.5f, 0.03f);
    auto J1 =
        Keep(PathJoin(MakePosDirRot(C1->OutPDR->Position + Level.FirstJoin, {1.0f, -0.3f, 1.0f}), false));
    Track(C1->OutPDR, J1->InPDR2, 0.08f, 0.03f);

    // Items 17 to 23: the lower box exit drops through a fall catcher into the second fork.
    PlainPathPlan p2 = EarlyPath(S2->OutPDR);
    p2.BottomLevel = S2->OutPDR->Position.y - 0.5f;
    auto P2 = Keep(PlainPathLink(p2));
    auto M = Keep(FallCatcher(P2->OutPDR, "MovingWallMat"));
    auto C2 = Keep(JumpFork(MakePosDirRot(M->OutPDR->Position + Level.SecondFork, {1.0f, 0.0f, 0.0f}),
                            PlainPathOPH::TurnPlus90));
    Track(M->OutPDR, C2->InPDR, 0.22f, 0.1f);
    auto J2 =
        Keep(PathJoin(MakePosDirRot(C2->OutPDR->Position + Level.SecondJoin, {1.0f, -0.3f, 1.0f}), false));
    Track(C2->OutPDR, J2->InPDR, 0.12f, 0.1f);
    Track(C1->OutPDR2, J2->InPDR2, 0.12f, 0.1f);

    // Items 24 to 27: a wall-catcher ramp into the box side fork, whose start end pipes into J1.
    auto R2 = Keep(Ramp(MakePosDirRot(C2->OutPDR2->Position + Level.SideRamp, {1.0f, 0.0f, 1.0f}),
                        RampOut::WallCatcher, nullptr, 0.1f));
    Track(C2->OutPDR2, R2->InPDR, 0.12f, 0.06f);
    auto X = Keep(BoxSideFork(R2->OutPDR));
    LevelPipe(X->OutPDR2, J1->InPDR, 0.3f);

    // Items 28 to 32: the box's end path through a bumper with stop and spikes into J3, which
    // pipes back to the start; J2 pipes into J3.
    auto B = Keep(BumperWithStop(P->OutPDR, "PathFloorMat2"));
    auto slanted = Keep(std::make_shared<SyncSpikes>());
    slanted->Define(5, B, true, 0.3f, 0.01f);
    auto J3 = Keep(PathJoin(slanted->OutPDR, false));
    LevelPipe(J3->OutPDR, StartPP->InPDR, 0.2f);
    LevelPipe(J2->OutPDR, J3->InPDR2, 0.2f);

    // Items 33 to 36: J1 leads to a last bumper jump and its stationary bumper; the side fork's far
    // end drops by a pipe onto M's exit.
    const AxisCls G = FrameOf(*P2->OutPDR);
    auto K3 =
        Keep(BumperJump(MakePosDirRot(P2->OutPDR->Position + G.ZZ * Level.LastJumpSide + Level.LastJumpWorld,
                                      {-1.0f, 0.0f, -0.2f}),
                        SetTwo(1.0f)));
    Track(J1->OutPDR, K3->InPDR, 0.12f, 0.06f);
    Keep(StationaryBumper(nullptr, K3, 0.0f));
    LevelPipe(X->OutPDR, MakePosDirRot(M->OutPDR->Position + Vec3(0.0f, 0.2f, 0.0f), {0.01f, -1.0f, 0.01f}),
              1.0f);
}

} // namespace tw
