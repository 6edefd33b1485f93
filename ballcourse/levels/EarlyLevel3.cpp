#include "ballcourse/levels/EarlyLevel3.h"

#include "ballcourse/levels/EarlyLevelSteps.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/polysolids/PlaneCutter.h"
#include "geometry/polysolids/PolyFaceSolid.h"

#include <array>

namespace tw {

namespace {

// An explicit pose offset from another: position plus `at` in world axes, heading as written.
struct Offset {
    Vec3 at;
    Vec3 heading;
};

// The level data: the two footprints (clockwise seen from above), the roof poses, the connection
// points and every explicit pose after step 1.
struct Layout {
    Offset PipeEnd;     // step 3: where the pipe from JB1 ends, from JB1's exit
    Offset LowerJump;   // step 3: P1BBump from P1JCh's lower exit
    Offset CatcherPath; // step 5: Out1FrP1B1FMC from P1B1FMC's exit
    std::array<Vec3, 7> BCrFootprint;
    Vec3 BCrRoofAt;
    Vec3 BCrIn;        // step 7: where the ramp arrives
    Vec3 BCrOut;       // step 9
    Vec3 BCrIn2;       // step 9: where the pipe from M2BSC arrives
    Vec3 SecondFork;   // step 9: P1BJCh2 from the out-connection
    Offset UpperPath;  // step 9: Out1FromB1PP from P1BJCh2's upper exit
    Offset UpperPath2; // step 11: Out1FromB1PP2 from Out1FromB1PP's exit
    std::array<Vec3, 14> SecondFootprint;
    Offset ToSecondBuilding; // step 15: ToBuilding2PP1 from P1B2BSS's exit
    Vec3 OffRoofFall;        // step 17: BFPFromBuilding2B from the roof path's exit
    Vec3 MazeJoin;           // step 17: JPMaze1 from BFPFromBuilding2B's exit
    Vec3 RampEnd;            // step 19: R from the spike run's exit
    Offset BoxFork;          // step 19: M2BSC from M2PP's exit
    Offset ToLast;           // step 21: PPTolast, world position
    Offset LastPipeEnd;      // step 23: where the pipe from JCLast's lower exit ends, world
    Vec3 EndJumpAt;          // step 23: BOPSEND, world position (height 10.6)
};

constexpr Layout Level = {
    .PipeEnd = {.at = {0.8f, -0.8f, -0.3f}, .heading = {0.5f, -0.5f, -0.2f}},
    .LowerJump = {.at = {-0.5f, -0.15f, -0.6f}, .heading = {-1.0f, 0.0f, 0.0f}},
    .CatcherPath = {.at = {-0.7f, -0.15f, 0.3f}, .heading = {-1.0f, 0.0f, 0.0f}},
    .BCrFootprint = {{{6.0f, 0.0f, 6.0f},
                      {6.0f, 0.0f, 8.0f},
                      {7.0f, 0.0f, 8.5f},
                      {8.5f, 0.0f, 8.5f},
                      {8.5f, 0.0f, 7.0f},
                      {8.0f, 0.0f, 6.0f},
                      {7.0f, 0.0f, 5.6f}}},
    .BCrRoofAt = {6.0f, 9.3f, 6.0f},
    .BCrIn = {8.5f, 0.0f, 7.7f},
    .BCrOut = {6.0f, 0.0f, 6.3f},
    .BCrIn2 = {7.7f, 0.0f, 8.5f},
    .SecondFork = {-0.7f, -0.15f, 0.3f},
    .UpperPath = {.at = {-0.6f, -0.15f, 0.8f}, .heading = {-1.0f, 0.0f, 0.0f}},
    .UpperPath2 = {.at = {-0.8f, -0.15f, -0.5f}, .heading = {0.0f, 0.0f, -1.0f}},
    // Its north-west side stands 0.05 north of the edge with the exit, so that the two do not
    // share one line, on which the nearer-edge search would take the first of them.
    .SecondFootprint = {{{2.0f, 0.0f, 2.0f},
                         {2.0f, 0.0f, 3.05f},
                         {2.5f, 0.0f, 3.05f},
                         {2.5f, 0.0f, 3.6f},
                         {3.5f, 0.0f, 3.6f},
                         {3.5f, 0.0f, 3.0f},
                         {4.2f, 0.0f, 3.0f},
                         {4.2f, 0.0f, 2.4f},
                         {3.9f, 0.0f, 2.4f},
                         {3.9f, 0.0f, 1.6f},
                         {3.3f, 0.0f, 1.6f},
                         {3.3f, 0.0f, 1.2f},
                         {2.6f, 0.0f, 1.2f},
                         {2.6f, 0.0f, 2.0f}}},
    .ToSecondBuilding = {.at = {-1.2f, -0.2f, -1.2f}, .heading = {0.0f, 0.0f, -1.0f}},
    .OffRoofFall = {-0.6f, -0.2f, 0.5f},
    .MazeJoin = {-0.5f, -0.35f, 1.4f},
    .RampEnd = {-0.9f, 0.8f, -0.6f},
    .BoxFork = {.at = {-1.0f, -0.25f, -0.2f}, .heading = {-0.98f, 0.0f, -0.2f}},
    .ToLast = {.at = {4.0f, 11.2f, 4.0f}, .heading = {1.0f, 0.0f, 0.0f}},
    .LastPipeEnd = {.at = {6.0f, 8.0f, 3.0f}, .heading = {0.5f, 0.0f, -1.0f}},
    .EndJumpAt = {6.9f, 10.6f, 4.15f},
};

PosDirRotRef Explicit(Vec3 from, const Offset& offset) {
    return MakePosDirRot(from + offset.at, offset.heading);
}

// The stated pipe end's direction keeps its fall: (0.5, -0.5, -0.2).
constexpr float StartRampTurningRadius = 0.4f;
constexpr float CoveredRampTurningRadius = 0.8f;
constexpr float SecondRoofAbove = 8.5f;
constexpr float SecondExitAlongEdge = 0.14f;

} // namespace

BakedSchedule TestScrForObjCreation3::MakeSchedule() {
    BakedSchedule schedule{.Rule = CounterRule::B, .Offset = 0, .TextBeforeWork = true, .Entries = {}};
    // Step c = 0, then every odd c to 27: fifteen steps, the text cycling over them in order.
    std::int32_t k = 0;
    for (std::int32_t c = 0; c <= LastStep; c = c == 0 ? 1 : c + 2, ++k) {
        schedule.Entries.push_back({.At = c, .Text = DotsCycling(k), .Work = [this, c] {
                                        BuildStep(c);
                                    }});
    }
    schedule.Entries.push_back({.At = DoneAt, .End = ScheduleEnd::Done});
    schedule.Entries.push_back({.At = HideAt, .End = ScheduleEnd::Hide});
    return schedule;
}

// The start ramp: a side bumper kicks the ball back up a steep ramp to a wall catcher.
void TestScrForObjCreation3::StartWork() {
    const PosDirRotRef start = MakePosDirRot(StartAt, StartHeading);
    StartSBR = SideBumperRamp({.InPDRV = start,
                               .EntryRotModeV = static_cast<std::int32_t>(SideBumperEntry::KickBack),
                               .OutTypeV = static_cast<std::int32_t>(RampOut::WallCatcher),
                               .outPDRForRamp = start,
                               .turningRadiusForRamp = StartRampTurningRadius,
                               .MWMatVar = "Blue"});
}

void TestScrForObjCreation3::BuildStep(std::int32_t c) {
    switch (c) {
    case 0:
        return Step0();
    case 1:
        return Step1();
    case 3:
        return Step3();
    case 5:
        return Step5();
    case 7:
        return Step7();
    case 9:
        return Step9();
    case 11:
        return Step11();
    case 13:
        return Step13();
    case 15:
        return Step15();
    case 17:
        return Step17();
    case 19:
        return Step19();
    case 21:
        return Step21();
    case 23:
        return Step23();
    case 25:
        return Step25();
    case 27:
        return Step27();
    default:
        return;
    }
}

template <class Unit> std::shared_ptr<Unit> TestScrForObjCreation3::Keep(std::shared_ptr<Unit> unit) {
    KeptUnits.push_back(unit);
    return unit;
}

void TestScrForObjCreation3::Track(const PosDirRotRef& from, const PosDirRotRef& to, float WallHtVar,
                                   float allowance) {
    Tracks.push_back(EarlyTrack(from, to, WallHtVar, allowance));
}

void TestScrForObjCreation3::LevelPipe(const PosDirRotRef& from, const PosDirRotRef& to,
                                       float TurningRadiusV) {
    Pipes.push_back(Pipe(from, to, TurningRadiusV));
}

std::shared_ptr<BumperOPS> TestScrForObjCreation3::Jump(const PosDirRotRef& entry, float drop,
                                                        std::int64_t DLevel) {
    BumperJumpSet set = BumperJumpSet::Standard();
    set.BottomBelowEntry = drop;
    set.DLevel = DLevel;
    return Keep(BumperJump(entry, set));
}

std::shared_ptr<PlainPathOPH> TestScrForObjCreation3::ShortPath(const PosDirRotRef& entry) {
    return Keep(PlainPathLink(EarlyPath(entry)));
}

std::shared_ptr<BuildingCreator> TestScrForObjCreation3::Building(std::span<const Vec3> footprint,
                                                                  Vec3 roofAt, Vec3 roofHeading) {
    return PrepareBuilding(*this, {.Footprint = {footprint.begin(), footprint.end()},
                                   .RoofAt = roofAt,
                                   .RoofFall = roofHeading,
                                   .TopSlope = -0.2f,
                                   .BottomLevel = 3.0f,
                                   .DesignTypeV = 0,
                                   .MaterialStyle = 1,
                                   .Ground = std::nullopt,
                                   .WithRoofWalls = true});
}

// The first fork after the start ramp; its upper exit leads over a bumper with stop and spikes.
void TestScrForObjCreation3::Step0() {
    P1JCh = Keep(JumpFork(StartSBR->OutPDR, PlainPathOPH::TurnPlus90));
    PDR = MakePosDirRot(P1JCh->OutPDR->Position + Vec3(0.2f, -0.05f, -0.2f), {0.0f, 0.0f, -1.0f});
    auto stop = Keep(BumperWithStop(PDR, "PathFloorMat2"));
    Track(P1JCh->OutPDR, stop->InPDR, 0.2f, 0.03f);
    P1ASS = Keep(SpikeRun(stop));
}

// The box join far below, where the upper route and the fall catcher's route meet.
void TestScrForObjCreation3::Step1() {
    PDR = MakePosDirRot(P1ASS->OutPDR->Position + Vec3(-2.0f, -1.7f, 0.1f), {0.0f, 0.0f, 1.0f});
    JB1 = Keep(std::make_shared<JoinBox>());
    JB1->Define(*PDR, 1);
    Track(P1ASS->OutPDR, JB1->InPDR, 0.2f, 0.03f);
}

void TestScrForObjCreation3::Step3() {
    LevelPipe(JB1->OutPDR, Explicit(JB1->OutPDR->Position, Level.PipeEnd), 0.03f);
    PDR = Explicit(P1JCh->OutPDR2->Position, Level.LowerJump);
    P1BBump = Jump(PDR, 0.1f, 5);
}

// The lower way: spikes, a second fork, and a fall catcher on its upper exit.
void TestScrForObjCreation3::Step5() {
    Track(P1JCh->OutPDR2, P1BBump->InPDR, 0.2f, 0.03f);
    auto spikes = Keep(FallingSpikes(1, P1BBump, true, 2.0f));
    P1BJCh = Keep(JumpFork(spikes->OutPDR, PlainPathOPH::TurnMinus90));
    P1B1FMC = Keep(FallCatcher(P1BJCh->OutPDR, "Blue"));
    Out1FrP1B1FMC = ShortPath(Explicit(P1B1FMC->OutPDR->Position, Level.CatcherPath));
}

// The first building; the second fork's lower exit climbs a covered ramp onto its roof.
void TestScrForObjCreation3::Step7() {
    Track(P1B1FMC->OutPDR, Out1FrP1B1FMC->InPDR, 0.08f, 0.2f);
    Track(Out1FrP1B1FMC->OutPDR, JB1->InPDR2, 0.08f, 0.2f);
    BCr = Building(Level.BCrFootprint, Level.BCrRoofAt, {1.0f, 0.0f, 1.0f});
    const PosDirRotRef in = RoofConnection(*this, *BCr, Level.BCrIn, false);
    Keep(SideBumperRamp({.InPDRV = P1BJCh->OutPDR2,
                         .EntryRotModeV = static_cast<std::int32_t>(SideBumperEntry::KickRight),
                         .OutTypeV = static_cast<std::int32_t>(RampOut::CoveredTrack),
                         .outPDRForRamp = in,
                         .turningRadiusForRamp = 0.2f,
                         .MWMatVar = "MovingWallMat"}));
}

void TestScrForObjCreation3::Step9() {
    const PosDirRotRef out = RoofConnection(*this, *BCr, Level.BCrOut, true);
    PDRV = MakePosDirRot(out->Position + Level.SecondFork, {-0.6f, 0.0f, 1.0f});
    P1BJCh2 = Keep(JumpFork(PDRV, PlainPathOPH::TurnMinus90));
    Track(out, P1BJCh2->InPDR, 0.2f, 0.03f);
    Bldg1In2 = RoofConnection(*this, *BCr, Level.BCrIn2, false);
    ConstructBuilding(*BCr);
    Out1FromB1PP = ShortPath(Explicit(P1BJCh2->OutPDR->Position, Level.UpperPath));
}

void TestScrForObjCreation3::Step11() {
    Track(P1BJCh2->OutPDR, Out1FromB1PP->InPDR, 0.2f, 0.3f);
    Out1FromB1PP2 = ShortPath(Explicit(Out1FromB1PP->OutPDR->Position, Level.UpperPath2));
}

void TestScrForObjCreation3::Step13() {
    Track(Out1FromB1PP->OutPDR, Out1FromB1PP2->InPDR, 0.2f, 0.4f);
    auto jump = Jump(Out1FromB1PP2->OutPDR, 0.1f, 5);
    auto spikes = Keep(FallingSpikes(1, jump, false, 0.08f));
    PosDirRotRef at = spikes->OutPDR;
    for (int i = 0; i < 2; ++i) {
        PlainPathPlan plan = EarlyPath(at);
        plan.VertEWall = true;
        plan.OrientationV = PlainPathOPH::TurnMinus90;
        plan.SlopedBottom = true;
        plan.PhysicMatV = "VerySmooth";
        at = Keep(PlainPathLink(plan))->OutPDR;
    }
    auto stop = Keep(BumperWithStop(at, "PathFloorMat2"));
    SSPPFromB1FS2 = Keep(SpikeRun(stop));
}

// The second building, entered by a pipe at the middle of its first edge.
void TestScrForObjCreation3::Step15() {
    const auto& p = Level.SecondFootprint;
    SecondBuilding = Building(p, p[0] + Vec3(0.0f, SecondRoofAbove, 0.0f), p[0] - p[6]);
    B2Conn1 = RoofConnection(*this, *SecondBuilding, (p[0] + p[13]) * 0.5f, false);
    B2Conn2 =
        RoofConnection(*this, *SecondBuilding, p[5] + (p[6] - p[5]).normalized() * SecondExitAlongEdge, true);
    ConstructBuilding(*SecondBuilding);
    auto jump = Jump(P1BJCh2->OutPDR2, 0.2f, 5);
    P1B2BSS = Keep(std::make_shared<SyncSpikes>());
    P1B2BSS->Define(1, jump, false, 0.15f, 0.01f);
    ToBuilding2PP1 = ShortPath(Explicit(P1B2BSS->OutPDR->Position, Level.ToSecondBuilding));
}

void TestScrForObjCreation3::Step17() {
    Track(P1B2BSS->OutPDR, ToBuilding2PP1->InPDR, 0.08f, 0.4f);
    LevelPipe(ToBuilding2PP1->OutPDR, B2Conn1, 0.03f);
    PlainPathPlan plan = EarlyPath(B2Conn2);
    plan.LengthV = 1.0f;
    plan.VertEWall = true;
    plan.OrientationV = PlainPathOPH::TurnPlus90;
    plan.SlopedBottom = true;
    plan.PhysicMatV = "VerySmooth";
    auto roofPath = Keep(PlainPathLink(plan));
    BFPFromBuilding2B = Keep(std::make_shared<BumperFallSpike>());
    BFPFromBuilding2B->Define(
        MakePosDirRot(roofPath->OutPDR->Position + Level.OffRoofFall, {-1.0f, 0.0f, 0.5f}), 0.0f);
    Track(roofPath->OutPDR, BFPFromBuilding2B->InPDR, 0.08f, 0.03f);
    JPMaze1 = Keep(PathJoin(
        MakePosDirRot(BFPFromBuilding2B->OutPDR->Position + Level.MazeJoin, {1.0f, -0.2f, 0.0f}), true));
}

// Both routes meet at JPMaze1; a fall catcher, a stationary bumper, spikes and a covered ramp
// lead on to the box side fork.
void TestScrForObjCreation3::Step19() {
    Track(BFPFromBuilding2B->OutPDR, JPMaze1->InPDR, 0.08f, 0.4f);
    Track(SSPPFromB1FS2->OutPDR, JPMaze1->InPDR2, 0.08f, 0.4f);
    auto shaft = Keep(FallCatcher(JPMaze1->OutPDR, "Blue"));
    auto bumper = Keep(StationaryBumper(nullptr, shaft, -10.0f));
    auto spikes = Keep(std::make_shared<SyncSpikes>());
    spikes->Define(5, bumper, false, 0.3f, 0.1f);
    const PosDirRotRef R = MakePosDirRot(spikes->OutPDR->Position + Level.RampEnd, {-1.0f, -0.2f, -0.2f});
    Keep(SideBumperRamp({.InPDRV = spikes->OutPDR,
                         .EntryRotModeV = static_cast<std::int32_t>(SideBumperEntry::KickLeft),
                         .OutTypeV = static_cast<std::int32_t>(RampOut::CoveredTrack),
                         .outPDRForRamp = R,
                         .turningRadiusForRamp = CoveredRampTurningRadius,
                         .MWMatVar = "Blue"}));
    auto fall = Keep(std::make_shared<BumperFallSpike>());
    fall->Define(R, 0.6f);
    PlainPathPlan plan = EarlyPath(fall->OutPDR);
    plan.LengthV = 1.0f;
    plan.VertSWall = true;
    plan.VertEWall = true;
    plan.SlopedBottom = true;
    M2PP = Keep(PlainPathLink(plan));
    M2BSC = Keep(BoxSideFork(Explicit(M2PP->OutPDR->Position, Level.BoxFork)));
}

void TestScrForObjCreation3::Step21() {
    Track(M2PP->OutPDR, M2BSC->InPDR, 0.08f, 0.4f);
    PlainPathPlan plan = EarlyPath(MakePosDirRot(Level.ToLast.at, Level.ToLast.heading));
    plan.LengthV = 1.0f;
    plan.SlopedBottom = true;
    PPTolast = Keep(PlainPathLink(plan));
    JCLast = Keep(JumpFork(PPTolast->OutPDR, PlainPathOPH::TurnPlus90));
}

// The last fork: its upper exit ends at a bumper jump and a stationary bumper.
void TestScrForObjCreation3::Step23() {
    LevelPipe(M2BSC->OutPDR2, PPTolast->InPDR, 1.0f);
    LevelPipe(JCLast->OutPDR2, MakePosDirRot(Level.LastPipeEnd.at, Level.LastPipeEnd.heading), 0.3f);
    BOPSEND = Jump(MakePosDirRot(Level.EndJumpAt, {1.0f, 0.0f, 0.0f}), 1.0f, 1);
    Keep(StationaryBumper(nullptr, BOPSEND, 0.0f));
}

void TestScrForObjCreation3::Step25() {
    Track(JCLast->OutPDR, BOPSEND->InPDR, 0.08f, 0.03f);
}

void TestScrForObjCreation3::Step27() {
    LevelPipe(M2BSC->OutPDR, Bldg1In2, 1.0f);
}

// ---- cut experiments ----

void TestScrForObjCreation3::Test1() {
    constexpr std::array<Vec3, 3> first = {
        {{2.0143f, 1.0f, 1.9683f}, {3.0681f, 1.0f, 1.9683f}, {4.6283f, 9.2031f, 2.5924f}}};
    constexpr std::array<Vec3, 3> second = {{{1.0f, 1.0f, 1.0f}, {6.0f, 2.0f, 3.0f}, {2.0f, 3.0f, 5.0f}}};
    MeshCreationScripts scripts;
    static_cast<void>(scripts.EdgePMeshIntersectionForNonSamePlane(first, second));
}

namespace {

constexpr std::array<Vec3, 3> CutTriangle = {{{3.0f, 2.0f, 2.0f}, {8.0f, 1.0f, 3.0f}, {5.0f, 6.0f, 8.0f}}};
const PosDir CutPlane{Vec3(5.3333f, 3.0f, 4.3333f), Vec3(-2.0f, 3.0f, -1.0f)};

// The triangle cut by the plane through its centroid, in a cutting graph made with its normal.
void CutTriangleByPlane(MEdgeCollInPlane& cut) {
    cut.AddEdgelinesViaV3Arr(CutTriangle);
    cut.CutAndDeleteByPlane(CutPlane, true);
}

// A new "CutMesh" object holding the mesh, with a mesh collider.
void CutMeshObject(const Mesh& mesh, const std::string& material, const std::string& physics) {
    Resources& resources = World::Current().resources();
    Ref<SceneObject> object = SceneObject::Create("CutMesh");
    object->AddComponent<MeshFilter>(std::make_shared<Mesh>(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(resources.Load<Material>(material));
    object->SetLocalScale(Vec3::One());
    auto collider = object->AddComponent<MeshCollider>();
    if (!physics.empty()) {
        collider->SetSharedMaterial(resources.Load<PhysicsMaterial>(physics));
    }
}

} // namespace

void TestScrForObjCreation3::Test2() {
    MEdgeCollInPlane cut(100, MF.GetNormalOfPolygonV2(CutTriangle));
    CutTriangleByPlane(cut);
    MeshCreationScripts scripts;
    if (cut.EdgeV3Groups.empty()) {
        return;
    }
    if (auto mesh =
            scripts.CrMPolygonViaEdge(cut.EdgeV3Groups[0], MF.GetNormalOfPolygonV2(CutTriangle), 1.0f)) {
        CutMeshObject(*mesh, "Materials/Red", "");
    }
}

void TestScrForObjCreation3::Test3() {
    MEdgeCollInPlane cut(100, MF.GetNormalOfPolygonV2(CutTriangle));
    CutTriangleByPlane(cut);
    cut.GetGOAfterCut("Beige", "VerySmooth", false);
}

void TestScrForObjCreation3::Test4() {
    std::vector<Vec3> outline;
    for (const Vec3 p : Level.BCrFootprint) {
        outline.push_back(p + Vec3(2.0f, 0.0f, -1.0f));
    }
    Edge3dO prism;
    prism.CreateEdge3dOViaPolyAndPlanes(outline, PosDir(Vec3(9.0f, 3.0f, 5.0f), Vec3(1.0f, 1.0f, 1.0f)),
                                        PosDir(Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f)),
                                        Vec3(0.0f, 1.0f, 0.0f));
    const Mesh mesh =
        prism.CutByPlaneAndGetFinalMesh(PosDir(Vec3(9.0f, 1.4f, 5.0f), Vec3(1.0f, 1.0f, 0.0f)), true, 1.0f);
    CutMeshObject(mesh, "Materials/Sand", "PhysicsMaterials/VerySmooth");
}

void TestScrForObjCreation3::Test5() {}

} // namespace tw
