#include "ballcourse/levels/LevelCreatorScrForScene3.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tw {

namespace {

using Scene3::Pose;

constexpr float BuildingMidSlope = 0.2f;
constexpr float FloorThickness = 0.2f;
constexpr float WindowThickness = 0.4f;

constexpr float WallHt = 0.08f;
constexpr float PathWidth = 0.15f;
constexpr float WallThickness = 0.04f;
constexpr float PipeRadius = 0.075f;
constexpr float BumperForce = 2000.0f;
// A JoinPath is entered slightly downhill: its entry direction gets this y, x and z kept.
constexpr float JoinEntryDip = -0.2f;

constexpr std::array<const char*, 3> LoadingTexts = {"LOADING.", "LOADING..", "LOADING..."};

PosDirRotRef NewPose(Vec3 position, Vec3 heading) {
    auto pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = heading;
    pose->RotationAngle = 0.0f;
    return pose;
}

using Builder = LevelCreatorScrForScene3;
// The named fields of the tracks and of the pipes, in the order the link table lays them.
constexpr std::array<std::shared_ptr<ExtudedPathCls> Builder::*, 14> TrackFields = {
    &Builder::ExtudedPathCls4,  &Builder::ExtudedPathCls51, &Builder::ExtudedPathCls32,
    &Builder::ExtudedPathCls56, &Builder::ExtudedPathCls50, &Builder::ExtudedPathCls47,
    &Builder::ExtudedPathCls45, &Builder::ExtudedPathCls44, &Builder::ExtudedPathCls42,
    &Builder::ExtudedPathCls27, &Builder::ExtudedPathCls19, &Builder::ExtudedPathCls15,
    &Builder::ExtudedPathCls9,  &Builder::ExtudedPathCls8};
constexpr std::array<std::shared_ptr<PipeOPH> Builder::*, 3> PipeFields = {
    &Builder::PipeOPH28, &Builder::PipeOPH23, &Builder::PipeOPH11};

} // namespace

void LevelCreatorScrForScene3::Start() {
    World::Current().time().timeScale = 0.0f;
    MF = MiscFunctions();
    counter = 0;
    PDRV = MakePosDirRot();
    OutPDRV = MakePosDirRot();
}

void LevelCreatorScrForScene3::Update() {
    counter = std::min(counter + 1, CounterLimit);
    const std::int32_t s = counter - StepOffset;
    if (s >= 0 && s <= LastBuildStep) {
        if (LoadingText) {
            LoadingText->SetText(LoadingTexts[static_cast<std::size_t>(s % 3)]);
        }
        BuildStep(s);
    } else if (s == DoneStep) {
        if (LoadingText) {
            LoadingText->SetText("DONE");
        }
        World::Current().time().timeScale = PlayTimeScale;
        World::Current().time().fixedDeltaTime = PlayPhysicsStep;
    } else if (s == HideStep) {
        if (LoadingText) {
            LoadingText->object().SetActive(false);
        }
        object().SetActive(false);
    }
}

