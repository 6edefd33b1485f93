#include "ballcourse/levels/LevelCreatorScrForScene4.h"

#include "ballcourse/levels/Scene4Level.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace tw {

namespace {

constexpr const char* Texts[] = {"LOADING.", "LOADING..", "LOADING..."};
constexpr const char* TrackFloor = "PathFloorMat2";
constexpr const char* TrackWall = "Clear Plastic";

PosDirRotRef NewPose(Vec3 position, Vec3 direction) {
    auto pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    return pose;
}

std::shared_ptr<BumpersWithStopOPS> BumperWithStop(const PosDirRotRef& in) {
    auto bumper = std::make_shared<BumpersWithStopOPS>();
    bumper->DefineBWS(in, -0.3f, UnsetFloat, false, nullptr, 2000.0f, 1.0f, 1.0f, 0.08f, 0.0f, false,
                      TrackFloor);
    return bumper;
}

std::shared_ptr<SyncSpikes> SpikeRun(const std::shared_ptr<ObstaclePlaceHolder>& from) {
    auto spikes = std::make_shared<SyncSpikes>();
    spikes->Define(5, from, false, 0.3f, 0.01f);
    return spikes;
}

} // namespace

void LevelCreatorScrForScene4::Start() {
    object().world().time().timeScale = 0.0f;
    MF = MiscFunctions();
    counter = 0;
    PDRV = MakePosDirRot();
    OutPDRV = MakePosDirRot();
    PDV = PosDir(Vec3::Zero(), Vec3::Zero());
}

const char* LevelCreatorScrForScene4::LoadingTextOfStep(std::int32_t step) {
    if (step >= 0 && step <= 42 && step % 2 == 0) {
        return Texts[(step / 2) % 3];
    }
    switch (step) {
    case 45:
    case 51:
        return Texts[1];
    case 47:
        return Texts[2];
    case 49:
        return Texts[0];
    case DoneStep:
        return "DONE";
    default:
        break;
    }
    if (step >= 52 && step <= 62) {
        return Texts[(step - 52 + 1) % 3];
    }
    return nullptr;
}

void LevelCreatorScrForScene4::Update() {
    counter = counter + 1 >= CounterLimit ? CounterLimit : counter + 1;
    RunStep(counter - StepOffset);
}

void LevelCreatorScrForScene4::RunStep(std::int32_t step) {
    if (step < 0 || step > HideStep) {
        return;
    }
    if (const char* text = LoadingTextOfStep(step); text != nullptr && LoadingText) {
        LoadingText->SetText(text);
    }
    using Step = void (LevelCreatorScrForScene4::*)();
    static constexpr Step Steps[] = {
        &LevelCreatorScrForScene4::A4,     &LevelCreatorScrForScene4::B4,
        &LevelCreatorScrForScene4::C4,     &LevelCreatorScrForScene4::D4,
        &LevelCreatorScrForScene4::E4,     &LevelCreatorScrForScene4::F4,
        &LevelCreatorScrForScene4::Test4,  &LevelCreatorScrForScene4::Test4a,
        &LevelCreatorScrForScene4::Test4b, &LevelCreatorScrForScene4::b1,
        &LevelCreatorScrForScene4::b2,     &LevelCreatorScrForScene4::b3,
        &LevelCreatorScrForScene4::b4,     &LevelCreatorScrForScene4::b5,
        &LevelCreatorScrForScene4::b6,     &LevelCreatorScrForScene4::b7,
        &LevelCreatorScrForScene4::b8,     &LevelCreatorScrForScene4::b9,
        &LevelCreatorScrForScene4::b10,    &LevelCreatorScrForScene4::Test4c,
        &LevelCreatorScrForScene4::c12,    &LevelCreatorScrForScene4::c13,
        &LevelCreatorScrForScene4::c14,    &LevelCreatorScrForScene4::c15,
        &LevelCreatorScrForScene4::c16,    &LevelCreatorScrForScene4::c17,
        &LevelCreatorScrForScene4::c18,    &LevelCreatorScrForScene4::c19,
        &LevelCreatorScrForScene4::c20,    &LevelCreatorScrForScene4::Test4d,
        &LevelCreatorScrForScene4::d22,    &LevelCreatorScrForScene4::d23,
        &LevelCreatorScrForScene4::d24,    &LevelCreatorScrForScene4::d25,
        &LevelCreatorScrForScene4::d26,    &LevelCreatorScrForScene4::d27,
        &LevelCreatorScrForScene4::d28,    &LevelCreatorScrForScene4::d29,
        &LevelCreatorScrForScene4::d30,    &LevelCreatorScrForScene4::Test4e,
        &LevelCreatorScrForScene4::e32,    &LevelCreatorScrForScene4::e33,
        &LevelCreatorScrForScene4::e34,    &LevelCreatorScrForScene4::e35,
        &LevelCreatorScrForScene4::e36,    &LevelCreatorScrForScene4::e37,
        &LevelCreatorScrForScene4::e38,    &LevelCreatorScrForScene4::e39,
        &LevelCreatorScrForScene4::e40,    &LevelCreatorScrForScene4::e41,
        &LevelCreatorScrForScene4::e42,    &LevelCreatorScrForScene4::Test4f,
        &LevelCreatorScrForScene4::t4a,    &LevelCreatorScrForScene4::t4b,
        &LevelCreatorScrForScene4::t4c,    &LevelCreatorScrForScene4::t4d,
        &LevelCreatorScrForScene4::t4e,    &LevelCreatorScrForScene4::t4f,
        &LevelCreatorScrForScene4::t4g,    &LevelCreatorScrForScene4::t4h,
        &LevelCreatorScrForScene4::t4i,    &LevelCreatorScrForScene4::t4j,
        &LevelCreatorScrForScene4::t4k,
    };
    static_assert(std::size(Steps) == DoneStep);
    if (step < DoneStep) {
        (this->*Steps[step])();
        return;
    }
    if (step == DoneStep) {
        Time& time = object().world().time();
        time.timeScale = ReleasedTimeScale;
        time.fixedDeltaTime = ReleasedPhysicsStep;
        return;
    }
    if (LoadingText) {
        LoadingText->object().SetActive(false);
    }
    object().SetActive(false);
}

