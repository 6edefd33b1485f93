/*
 * Builds a town level in numbered steps, each a member function listed in one table. The first
 * seven steps prepare the buildings, Test4a then places roof connections and obstacle chains,
 * Test4f adds the flappers, and t4a to t4k lay the pipes and tracks. Poses and pieces pass from
 * Test4a to the link steps through named members, while pieces without a named member go into
 * keep_. The link steps dereference those members, so the table order is also the order of
 * dependence.
 */
#include "ballcourse/levels/LevelCreatorScrForScene4.h"

#include "ballcourse/levels/BakedSteps.h"
#include "ballcourse/levels/Scene4Level.h"

namespace tw {

namespace {

// Bumpers placed by Test4a get the same floor material that Track gives its tracks, so the two
// match where they meet.
constexpr const char* ChainFloor = BakedStepValues::TrackFloorMaterial;

} // namespace

// Picks the loading text for a step. Up to step 42 the even steps advance the cycle and the odd
// ones return None, so step 6 gives DotsCycling(3) and step 7 None. The numbers refer to positions
// in the step table, so inserting a step there shifts which work goes with which text.
LoadingDots LevelCreatorScrForScene4::DotsOfStep(std::int32_t step) {
    if (step >= 0 && step <= 42) {
        return step % 2 == 0 ? DotsCycling(step / 2) : LoadingDots::None;
    }
    switch (step) {
    case 45:
    case 51:
        return LoadingDots::Two;
    case 47:
        return LoadingDots::Three;
    case 49:
        return LoadingDots::One;
    default:
        break;
    }
    // The pipes and tracks cycle on from step 51's two points.
    return step >= 52 && step <= 62 ? DotsCycling(step - 52 + 1) : LoadingDots::None;
}

BakedSchedule LevelCreatorScrForScene4::MakeSchedule() {
    using Step = void (LevelCreatorScrForScene4::*)();
    // A function's position here is its step number: A4 is 0, Test4a is 7, Test4f is 51 and t4k is
    // 62.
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
    // Ties the table length to DoneStep, so the end entry comes directly after the last work step.
    // Adding or removing a step fails to compile until DoneStep is changed as well.
    static_assert(std::size(Steps) == DoneStep);
    BakedSchedule schedule{
        .Rule = CounterRule::A, .Offset = StepOffset, .TextBeforeWork = true, .Entries = {}};
    for (std::int32_t step = 0; step < DoneStep; ++step) {
        // Copied into a local so that each lambda captures its own member pointer by value.
        const Step work = Steps[step];
        schedule.Entries.push_back({.At = step, .Text = DotsOfStep(step), .Work = [this, work] {
                                        (this->*work)();
                                    }});
    }
    schedule.Entries.push_back({.At = DoneStep, .End = ScheduleEnd::Done});
    schedule.Entries.push_back({.At = HideStep, .End = ScheduleEnd::Hide});
    return schedule;
}

// ---- building preparation ----

void LevelCreatorScrForScene4::PrepareBuilding(std::size_t k) {
    // The same index k selects the layout row and the Bldg slot, so building numbers used
    // elsewhere are row numbers.
    const scene4::BuildingRow& row = scene4::Buildings()[k];
    BuildingPlan plan{.RoofAt = row.roofPosition,
                      .RoofFall = row.roofDirection,
                      .TopSlope = row.topSlope,
                      .BottomLevel = row.bottomLevel,
                      .DesignTypeV = row.designType,
                      .MaterialStyle = row.materialStyle,
                      .WithRoofWalls = row.withRoofWalls};
    for (const scene4::PlanPoint& corner : row.corners) {
        plan.Footprint.push_back(corner.AtGround());
    }
    // Without this flag plan.Ground keeps its default; with it, the plane lies at the building's
    // own bottom level.
    if (row.groundPlane) {
        plan.Ground = GroundPlane{.Height = row.bottomLevel, .Normal = scene4::GroundNormal};
    }
    // The tw:: prefix is needed because inside the class the plain name finds this member, which
    // takes an index, and hides the free function that takes a plan.
    Bldg[k] = tw::PrepareBuilding(*this, plan);
}

// The seven preparation steps cover indices 0 to 42 without gap or overlap, in batches of 1, 4, 5,
// 6, 5, 9 and 13. Changing one range means adjusting its neighbour.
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
// Last preparation batch. It must finish before Test4a, which makes connections on buildings up to
// index 42.
void LevelCreatorScrForScene4::Test4() {
    for (std::size_t k = 30; k <= 42; ++k) {
        PrepareBuilding(k);
    }
}

// ---- connections and obstacle chains ----

PosDirRotRef LevelCreatorScrForScene4::Connection(std::size_t building, Vec3 point, bool OutConnInstead) {
    // The building must be prepared already, since its pointer is dereferenced. True is passed for
    // connections that lead off a roof and false for those that lead onto one.
    return RoofConnection(*this, *Bldg[building], point, OutConnInstead);
}

// Places the pieces and the poses between which the links will run. The pipe and track objects
// made here are still undefined; t4a to t4k give them their ends much later, so they must not be
// treated as finished geometry in between.
void LevelCreatorScrForScene4::Test4a() {
    using namespace scene4;
    // A join at the edge of the town that nothing is attached to.
    PDRV = MakePosDirRot(FirstJoinPosition, JoinDirection);
    // PDRV is reused for the lone spikes below, so keep_ is what holds on to this join.
    keep_.push_back(PathJoin(PDRV));

    // This exit and BldgIn2 are the two ends that t4a gives to PipeOPH3.
    BldgOut9 = Connection(17, conn::Out9OnBldg17.AtGround(), true);
    PipeOPH3 = std::make_shared<PipeOPH>();
    BldgIn2 = Connection(10, conn::In2OnBldg10.AtGround(), false);
    BldgOut12 = Connection(11, conn::Out12OnBldg11.AtGround(), true);
    PipeOPH10 = std::make_shared<PipeOPH>();

    // Off Bldg28: a bumper with stop into the jump fork.
    auto bumper28 = BumperWithStop(Connection(28, conn::OutOnBldg28.AtGround(), true), ChainFloor);
    keep_.push_back(bumper28);
    // The fork is a member because both of its exits are used later: OutPDR by the track in t4c
    // and OutPDR2 by the pipe in t4d.
    JumpChoice6 = JumpFork(bumper28->OutPDR, 2);
    ExtudedPathCls0 = std::make_shared<ExtudedPathCls>();
    BldgIn1 = Connection(10, conn::In1OnBldg10.AtGround(), false);
    PipeOPH5 = std::make_shared<PipeOPH>();
    BldgIn4 = Connection(20, conn::In4OnBldg20.AtGround(), false);

    // Off Bldg31: the catcher, the box fork, the side-bumper ramp, a bumper, spikes and a fall.
    auto catcher = FallCatcher(Connection(31, conn::OutOnBldg31.AtGround(), true), "Blue");
    keep_.push_back(catcher);
    // The first exit continues at once into the ramp below, while OutPDR2 waits for the track laid
    // in t4g.
    BoxEndChoice23 = BoxEndFork(catcher->OutPDR);
    // Out type 1 does not use the ramp's end pose.
    auto ramp = SideBumperRamp({.InPDRV = BoxEndChoice23->OutPDR,
                                .EntryRotModeV = 1,
                                .OutTypeV = 1,
                                .outPDRForRamp = MakePosDirRot(RampEndPosition, RampEndDirection),
                                .turningRadiusForRamp = 0.4f,
                                .MWMatVar = "Blue"});
    keep_.push_back(ramp);
    auto rampBumper = BumperWithStop(ramp->OutPDR, ChainFloor);
    keep_.push_back(rampBumper);
    auto rampSpikes = SpikeRun(rampBumper);
    keep_.push_back(rampSpikes);
    // Ends this chain; t4e runs a track from its exit to the first entry of JoinPath11.
    BumperFallSpike19 = BumperFallOntoSpikes(rampSpikes->OutPDR);
    ExtudedPathCls15 = std::make_shared<ExtudedPathCls>();

    // Two routes merge here: the track of t4e arrives at InPDR and the pipe of t4b at InPDR2. The
    // common exit goes on to Bldg28 in t4f.
    JoinPath11 = PathJoin(MakePosDirRot(JoinPath11Position, JoinDirection));
    ExtudedPathCls8 = std::make_shared<ExtudedPathCls>();
    BldgIn16 = Connection(28, conn::In16OnBldg28.AtGround(), false);
    ExtudedPathCls13 = std::make_shared<ExtudedPathCls>();
    BldgIn14 = Connection(15, conn::In14OnBldg15.AtGround(), false);

    // Off Bldg30: a track to a bumper with stop and a spike run.
    BldgOut33 = Connection(30, conn::Out33OnBldg30.AtGround(), true);
    ExtudedPathCls31 = std::make_shared<ExtudedPathCls>();
    // The bumper stands at a fixed world offset from the roof exit, so it moves along if that exit
    // moves. The gap between them is bridged by the track of t4h.
    OutPDRV = MakePosDirRot(BldgOut33->Position + Bumper39Offset, Bumper39Direction);
    BumpersWithStopOPS39 = BumperWithStop(OutPDRV, ChainFloor);
    SyncSpikes30 = SpikeRun(BumpersWithStopOPS39);
    ExtudedPathCls29 = std::make_shared<ExtudedPathCls>();
    BldgIn28 = Connection(31, conn::In28OnBldg31.AtGround(), false);

    // Two lone spikes on Bldg30's edge.
    for (const PlanPoint& at : {conn::SpikeAOnBldg30, conn::SpikeBOnBldg30}) {
        PDRV = Connection(30, at.AtGround(), true);
        keep_.push_back(LoneSpike(*PDRV));
    }

    // An entry on Bldg42 that only opens its roof walls.
    Connection(42, conn::InOnBldg42.AtGround(), false);
    BldgOut41 = Connection(41, conn::Out41OnBldg41.AtGround(), true);
    ExtudedPathCls40 = std::make_shared<ExtudedPathCls>();
    // Points OutPDRV at another new pose; the one given to BumpersWithStopOPS39 is not
    // overwritten.
    OutPDRV = MakePosDirRot(BldgOut41->Position + BumperFall32Offset, BumperFall32Direction);
    BumperFallSpike32 = BumperFallOntoSpikes(OutPDRV);
    ExtudedPathCls27 = std::make_shared<ExtudedPathCls>();
    BldgIn26 = Connection(31, conn::In26OnBldg31.AtGround(), false);

    // Off Bldg42, where the ball starts.
    keep_.push_back(BumperWithStop(Connection(42, conn::OutOnBldg42.AtGround(), true), ChainFloor));
}

// Mounts the flappers on roofs, each row naming its building by index. The returned pieces have no
// named member, so keep_ holds them.
void LevelCreatorScrForScene4::Test4f() {
    for (const scene4::FlapperRow& row : scene4::Flappers()) {
        keep_.push_back(RoofFlapper(*this, *Bldg[row.building],
                                    {.SPt = row.start.AtGround(),
                                     .EPt = row.end.AtGround(),
                                     .MotS = row.MotS,
                                     .LowerRLimit = row.LowerRLimit,
                                     .UpperRLimit = row.UpperRLimit}));
    }
}

// ---- pipes and tracks ----

void LevelCreatorScrForScene4::Track(ExtudedPathCls& track, const PosDirRotRef& start,
                                     const PosDirRotRef& end, float TurningRadiusInsideAllowanceV,
                                     bool withCover) {
    using V = BakedStepValues;
    // The dimensions and materials are the same for all tracks of this level; the ends, the
    // turning allowance and the cover are what a caller chooses.
    track.SetAllVariables(V::WallHeight, V::PathWidth, start, end, V::WallThickness, V::TrackFloorMaterial,
                          V::TrackWallMaterial, TurningRadiusInsideAllowanceV, false, false, false,
                          withCover);
    // Takes no arguments and works from the values just set, so it has to follow SetAllVariables.
    track.AnalyzeAndSetPathV2();
}

// First of eleven link steps, each completing one object that Test4a created. They dereference
// members without checks, so Test4a must have run.
void LevelCreatorScrForScene4::t4a() {
    DefinePipe(*PipeOPH3, BldgOut9, BldgIn2, 0.25f);
}
void LevelCreatorScrForScene4::t4b() {
    DefinePipe(*PipeOPH10, BldgOut12, JoinPath11->InPDR2, 0.25f);
}
void LevelCreatorScrForScene4::t4c() {
    Track(*ExtudedPathCls0, JumpChoice6->OutPDR, BldgIn1, 0.3f, false);
}
void LevelCreatorScrForScene4::t4d() {
    // The fork's second exit leaves by pipe, with an allowance of 0.5 where the pipes in t4a and
    // t4b use 0.25.
    DefinePipe(*PipeOPH5, JumpChoice6->OutPDR2, BldgIn4, 0.5f);
}
void LevelCreatorScrForScene4::t4e() {
    // The tracks into and out of JoinPath11 use an allowance of 0.03, a tenth of the 0.3 that
    // several other tracks here have.
    Track(*ExtudedPathCls15, BumperFallSpike19->OutPDR, JoinPath11->InPDR, 0.03f, false);
}
void LevelCreatorScrForScene4::t4f() {
    Track(*ExtudedPathCls8, JoinPath11->OutPDR, BldgIn16, 0.03f, false);
}
void LevelCreatorScrForScene4::t4g() {
    Track(*ExtudedPathCls13, BoxEndChoice23->OutPDR2, BldgIn14, 0.3f, false);
}
void LevelCreatorScrForScene4::t4h() {
    // Ends at the bumper's entry pose; t4i picks the route up again behind the spike run that
    // follows it.
    Track(*ExtudedPathCls31, BldgOut33, BumpersWithStopOPS39->InPDR, 0.3f, false);
}
void LevelCreatorScrForScene4::t4i() {
    Track(*ExtudedPathCls29, SyncSpikes30->OutPDR, BldgIn28, 0.3f, false);
}
void LevelCreatorScrForScene4::t4j() {
    // This track and the one in t4k are the covered ones, on either side of BumperFallSpike32
    // along the route from Bldg41 to Bldg31.
    Track(*ExtudedPathCls40, BldgOut41, BumperFallSpike32->InPDR, 0.35f, true);
}
void LevelCreatorScrForScene4::t4k() {
    Track(*ExtudedPathCls27, BumperFallSpike32->OutPDR, BldgIn26, 0.5f, true);
}

} // namespace tw