void LevelCreatorScrForScene3::BuildStep(std::int32_t s) {
    // Steps 12 to 27 lay the links; step 15 lays two pipes.
    constexpr std::int32_t FirstLinkStep = 12;
    constexpr std::int32_t PipeStep = 15;
    constexpr std::int32_t LastLinkStep = 27;
    // The buildings defined after the chains, and those defined after the links.
    constexpr std::array<std::int32_t, 3> EarlyBuildings = {6, 7, 10};
    constexpr std::array<std::int32_t, 9> LateBuildings = {0, 1, 2, 3, 4, 5, 8, 9, 11};
    constexpr std::int32_t FirstLateStep = 28;
    switch (s) {
    case 0:
        for (std::int32_t i = 0; i < 6; ++i) {
            PrepareBuilding(i);
        }
        return;
    case 1:
        for (std::int32_t i = 6; i < 12; ++i) {
            PrepareBuilding(i);
        }
        return;
    case 2:
        ChainA();
        ChainB();
        return;
    case 3:
        ChainC();
        return;
    case 4:
        FallMVCatch36 = NewFallCatch(BoxEndChoice37->OutPDR2);
        return;
    case 5:
        ChainD();
        return;
    case 6:
        ChainE();
        return;
    case 7:
        StepSeven();
        return;
    case 8:
        StepEight();
        return;
    case 9:
    case 10:
    case 11:
        Bldg[static_cast<std::size_t>(EarlyBuildings[static_cast<std::size_t>(s - 9)])]->Define();
        return;
    default:
        break;
    }
    if (s >= FirstLinkStep && s <= LastLinkStep) {
        // Link rows before the pipe step map one to one; the pipe step lays rows 3 and 4.
        if (s < PipeStep) {
            BuildLink(Scene3::Links[static_cast<std::size_t>(s - FirstLinkStep)]);
        } else if (s == PipeStep) {
            BuildLink(Scene3::Links[3]);
            BuildLink(Scene3::Links[4]);
        } else {
            BuildLink(Scene3::Links[static_cast<std::size_t>(s - FirstLinkStep + 1)]);
        }
        return;
    }
    if (s >= FirstLateStep && s <= LastBuildStep) {
        Bldg[static_cast<std::size_t>(LateBuildings[static_cast<std::size_t>(s - FirstLateStep)])]->Define();
    }
}

void LevelCreatorScrForScene3::PrepareBuilding(std::int32_t index) {
    const Scene3::BuildingRow& row = Scene3::Buildings[static_cast<std::size_t>(index)];
    // Each building keeps its footprint array and its roof pose, so both are new objects.
    auto footprint = std::make_shared<std::vector<Vec3>>(row.footprint);
    V3B = row.footprint;
    PDRV = NewPose(row.roofAt, row.heading);
    auto building = std::make_shared<BuildingCreator>();
    building->PreDefine(*footprint, PDRV, row.topSlope, nullptr, BuildingMidSlope, row.bottomLevel,
                        FloorThickness, WindowThickness, row.design, row.materialStyle, std::nullopt, true,
                        false);
    Footprints_[static_cast<std::size_t>(index)] = std::move(footprint);
    Bldg[static_cast<std::size_t>(index)] = std::move(building);
}

PosDirRotRef LevelCreatorScrForScene3::Connection(std::int32_t building, Vec3 point, bool out) {
    V3V = point;
    return Bldg[static_cast<std::size_t>(building)]->AddInConnection(V3V, out);
}

PosDirRotRef LevelCreatorScrForScene3::Explicit(const Scene3::ExplicitPose& row) const {
    const Vec3 base = row.from == Pose::World ? Vec3() : PoseOf(row.from)->Position;
    return NewPose(base + row.at, row.heading);
}