// ---- building preparation ----

void LevelCreatorScrForScene4::PrepareBuilding(std::size_t k) {
    const scene4::BuildingRow& row = scene4::Buildings()[k];
    Footprints_[k].clear();
    for (const scene4::PlanPoint& corner : row.corners) {
        Footprints_[k].push_back(corner.AtGround());
    }
    V3B = &Footprints_[k];
    PDRV = MakePosDirRot();
    PDRV->Position = row.roofPosition;
    PDRV->Direction = row.roofDirection;
    std::optional<PosDir> ground;
    if (row.groundPlane) {
        PDV = PosDir({row.roofPosition.x, row.bottomLevel, row.roofPosition.z}, scene4::GroundNormal);
        ground = PDV;
    }
    Bldg[k] = std::make_shared<BuildingCreator>();
    Bldg[k]->PreDefine(*V3B, PDRV, row.topSlope, nullptr, 0.2f, row.bottomLevel, 0.2f, 0.4f, row.designType,
                       row.materialStyle, ground, row.withRoofWalls, false);
}

void LevelCreatorScrForScene4::A4() {
    PrepareBuilding(0);
}
void LevelCreatorScrForScene4::B4() {
    for (std::size_t k = 1; k <= 4; ++k) {
        PrepareBuilding(k);
    }
}
void LevelCreatorScrForScene4::C4() {
    for (std::size_t k = 5; k <= 9; ++k) {
        PrepareBuilding(k);
    }
}
void LevelCreatorScrForScene4::D4() {
    for (std::size_t k = 10; k <= 15; ++k) {
        PrepareBuilding(k);
    }
}
void LevelCreatorScrForScene4::E4() {
    for (std::size_t k = 16; k <= 20; ++k) {
        PrepareBuilding(k);
    }
}
void LevelCreatorScrForScene4::F4() {
    for (std::size_t k = 21; k <= 29; ++k) {
        PrepareBuilding(k);
    }
}
void LevelCreatorScrForScene4::Test4() {
    for (std::size_t k = 30; k <= 42; ++k) {
        PrepareBuilding(k);
    }
}

// ---- connections and obstacle chains ----

PosDirRotRef LevelCreatorScrForScene4::Connection(std::size_t building, Vec3 point, bool OutConnInstead) {
    V3V = point;
    return Bldg[building]->AddInConnection(V3V, OutConnInstead);
}

