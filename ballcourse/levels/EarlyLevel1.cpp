#include "ballcourse/levels/EarlyLevel1.h"

#include "ballcourse/levels/EarlyLevelSteps.h"
#include "ballcourse/shell/MainBallLoc.h"
#include "engine/core/World.h"

namespace tw {

namespace {

constexpr Vec3 Up{0.0f, 1.0f, 0.0f};

// The level data after step 9: where each step's explicit entries stand relative to the exits
// they follow, in the frames of those exits or in world axes.
struct Layout {
    FrameOffset ReturnBumper;      // step 29: BWSReturnRoute1 beside PPGoingBack1's exit, lower
    FrameOffset ReturnPlate;       // step 29: the plate beside BWSReturnRoute1's exit
    FrameOffset ThirdBox;          // step 39: the third box's entry after BWSReturnRoute1's exit
    FrameOffset ThirdBoxEntryBack; // step 39: its entry pose moved back and up
    FrameOffset BOPSEntryBack;     // step 49: BOPS's entry pose moved back (its height is set)
    Vec3 LowerJumpPlan;            // step 59: plan offset from PP3's exit
    Vec3 SecondForkPlan;           // step 69: plan offset from StartPP's entry
    Vec3 LowRoutePlan;             // step 79: a fixed plan position
    Vec3 LowRouteSecondJump;       // step 89: offset from FSCorrectPath2's exit
    FrameOffset CatcherJump;       // step 109: after M2WMCV1's exit
    float SpikePlateForward;       // step 119: the plate along the bumper's exit
    FrameOffset FifthBox;          // step 119: the fifth box's entry after the bumper's exit
    FrameOffset BoxExitBumper;     // step 129: a bumper with stop after M2HB's exit
    float BoxExitPlateBack;        // step 129: the plate moved back along the step-119 frame
    FrameOffset ElevatorPath;      // step 129: M2PPRet1 after that bumper's exit
    FrameOffset FromBoxReturn;     // step 129: M2PPFromBosRet after PPM2BoxOut's exit
    FrameOffset ElevatorSideWay;   // step 139: the side way into M2Elevator
    FrameOffset AfterCatcherPath;  // step 139: M2PPRetFromMW after M2FSFromMW's exit
    FrameOffset FirstEndPath;      // step 149: PPEnd1 after PPM2BoxIn's exit
    FrameOffset SecondEndPath;     // step 149: PPEnd2 after PPEnd1's exit
};

constexpr Layout Level = {
    .ReturnBumper = {.forward = 0.5f, .side = 0.7f, .up = -0.2f},
    .ReturnPlate = {.forward = 0.0f, .side = 0.12f, .up = 0.5f},
    .ThirdBox = {.forward = 0.6f, .side = 0.0f, .up = -0.15f},
    .ThirdBoxEntryBack = {.forward = -0.5f, .side = 0.0f, .up = 0.15f},
    .BOPSEntryBack = {.forward = -0.6f, .side = 0.5f, .up = 0.0f},
    .LowerJumpPlan = {-0.9f, 0.0f, -1.2f},
    .SecondForkPlan = {-1.5f, 0.0f, -0.8f},
    .LowRoutePlan = {-0.4f, 0.0f, -2.6f},
    .LowRouteSecondJump = {0.8f, -0.3f, 0.4f},
    .CatcherJump = {.forward = 0.7f, .side = 0.0f, .up = -0.2f},
    .SpikePlateForward = 0.1f,
    .FifthBox = {.forward = 0.6f, .side = 0.0f, .up = -0.15f},
    .BoxExitBumper = {.forward = 0.5f, .side = 0.6f, .up = -0.2f},
    .BoxExitPlateBack = 0.12f,
    .ElevatorPath = {.forward = 0.4f, .side = 1.0f, .up = -0.45f},
    .FromBoxReturn = {.forward = 0.6f, .side = 0.5f, .up = -0.2f},
    .ElevatorSideWay = {.forward = 0.2f, .side = 0.6f, .up = 0.3f},
    .AfterCatcherPath = {.forward = 0.6f, .side = 0.6f, .up = -0.2f},
    .FirstEndPath = {.forward = 0.6f, .side = 0.6f, .up = -0.2f},
    .SecondEndPath = {.forward = 0.7f, .side = 0.7f, .up = -0.25f},
};

// A new entry pose: position, direction, no roll.
PosDirRotRef Entry(Vec3 position, Vec3 direction) {
    return MakePosDirRot(position, direction);
}

} // namespace

BakedSchedule TestScrForObjCreation::MakeSchedule() {
    BakedSchedule schedule{.Rule = CounterRule::B, .Offset = 0, .TextBeforeWork = true, .Entries = {}};
    schedule.Entries.push_back({.At = 0, .Text = LoadingDots::One, .Work = [this] {
                                    BuildStep(0);
                                }});
    for (std::int32_t i = 1; i * StepSpacing - 1 <= LastStep; ++i) {
        const std::int32_t c = i * StepSpacing - 1;
        schedule.Entries.push_back({.At = c, .Text = DotsCycling(i), .Work = [this, c] {
                                        BuildStep(c);
                                    }});
    }
    for (const std::int32_t c : DoneSteps) {
        schedule.Entries.push_back({.At = c, .Work = [this] { EndBumper(); }, .End = ScheduleEnd::DoneText});
    }
    schedule.Entries.push_back({.At = HideAt, .End = ScheduleEnd::HideText});
    return schedule;
}

void TestScrForObjCreation::StartClock(Time& time) const {
    time.timeScale = ReleasedTimeScale;
    time.fixedDeltaTime = ReleasedPhysicsStep;
}

void TestScrForObjCreation::BuildStep(std::int32_t c) {
    switch (c) {
    case 0:
        return Step0();
    case 9:
        return Step9();
    case 19:
        return Step19();
    case 29:
        return Step29();
    case 39:
        return Step39();
    case 49:
        return Step49();
    case 59:
        return Step59();
    case 69:
        return Step69();
    case 79:
        return Step79();
    case 89:
        return Step89();
    case 99:
        return Step99();
    case 109:
        return Step109();
    case 119:
        return Step119();
    case 129:
        return Step129();
    case 139:
        return Step139();
    case 149:
        return Step149();
    case 159:
        return Step159();
    default:
        return;
    }
}

template <class Unit> std::shared_ptr<Unit> TestScrForObjCreation::Keep(std::shared_ptr<Unit> unit) {
    KeptUnits.push_back(unit);
    return unit;
}

BumperJumpSet TestScrForObjCreation::JumpDefaults() const {
    return {.Slope = SlopeV2,
            .DLevel = 10,
            .FromObstType = ObsType::HorizontalBoxWalled,
            .HasSpikesAtStopper = true,
            .SideWallHtV = BakedStepValues::WallHeight,
            .IsSlopedBottom = true,
            .VerticalSWall = false,
            .VerticalEWall = false,
            .BottomLevel = -2.0f};
}

std::shared_ptr<BumperOPS> TestScrForObjCreation::Jump(const PosDirRotRef& entry, BumperJumpSet set) {
    return Keep(BumperJump(entry, set));
}

std::shared_ptr<PlainPathOPH> TestScrForObjCreation::Path(const PlainPathPlan& plan) {
    return Keep(PlainPathLink(plan));
}

std::shared_ptr<FallSpike> TestScrForObjCreation::Spikes(const std::shared_ptr<ObstaclePlaceHolder>& after,
                                                         bool ShorterSpikes, std::int64_t DLevel) {
    return Keep(FallingSpikes(DLevel, after, ShorterSpikes, BakedStepValues::WallHeight));
}

void TestScrForObjCreation::Track(const PosDirRotRef& from, const PosDirRotRef& to, const char* MaterialStr) {
    Tracks.push_back(SolidWalledTrack(from, to, MaterialStr));
}

// The start run: a steep start path into a stationary bumper, a path below it that turns into a
// bumper with stop, a bumper jump and falling spikes.
void TestScrForObjCreation::Step0() {
    SlopeV = -0.8f;
    StartPP = Path([&] {
        PlainPathPlan plan = EarlyPath(Entry({1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f}));
        plan.BottomLevel = -1.0f;
        plan.SlopeV = SlopeV;
        return plan;
    }());
    MainBallLoc::Loc = FirstBallLoc;
    Keep(StationaryBumper(nullptr, StartPP, -10.0f));
    auto below = Path([&] {
        PlainPathPlan plan =
            EarlyPath(Entry(StartPP->OutPDR->Position - Vec3(0.0f, 0.19f, 0.0f), {1.0f, 0.0f, 0.0f}));
        plan.BottomLevel = -1.0f;
        plan.LengthV = 1.0f;
        return plan;
    }());
    PP3 = Path([&] {
        PlainPathPlan plan = EarlyPath(below->OutPDR);
        plan.BottomLevel = -1.0f;
        plan.OrientationV = PlainPathOPH::TurnPlus90;
        plan.MaterialStr = "PathFloorMat2";
        return plan;
    }());
    auto stop = Keep(BumperWithStop(
        Entry(PP3->OutPDR->Position + Vec3(-0.3f, -0.1f, -0.1f), {-1.0f, 0.0f, 0.0f}), "PathFloorMat2"));
    Track(PP3->OutPDR, stop->InPDR, "PathFloorMat2");
    BumperJumpSet set = JumpDefaults();
    set.Slope = -0.3f;
    auto jump = Jump(Entry(stop->OutPDR->Position + Vec3(-0.5f, -0.2f, -0.25f), {1.0f, 0.0f, -1.0f}), set);
    Track(stop->OutPDR, jump->InPDR, "Beige");
    FS = Spikes(jump, false);
}

// The first sliding box: a high-walled bumper jump into a stationary bumper whose box carries the
// ball to a bumper on its lower exit or a wall catcher on its upper one.
void TestScrForObjCreation::Step9() {
    SlopeV2 = -0.2f;
    BumperJumpSet set = JumpDefaults();
    set.DLevel = 1;
    set.SideWallHtV = 1.0f;
    set.VerticalEWall = true;
    BOPS = Jump(Entry(FS->OutPDR->Position + Vec3(0.3f, -0.1f, 0.0f), {1.0f, 0.0f, 1.0f}), set);
    Track(FS->OutPDR, BOPS->InPDR, "Beige");
    auto bumper = Keep(StationaryBumper(nullptr, BOPS, 0.0f));
    BV3 = std::make_shared<BumperV2OPS>();
    BV3->PrefferedEntrySide = 2;
    WMCV2 = std::make_shared<WallMoveCatchV2OPS>();
    WMCV2->PrefferedEntrySide = 1;
    Keep(SlidingBoxWithExits(
        {.OrientationFromFromObst = HorizontalBoxNoWall::TurnedPlus90,
         .TotalLengthV = 0.90000004f,
         .FromOPHRefV = bumper,
         .InPDRV = nullptr,
         .MovementLimitFromStartV = 0.095f,
         .Children = {{.OPH = BV3, .TypeV = HorizontalBoxNoWall::LowerSide, .DiscLoc = 2},
                      {.OPH = WMCV2, .TypeV = HorizontalBoxNoWall::UpperSide, .DiscLoc = 3}}}));
    BV3->Define(nullptr, 0.0f, BakedStepValues::StationaryBumperMaterial, nullptr);
    DefineMovingWallCatcher(*WMCV2, nullptr);
}

// The second sliding box from BV3, and the first fork after the wall catcher.
void TestScrForObjCreation::Step19() {
    PPGoingBack1 = std::make_shared<PlainPathOPH>();
    Keep(SlidingBoxWithExits(
        {.OrientationFromFromObst = HorizontalBoxNoWall::Straight,
         .TotalLengthV = 0.90000004f,
         .FromOPHRefV = BV3,
         .InPDRV = nullptr,
         .MovementLimitFromStartV = 0.095f,
         .Children = {{.OPH = PPGoingBack1, .TypeV = HorizontalBoxNoWall::End, .DiscLoc = 1}}}));
    auto jump = Jump(WMCV2->OutPDR, JumpDefaults());
    auto raised = Path([&] {
        PlainPathPlan plan =
            EarlyPath(Entry(jump->OutPDR->Position + Vec3(0.0f, 0.2f, 0.0f), jump->OutPDR->Direction));
        plan.SlopeV = jump->SlopeBOPS;
        plan.SlopedBottom = true;
        return plan;
    }());
    const float forkBottom = raised->OutPDR->Position.y - 0.5f;
    PPChoiceUpper2 = Path([&] {
        PlainPathPlan plan = EarlyPath(raised->OutPDR);
        plan.BottomLevel = forkBottom;
        plan.SlopeV = SlopeV2;
        return plan;
    }());
    PPChoiceLower1 = Path([&] {
        PlainPathPlan plan = EarlyPath(jump->OutPDR);
        plan.BottomLevel = forkBottom;
        plan.SlopeV = SlopeV2;
        plan.OrientationV = PlainPathOPH::TurnMinus90;
        plan.MaterialStr = "PathFloorMat2";
        return plan;
    }());
}

// The first return route: the second box's end path into a bumper with stop, turned a quarter.
void TestScrForObjCreation::Step29() {
    DefinePlainPath(*PPGoingBack1, EarlyPath(nullptr));
    AxV = FrameOf(*PPGoingBack1->OutPDR);
    const Vec3 turned = MF.RotateV3AroundPointV3(PPGoingBack1->OutPDR->Direction, Vec3(), Up, -90.0f);
    BWSReturnRoute1 =
        Keep(BumperWithStop(Entry(AlongFrame(AxV, Level.ReturnBumper), turned), "PathFloorMat3"));
    AxisCls atExit = AxV;
    atExit.Position = BWSReturnRoute1->OutPDR->Position;
    GlassPlate(MF, AxV.XX, AlongFrame(atExit, Level.ReturnPlate));
    Track(PPGoingBack1->OutPDR, BWSReturnRoute1->InPDR, "PathFloorMat3");
}

// The third sliding box, entered from the side of the first return route, and the path from
// the first fork's upper exit to its entry, which ends in a stationary bumper.
void TestScrForObjCreation::Step39() {
    PPOutOfReturnHB = std::make_shared<PlainPathOPH>();
    const AxisCls F = FrameOf(*BWSReturnRoute1->OutPDR);
    auto box = Keep(SlidingBoxWithExits(
        {.OrientationFromFromObst = HorizontalBoxNoWall::Straight,
         .TotalLengthV = 0.90000004f,
         .FromOPHRefV = nullptr,
         .InPDRV = Entry(AlongFrame(F, Level.ThirdBox), -F.ZZ),
         .MovementLimitFromStartV = -0.15f,
         .Children = {{.OPH = PPOutOfReturnHB, .TypeV = HorizontalBoxNoWall::End, .DiscLoc = 1}}}));
    DefinePlainPath(*PPOutOfReturnHB, EarlyPath(nullptr));
    // The box's entry pose object itself is moved; the box already built stays where it is.
    AxV = FrameOf(*box->InPDR);
    box->InPDR->Position = AlongFrame(AxV, Level.ThirdBoxEntryBack);
    PPEndOfReturnPath2 = Path(EarlyPath(box->InPDR));
    Keep(StationaryBumper(nullptr, PPEndOfReturnPath2, 0.0f));
    Track(PPChoiceUpper2->OutPDR, PPEndOfReturnPath2->InPDR, "PathFloorMat3");
}

// The first elevator: BOPS's entry pose object, moved below the third box's end, starts the way to
// the up-down jump.
void TestScrForObjCreation::Step49() {
    const AxisCls G = FrameOf(*BOPS->OutPDR);
    PosDirRot& entry = *BOPS->InPDR;
    AxisCls atEntry = G;
    atEntry.Position = entry.Position;
    entry.Position = AlongFrame(atEntry, Level.BOPSEntryBack);
    entry.Position.y = PPEndOfReturnPath2->OutPDR->Position.y - 0.2f;
    entry.Direction = G.ZZ;
    auto path = Path([&] {
        PlainPathPlan plan = EarlyPath(BOPS->InPDR);
        plan.MaterialStr = "PathFloorMat3";
        return plan;
    }());
    Track(PPOutOfReturnHB->OutPDR, path->InPDR, "PathFloorMat3");
    PPToElevatorReturn2 = Path([&] {
        PlainPathPlan plan = EarlyPath(path->OutPDR);
        plan.LengthV = 0.17f;
        plan.VertEWall = true;
        plan.OrientationV = PlainPathOPH::TurnPlus90;
        return plan;
    }());
    Keep(UpDownJump(PPToElevatorReturn2->OutPDR, PPToElevatorReturn2, 1.5f));
}

// The lower way out of the first fork: a bumper jump heading back west, and falling spikes.
void TestScrForObjCreation::Step59() {
    const Vec3 plan = PP3->OutPDR->Position + Level.LowerJumpPlan;
    BumperJumpSet set = JumpDefaults();
    set.Slope = -0.3f;
    set.IsSlopedBottom = false;
    auto jump =
        Jump(Entry({plan.x, PPChoiceLower1->OutPDR->Position.y - 0.1f, plan.z}, {-1.0f, 0.0f, 0.0f}), set);
    Track(PPChoiceLower1->OutPDR, jump->InPDR, "Beige");
    FSCorrectPath = Spikes(jump, false);
}

// The second fork: a bumper jump whose landing splits into an upper and a lower path.
void TestScrForObjCreation::Step69() {
    const Vec3 plan = StartPP->InPDR->Position + Level.SecondForkPlan;
    auto jump = Jump(Entry({plan.x, FSCorrectPath->OutPDR->Position.y - 0.1f, plan.z}, {0.5f, 0.0f, -1.0f}),
                     JumpDefaults());
    PPChoiceUpperCP = Path([&] {
        PlainPathPlan p =
            EarlyPath(Entry(jump->OutPDR->Position + Vec3(0.0f, 0.2f, 0.0f), jump->OutPDR->Direction));
        p.SlopeV = jump->SlopeBOPS;
        p.SlopedBottom = true;
        return p;
    }());
    PPChoiceLower1CP = Path([&] {
        PlainPathPlan p = EarlyPath(jump->OutPDR);
        p.SlopeV = SlopeV2;
        p.MaterialStr = "PathFloorMat2";
        return p;
    }());
    Track(FSCorrectPath->OutPDR, jump->InPDR, "Beige");
}

// The upper way of the second fork joins the first elevator; the lower one drops to a deep jump.
void TestScrForObjCreation::Step79() {
    Track(PPChoiceUpperCP->OutPDR, PPToElevatorReturn2->InPDR, "Beige");
    BumperJumpSet set = JumpDefaults();
    set.BottomLevel = -5.0f;
    auto jump =
        Jump(Entry({Level.LowRoutePlan.x, PPChoiceLower1CP->OutPDR->Position.y - 0.2f, Level.LowRoutePlan.z},
                   {1.0f, 0.0f, 0.3f}),
             set);
    FSCorrectPath2 = Spikes(jump, true);
    Track(PPChoiceLower1CP->OutPDR, jump->InPDR, "PathFloorMat2");
}

void TestScrForObjCreation::Step89() {
    BumperJumpSet set = JumpDefaults();
    set.BottomLevel = -5.0f;
    auto jump =
        Jump(Entry(FSCorrectPath2->OutPDR->Position + Level.LowRouteSecondJump, {1.0f, 0.0f, 0.5f}), set);
    FSCorrectPath3 = Spikes(jump, false);
    Track(FSCorrectPath2->OutPDR, jump->InPDR, "PathFloorMat2");
}

// The fourth sliding box, nine box lengths, with a wall catcher, a bumper and an end path.
void TestScrForObjCreation::Step99() {
    auto bumper = Keep(StationaryBumper(nullptr, FSCorrectPath3, 0.0f));
    M2WMCV1 = std::make_shared<WallMoveCatchV2OPS>();
    M2WMCV1->PrefferedEntrySide = 1;
    M2BV2A = std::make_shared<BumperV2OPS>();
    M2BV2A->PrefferedEntrySide = 2;
    M2PP1 = std::make_shared<PlainPathOPH>();
    M2HB = SlidingBoxWithExits(
        {.OrientationFromFromObst = HorizontalBoxNoWall::TurnedPlus90,
         .TotalLengthV = 1.35f,
         .FromOPHRefV = bumper,
         .InPDRV = nullptr,
         .MovementLimitFromStartV = 0.095f,
         .Children = {{.OPH = M2WMCV1, .TypeV = HorizontalBoxNoWall::UpperSide, .DiscLoc = 5},
                      {.OPH = M2BV2A, .TypeV = HorizontalBoxNoWall::LowerSide, .DiscLoc = 1},
                      {.OPH = M2PP1, .TypeV = HorizontalBoxNoWall::End, .DiscLoc = 1}}});
    DefineMovingWallCatcher(*M2WMCV1, nullptr);
    M2BV2A->Define(nullptr, -10.0f, BakedStepValues::StationaryBumperMaterial, nullptr);
    PlainPathPlan plan = EarlyPath(nullptr);
    plan.BottomLevel = M2HB->BottomLV - 0.2f;
    DefinePlainPath(*M2PP1, plan);
}

void TestScrForObjCreation::Step109() {
    const AxisCls frame = FrameOf(*M2WMCV1->OutPDR);
    BumperJumpSet set = JumpDefaults();
    set.BottomLevel = -5.0f;
    auto jump = Jump(Entry(AlongFrame(frame, Level.CatcherJump), frame.XX), set);
    M2FSFromMW = Spikes(jump, true, 10);
    Track(M2WMCV1->OutPDR, jump->InPDR, "PathFloorMat2");
    auto stop = Keep(BumperWithStop(M2PP1->OutPDR, "PathFloorMat2"));
    M2SSFromEndBox = Keep(SpikeRun(stop));
}

// The way on from the fourth box's bumper: spikes, a bumper with stop and its plate, and the
// fifth sliding box entered from the side, with paths at both of its ends.
void TestScrForObjCreation::Step119() {
    auto run = Keep(SpikeRun(M2BV2A));
    auto stop = Keep(BumperWithStop(run->OutPDR, "PathFloorMat2"));
    AxV = FrameOf(*run->OutPDR);
    AxisCls atStop = AxV;
    atStop.Position = stop->OutPDR->Position;
    GlassPlate(MF, AxV.ZZ,
               AlongFrame(atStop, {.forward = Level.SpikePlateForward, .side = 0.0f, .up = 0.5f}));
    PPM2BoxOut = std::make_shared<PlainPathOPH>();
    PPM2BoxIn = std::make_shared<PlainPathOPH>();
    const AxisCls L = FrameOf(*stop->OutPDR);
    auto box = Keep(SlidingBoxWithExits(
        {.OrientationFromFromObst = HorizontalBoxNoWall::Straight,
         .TotalLengthV = 0.90000004f,
         .FromOPHRefV = nullptr,
         .InPDRV = Entry(AlongFrame(L, Level.FifthBox), -L.ZZ),
         .MovementLimitFromStartV = -0.15f,
         .Children = {{.OPH = PPM2BoxOut, .TypeV = HorizontalBoxNoWall::End, .DiscLoc = 1}}}));
    PlainPathPlan out = EarlyPath(nullptr);
    out.BottomLevel = box->BottomLV - 0.2f;
    DefinePlainPath(*PPM2BoxOut, out);
    PlainPathPlan in = EarlyPath(Entry(box->InPDR->Position, -box->InPDR->Direction));
    in.BottomLevel = box->BottomLV - 0.2f;
    DefinePlainPath(*PPM2BoxIn, in);
}

// The second elevator, fed from the fourth box's end path and from the fifth box.
void TestScrForObjCreation::Step129() {
    const AxisCls A = FrameOf(*M2HB->OutPDR);
    auto stop = Keep(BumperWithStop(Entry(AlongFrame(A, Level.BoxExitBumper), A.ZZ), "PathFloorMat2"));
    GlassPlate(MF, A.XX, stop->OutPDR->Position - AxV.XX * Level.BoxExitPlateBack + Vec3(0.0f, 0.5f, 0.0f));
    AxisCls atStop = A;
    atStop.Position = stop->OutPDR->Position;
    M2PPRet1 = Path([&] {
        PlainPathPlan plan = EarlyPath(Entry(AlongFrame(atStop, Level.ElevatorPath), A.ZZ));
        plan.VertEWall = true;
        return plan;
    }());
    M2Elevator = UpDownJump(M2PPRet1->OutPDR, M2PPRet1, 1.7f);
    Track(M2SSFromEndBox->OutPDR, M2PPRet1->InPDR, "PathFloorMat2");
    const AxisCls O = FrameOf(*PPM2BoxOut->OutPDR);
    M2PPFromBosRet = Path([&] {
        PlainPathPlan plan = EarlyPath(Entry(AlongFrame(O, Level.FromBoxReturn), O.ZZ - O.XX));
        plan.VertEWall = true;
        return plan;
    }());
}

void TestScrForObjCreation::Step139() {
    Track(PPM2BoxOut->OutPDR, M2PPFromBosRet->InPDR, "PathFloorMat2");
    const AxisCls E = FrameOf(*M2PPRet1->OutPDR);
    auto sideWay = Path([&] {
        PlainPathPlan plan = EarlyPath(Entry(AlongFrame(E, Level.ElevatorSideWay), -E.ZZ));
        plan.VertEWall = true;
        return plan;
    }());
    Track(M2PPFromBosRet->OutPDR, sideWay->InPDR, "PathFloorMat2");
    const AxisCls D = FrameOf(*M2FSFromMW->OutPDR);
    M2PPRetFromMW = Path([&] {
        PlainPathPlan plan = EarlyPath(Entry(AlongFrame(D, Level.AfterCatcherPath), D.ZZ));
        plan.SlopeV = -0.2f;
        return plan;
    }());
    Track(M2FSFromMW->OutPDR, M2PPRetFromMW->InPDR, "PathFloorMat2");
}

void TestScrForObjCreation::Step149() {
    Track(M2PPRetFromMW->OutPDR, Entry(M2Elevator->OutPDR->Position, -M2Elevator->OutPDR->Direction),
          "PathFloorMat2");
    const AxisCls boxIn = FrameOf(*PPM2BoxIn->OutPDR);
    PPEnd1 = Path([&] {
        PlainPathPlan plan = EarlyPath(Entry(AlongFrame(boxIn, Level.FirstEndPath), boxIn.ZZ));
        plan.SlopeV = -0.2f;
        plan.SlopedBottom = true;
        return plan;
    }());
    Track(PPM2BoxIn->OutPDR, PPEnd1->InPDR, "PathFloorMat2");
    const AxisCls end1 = FrameOf(*PPEnd1->OutPDR);
    PPEnd2 = Path([&] {
        PlainPathPlan plan = EarlyPath(Entry(AlongFrame(end1, Level.SecondEndPath), -end1.ZZ));
        plan.SlopeV = -0.2f;
        plan.SlopedBottom = true;
        return plan;
    }());
}

void TestScrForObjCreation::Step159() {
    OPEnd2 = SolidWalledTrack(PPEnd1->OutPDR, PPEnd2->InPDR, "PathFloorMat2");
    Tracks.push_back(OPEnd2);
}

// Run three times: three stationary bumpers stand at the same pose after PPEnd2.
void TestScrForObjCreation::EndBumper() {
    EndBumpers.push_back(StationaryBumper(nullptr, PPEnd2, 0.0f));
}

} // namespace tw