PosDirRotRef LevelCreatorScrForScene3::PoseOf(Scene3::Pose pose) const {
    switch (pose) {
    case Pose::World:
        return nullptr;
    case Pose::BldgOut6:
        return BldgOut6;
    case Pose::BldgOut53:
        return BldgOut53;
    case Pose::BldgIn54:
        return BldgIn54;
    case Pose::BldgIn7:
        return BldgIn7;
    case Pose::BldgIn12:
        return BldgIn12;
    case Pose::BumperFallSpike5In:
        return BumperFallSpike5->InPDR;
    case Pose::BumperFallSpike52In:
        return BumperFallSpike52->InPDR;
    case Pose::BumperFallSpike35Out:
        return BumperFallSpike35->OutPDR;
    case Pose::BumpersWithStopOPS34In:
        return BumpersWithStopOPS34->InPDR;
    case Pose::PlainPathOPH26Out:
        return PlainPathOPH26->OutPDR;
    case Pose::FallMVCatch36Out:
        return FallMVCatch36->OutPDR;
    case Pose::SyncSpikes49Out:
        return SyncSpikes49->OutPDR;
    case Pose::JumpChoice55In:
        return JumpChoice55->InPDR;
    case Pose::JumpChoice55Out:
        return JumpChoice55->OutPDR;
    case Pose::JumpChoice55Out2:
        return JumpChoice55->OutPDR2;
    case Pose::BumperFallSpike48In:
        return BumperFallSpike48->InPDR;
    case Pose::JoinPath24In2:
        return JoinPath24->InPDR2;
    case Pose::JoinPath24Out:
        return JoinPath24->OutPDR;
    case Pose::SideBumpRamp46In:
        return SideBumpRamp46->InPDR;
    case Pose::SideBumpRamp46Out:
        return SideBumpRamp46->OutPDR;
    case Pose::SideBumpRamp43In:
        return SideBumpRamp43->InPDR;
    case Pose::SideBumpRamp43Out:
        return SideBumpRamp43->OutPDR;
    case Pose::BumpersWithStopOPS41In:
        return BumpersWithStopOPS41->InPDR;
    case Pose::PlainPathOPH18Out:
        return PlainPathOPH18->OutPDR;
    case Pose::JoinPath29In:
        return JoinPath29->InPDR;
    case Pose::JoinPath29In2:
        return JoinPath29->InPDR2;
    case Pose::FallMVCatch21Out:
        return FallMVCatch21->OutPDR;
    case Pose::BoxSideChoice20In:
        return BoxSideChoice20->InPDR;
    case Pose::SideBumpRamp17Out:
        return SideBumpRamp17->OutPDR;
    case Pose::PlainPathOPH14In:
        return PlainPathOPH14->InPDR;
    case Pose::JumpChoice13Out:
        return JumpChoice13->OutPDR;
    case Pose::JumpChoice13Out2:
        return JumpChoice13->OutPDR2;
    case Pose::BumperFallSpike10In:
        return BumperFallSpike10->InPDR;
    case Pose::BumperFallSpike10Out:
        return BumperFallSpike10->OutPDR;
    }
    return nullptr;
}

void LevelCreatorScrForScene3::BuildLink(const Scene3::LinkRow& row) {
    const PosDirRotRef from = PoseOf(row.from);
    const PosDirRotRef to = PoseOf(row.to);
    if (row.pipe) {
        auto pipe = std::make_shared<PipeOPH>();
        pipe->Define(from, to, PipeRadius, row.allowance, true, true, true);
        this->*PipeFields.at(Pipes.size()) = pipe;
        Pipes.push_back(pipe);
        return;
    }
    auto track = std::make_shared<ExtudedPathCls>();
    track->SetAllVariables(WallHt, PathWidth, from, to, WallThickness, "PathFloorMat2", "Clear Plastic",
                           row.allowance, false, false, false, row.cover);
    track->AnalyzeAndSetPathV2();
    this->*TrackFields.at(Tracks.size()) = track;
    Tracks.push_back(track);
}

// Chain A, off the roof of Bldg4: two falls onto spikes, a fall shaft, a bumper jump and the
// stationary bumper that ends the course.
void LevelCreatorScrForScene3::ChainA() {
    BldgOut6 = Connection(4, Scene3::Roofs.BldgOut6.point, Scene3::Roofs.BldgOut6.out);
    BumperFallSpike5 = NewBumperFallSpike(Explicit(Scene3::Starts.BumperFallSpike5));
    auto second = NewBumperFallSpike(BumperFallSpike5->OutPDR);
    auto shaft = NewFallCatch(second->OutPDR);
    auto jump = NewBumper(shaft->OutPDR);
    LastBumper = std::make_shared<BumperV2OPS>();
    LastBumper->Define(nullptr, -10.0f, "Beige", jump->OutPDR);
}