void LevelCreatorScrForScene4::Test4a() {
    using namespace scene4;
    // A join at the edge of the town that nothing is attached to.
    PDRV = NewPose(FirstJoinPosition, JoinDirection);
    auto firstJoin = std::make_shared<JoinPath>();
    firstJoin->Define(*PDRV, 0.08f, "Beige", TrackWall, true);
    keep_.push_back(firstJoin);

    BldgOut9 = Connection(17, conn::Out9OnBldg17.AtGround(), true);
    PipeOPH3 = std::make_shared<PipeOPH>();
    BldgIn2 = Connection(10, conn::In2OnBldg10.AtGround(), false);
    BldgOut12 = Connection(11, conn::Out12OnBldg11.AtGround(), true);
    PipeOPH10 = std::make_shared<PipeOPH>();

    // Off Bldg28: a bumper with stop into the jump fork.
    auto bumper28 = BumperWithStop(Connection(28, conn::OutOnBldg28.AtGround(), true));
    keep_.push_back(bumper28);
    JumpChoice6 = std::make_shared<JumpChoice>();
    JumpChoice6->Define(bumper28->OutPDR, UnsetFloatSmall, -0.3f, true, 2);
    ExtudedPathCls0 = std::make_shared<ExtudedPathCls>();
    BldgIn1 = Connection(10, conn::In1OnBldg10.AtGround(), false);
    PipeOPH5 = std::make_shared<PipeOPH>();
    BldgIn4 = Connection(20, conn::In4OnBldg20.AtGround(), false);

    // Off Bldg31: the catcher, the box fork, the side-bumper ramp, a bumper, spikes and a fall.
    auto catcher = std::make_shared<FallMVCatch>();
    catcher->Define(*Connection(31, conn::OutOnBldg31.AtGround(), true), 3, false, "Blue");
    keep_.push_back(catcher);
    BoxEndChoice23 = std::make_shared<BoxEndChoice>();
    BoxEndChoice23->Define(catcher->OutPDR, true, false, true);
    auto ramp = std::make_shared<SideBumpRamp>();
    ramp->PreAssignVariables(BoxEndChoice23->OutPDR, 1, 0.19f, 1, 1, 1.0f,
                             NewPose(RampEndPosition, RampEndDirection), 0.4f);
    ramp->Define("Blue");
    keep_.push_back(ramp);
    auto rampBumper = BumperWithStop(ramp->OutPDR);
    keep_.push_back(rampBumper);
    auto rampSpikes = SpikeRun(rampBumper);
    keep_.push_back(rampSpikes);
    BumperFallSpike19 = std::make_shared<BumperFallSpike>();
    BumperFallSpike19->Define(rampSpikes->OutPDR, 0.0f);
    ExtudedPathCls15 = std::make_shared<ExtudedPathCls>();

    PDRV = NewPose(JoinPath11Position, JoinDirection);
    JoinPath11 = std::make_shared<JoinPath>();
    JoinPath11->Define(*PDRV, 0.08f, "Beige", TrackWall, true);
    ExtudedPathCls8 = std::make_shared<ExtudedPathCls>();
    BldgIn16 = Connection(28, conn::In16OnBldg28.AtGround(), false);
    ExtudedPathCls13 = std::make_shared<ExtudedPathCls>();
    BldgIn14 = Connection(15, conn::In14OnBldg15.AtGround(), false);

    // Off Bldg30: a track to a bumper with stop and a spike run.
    BldgOut33 = Connection(30, conn::Out33OnBldg30.AtGround(), true);
    ExtudedPathCls31 = std::make_shared<ExtudedPathCls>();
    OutPDRV = NewPose(BldgOut33->Position + Bumper39Offset, Bumper39Direction);
    BumpersWithStopOPS39 = BumperWithStop(OutPDRV);
    SyncSpikes30 = SpikeRun(BumpersWithStopOPS39);
    ExtudedPathCls29 = std::make_shared<ExtudedPathCls>();
    BldgIn28 = Connection(31, conn::In28OnBldg31.AtGround(), false);

    // Two lone spikes on Bldg30's edge.
    for (const PlanPoint& at : {conn::SpikeAOnBldg30, conn::SpikeBOnBldg30}) {
        auto spike = std::make_shared<SimpleSpike>();
        spike->Define(*Connection(30, at.AtGround(), true));
        keep_.push_back(spike);
    }

    // An entry on Bldg42 that only opens its roof walls.
    Connection(42, conn::InOnBldg42.AtGround(), false);
    BldgOut41 = Connection(41, conn::Out41OnBldg41.AtGround(), true);
    ExtudedPathCls40 = std::make_shared<ExtudedPathCls>();
    OutPDRV = NewPose(BldgOut41->Position + BumperFall32Offset, BumperFall32Direction);
    BumperFallSpike32 = std::make_shared<BumperFallSpike>();
    BumperFallSpike32->Define(OutPDRV, 0.0f);
    ExtudedPathCls27 = std::make_shared<ExtudedPathCls>();
    BldgIn26 = Connection(31, conn::In26OnBldg31.AtGround(), false);

    // Off Bldg42, where the ball starts.
    keep_.push_back(BumperWithStop(Connection(42, conn::OutOnBldg42.AtGround(), true)));
}