// Chain B, off the roof of Bldg11: a fall onto spikes, a bumper jump, a spike run, a bumper jump
// and the box end fork; its wall catcher's exit leads on through BumperFallSpike35.
void LevelCreatorScrForScene3::ChainB() {
    BldgOut53 = Connection(11, Scene3::Roofs.BldgOut53.point, Scene3::Roofs.BldgOut53.out);
    BumperFallSpike52 = NewBumperFallSpike(Explicit(Scene3::Starts.BumperFallSpike52));
    auto jump = NewBumper(BumperFallSpike52->OutPDR);
    auto spikes = NewSyncSpikes(jump);
    auto secondJump = NewBumper(spikes->OutPDR);
    BoxEndChoice37 = std::make_shared<BoxEndChoice>();
    BoxEndChoice37->Define(secondJump->OutPDR, true, false, true);
    BumperFallSpike35 = NewBumperFallSpike(BoxEndChoice37->OutPDR);
}

void LevelCreatorScrForScene3::ChainC() {
    BumpersWithStopOPS34 = NewBumperWithStop(Explicit(Scene3::Starts.BumpersWithStopOPS34));
    auto spikes = NewSyncSpikes(BumpersWithStopOPS34);
    PlainPathOPH26 = NewPlainPath(spikes->OutPDR);
}

// Chain D, where the ball starts: a side bumper kicks it up a covered ramp to R, then a bumper
// with stop, a spike run and the jump fork.
void LevelCreatorScrForScene3::ChainD() {
    PDRV = Explicit(Scene3::Starts.RampD);
    auto rampEnd = Explicit(Scene3::Starts.RampDEnd);
    auto ramp = std::make_shared<SideBumpRamp>();
    ramp->PreAssignVariables(PDRV, 3, 0.19f, 3, 1, 1.0f, rampEnd, Scene3::RampDTurningRadius);
    ramp->Define("Blue");
    StartRamp = ramp;
    auto stop = NewBumperWithStop(rampEnd);
    SyncSpikes49 = NewSyncSpikes(stop);
    JumpChoice55 = NewJumpChoice(Explicit(Scene3::Starts.JumpChoice55));
}

void LevelCreatorScrForScene3::ChainE() {
    BldgIn54 = Connection(11, Scene3::Roofs.BldgIn54.point, Scene3::Roofs.BldgIn54.out);
    BumperFallSpike48 = NewBumperFallSpike(Explicit(Scene3::Starts.BumperFallSpike48));
    JoinPath24 = NewJoinPath(BumperFallSpike48->OutPDR);
    SideBumpRamp46 = NewTopBumperRamp(Explicit(Scene3::Starts.SideBumpRamp46));
    OutPDRV = Explicit(Scene3::Starts.SideBumpRamp43);
}

void LevelCreatorScrForScene3::StepSeven() {
    SideBumpRamp43 = NewTopBumperRamp(OutPDRV);
    // Chain F.
    BumpersWithStopOPS41 = NewBumperWithStop(Explicit(Scene3::Starts.BumpersWithStopOPS41));
    auto spikes = NewSyncSpikes(BumpersWithStopOPS41);
    auto fall = NewBumperFallSpike(spikes->OutPDR);
    PlainPathOPH18 = NewPlainPath(fall->OutPDR);
    // Chain G.
    JoinPath29 = NewJoinPath(Explicit(Scene3::Starts.JoinPath29));
    auto fallG = NewBumperFallSpike(JoinPath29->OutPDR);
    auto path = NewPlainPath(fallG->OutPDR);
    FallMVCatch21 = NewFallCatch(path->OutPDR);
    BoxSideChoice20 = std::make_shared<BoxSideChoice>();
    BoxSideChoice20->Define(Explicit(Scene3::Starts.BoxSideChoice20));
}

void LevelCreatorScrForScene3::StepEight() {
    SideBumpRamp17 = NewTopBumperRamp(BoxSideChoice20->OutPDR);
    // Chain H.
    PlainPathOPH14 = NewPlainPath(Explicit(Scene3::Starts.PlainPathOPH14));
    JumpChoice13 = NewJumpChoice(PlainPathOPH14->OutPDR);
    BumperFallSpike10 = NewBumperFallSpike(Explicit(Scene3::Starts.BumperFallSpike10));
    BldgIn7 = Connection(4, Scene3::Roofs.BldgIn7.point, Scene3::Roofs.BldgIn7.out);
    BldgIn12 = Connection(11, Scene3::Roofs.BldgIn12.point, Scene3::Roofs.BldgIn12.out);
    // The box side fork's other end: a ramp that leads nowhere.
    NewTopBumperRamp(BoxSideChoice20->OutPDR2);
}

std::shared_ptr<BumperFallSpike> LevelCreatorScrForScene3::NewBumperFallSpike(const PosDirRotRef& entry) {
    auto piece = std::make_shared<BumperFallSpike>();
    piece->Define(entry, 0.0f);
    KeptPieces.push_back(piece);
    return piece;
}

std::shared_ptr<BumperOPS> LevelCreatorScrForScene3::NewBumper(const PosDirRotRef& entry) {
    auto unit = std::make_shared<BumperOPS>();
    unit->DefineBOP(entry, -0.2f, entry->Position.y - 0.2f, 5, 11, false, BumperForce, 1.0f, 1.0f, WallHt,
                    0.0f, 0.0f, true, false, true);
    KeptUnits.push_back(unit);
    return unit;
}

std::shared_ptr<BumpersWithStopOPS> LevelCreatorScrForScene3::NewBumperWithStop(const PosDirRotRef& entry) {
    auto unit = std::make_shared<BumpersWithStopOPS>();
    unit->DefineBWS(entry, -0.3f, UnsetFloat, false, nullptr, BumperForce, 1.0f, 1.0f, WallHt, 0.0f, false,
                    "PathFloorMat2");
    KeptUnits.push_back(unit);
    return unit;
}

std::shared_ptr<SyncSpikes>
LevelCreatorScrForScene3::NewSyncSpikes(const std::shared_ptr<ObstaclePlaceHolder>& from) {
    auto unit = std::make_shared<SyncSpikes>();
    unit->Define(5, from, false, 0.3f, 0.01f);
    KeptUnits.push_back(unit);
    return unit;
}

std::shared_ptr<PlainPathOPH> LevelCreatorScrForScene3::NewPlainPath(const PosDirRotRef& entry) {
    auto unit = std::make_shared<PlainPathOPH>();
    unit->Define(entry, UnsetFloat, -0.3f, PathWidth, 1.0f, false, false, WallHt, WallThickness, true, false,
                 nullptr, PlainPathOPH::Straight, false, false, "Beige", true, "default");
    KeptUnits.push_back(unit);
    return unit;
}

std::shared_ptr<JumpChoice> LevelCreatorScrForScene3::NewJumpChoice(const PosDirRotRef& entry) {
    auto unit = std::make_shared<JumpChoice>();
    unit->Define(entry, UnsetFloatSmall, -0.3f, true, PlainPathOPH::TurnPlus90);
    KeptUnits.push_back(unit);
    return unit;
}

std::shared_ptr<FallMVCatch> LevelCreatorScrForScene3::NewFallCatch(const PosDirRotRef& entry) {
    auto unit = std::make_shared<FallMVCatch>();
    unit->Define(*entry, static_cast<int>(FallEntrance::Straight), false, "Blue");
    KeptUnits.push_back(unit);
    return unit;
}

std::shared_ptr<JoinPath> LevelCreatorScrForScene3::NewJoinPath(const PosDirRotRef& entry) {
    // The entry pose object itself is dipped: the track that ends there sees the same pose.
    entry->Direction.y = JoinEntryDip;
    auto piece = std::make_shared<JoinPath>();
    piece->Define(*entry, WallHt, "Beige", "Clear Plastic", true);
    KeptPieces.push_back(piece);
    return piece;
}

std::shared_ptr<SideBumpRamp> LevelCreatorScrForScene3::NewTopBumperRamp(const PosDirRotRef& entry) {
    auto unit = std::make_shared<SideBumpRamp>();
    unit->PreAssignVariables(entry, 1, 0.19f, static_cast<int>(RampOut::TopBumper), 1, 1.0f, MakePosDirRot(),
                             0.4f);
    unit->Define("Blue");
    KeptUnits.push_back(unit);
    return unit;
}

} // namespace tw