// ---- roof flappers ----

PosDirRotRef LevelCreatorScrForScene4::RoofFixturePose(const BuildingCreator& building, Vec3 SPt, Vec3 EPt) {
    PDRV = building.PDRProjectionAtTop(SPt, EPt);
    PDRV->Position = PDRV->Position + Vec3(0.0f, 0.01f, 0.0f);
    V3V = Vec3(PDRV->Direction.x, 0.0f, PDRV->Direction.z);
    PDRV->RotationAngle = static_cast<float>(
        MF.FindAngleCW(Vec3::Zero(), Vec3(1.0f, 0.0f, 0.0f), V3V, Vec3(0.0f, 1.0f, 0.0f), 0.0001f));
    PDRV->Direction = building.PDT.Direction;
    return PDRV;
}

void LevelCreatorScrForScene4::Test4f() {
    for (const scene4::FlapperRow& row : scene4::Flappers()) {
        RoofFixturePose(*Bldg[row.building], row.start.AtGround(), row.end.AtGround());
        Flapper flapper;
        flapper.CrFlapperGO(PDRV, "Materials/Wood1", 1000.0f, row.MotS, row.LowerRLimit, row.UpperRLimit);
    }
}

// ---- pipes and tracks ----

void LevelCreatorScrForScene4::Track(const std::shared_ptr<ExtudedPathCls>& track, const PosDirRotRef& start,
                                     const PosDirRotRef& end, float TurningRadiusInsideAllowanceV,
                                     bool withCover) {
    track->SetAllVariables(0.08f, 0.15f, start, end, 0.04f, TrackFloor, TrackWall,
                           TurningRadiusInsideAllowanceV, false, false, false, withCover);
    track->AnalyzeAndSetPathV2();
}

void LevelCreatorScrForScene4::Pipe(PipeOPH& pipe, const PosDirRotRef& start, const PosDirRotRef& end,
                                    float TurningRadiusV) {
    pipe.Define(start, end, 0.075f, TurningRadiusV, true, true, true);
}

void LevelCreatorScrForScene4::t4a() {
    Pipe(*PipeOPH3, BldgOut9, BldgIn2, 0.25f);
}
void LevelCreatorScrForScene4::t4b() {
    Pipe(*PipeOPH10, BldgOut12, JoinPath11->InPDR2, 0.25f);
}
void LevelCreatorScrForScene4::t4c() {
    Track(ExtudedPathCls0, JumpChoice6->OutPDR, BldgIn1, 0.3f, false);
}
void LevelCreatorScrForScene4::t4d() {
    Pipe(*PipeOPH5, JumpChoice6->OutPDR2, BldgIn4, 0.5f);
}
void LevelCreatorScrForScene4::t4e() {
    Track(ExtudedPathCls15, BumperFallSpike19->OutPDR, JoinPath11->InPDR, 0.03f, false);
}
void LevelCreatorScrForScene4::t4f() {
    Track(ExtudedPathCls8, JoinPath11->OutPDR, BldgIn16, 0.03f, false);
}
void LevelCreatorScrForScene4::t4g() {
    Track(ExtudedPathCls13, BoxEndChoice23->OutPDR2, BldgIn14, 0.3f, false);
}
void LevelCreatorScrForScene4::t4h() {
    Track(ExtudedPathCls31, BldgOut33, BumpersWithStopOPS39->InPDR, 0.3f, false);
}
void LevelCreatorScrForScene4::t4i() {
    Track(ExtudedPathCls29, SyncSpikes30->OutPDR, BldgIn28, 0.3f, false);
}
void LevelCreatorScrForScene4::t4j() {
    Track(ExtudedPathCls40, BldgOut41, BumperFallSpike32->InPDR, 0.35f, true);
}
void LevelCreatorScrForScene4::t4k() {
    Track(ExtudedPathCls27, BumperFallSpike32->OutPDR, BldgIn26, 0.5f, true);
}

} // namespace tw
