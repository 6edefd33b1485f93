/*
 * Turns the Scene56 tables into buildings, obstacle chains, pipes and roof fixtures through timed
 * steps. Schedule only queues the work; each step runs later and leaves pieces and poses in fields
 * for the steps after it, so the order matters: building preparation, roof connections and chains,
 * pipes and the walled track, then the buildings and their fixtures. The connections close a loop:
 * Bldg14, BoxSideChoice17, chain C, BoxSideChoice9, PipeOPH8, Bldg17, chain D, the walled track
 * and Bldg14 again. PipeOPH16 branches off to Bldg20 and PipeOPH10 to Bldg12, while chain A leaves
 * from Bldg0.
 */
#include "ballcourse/levels/LevelCreatorScrForScene5.h"

namespace tw {

namespace {

using V = BakedStepValues;

BuildingPlan PlanOf(const Scene56::BuildingRow& row) {
    BuildingPlan plan;
    plan.Footprint.reserve(row.Footprint.size());
    // The table holds plan points only, so every corner gets height 0; the levels come from the
    // separate roof and bottom values.
    for (const Scene56::PlanPoint& p : row.Footprint) {
        plan.Footprint.emplace_back(p.x, 0.0f, p.z);
    }
    plan.RoofAt = row.RoofAt;
    plan.RoofFall = row.RoofFall;
    plan.TopSlope = row.TopSlope;
    plan.BottomLevel = row.BottomLevel;
    plan.DesignTypeV = row.DesignTypeV;
    plan.MaterialStyle = row.MaterialStyle;
    // Only rows flagged Ground get a ground plane, a horizontal one at the shared GroundHeight;
    // for other rows the plan keeps its default.
    if (row.Ground) {
        plan.Ground = GroundPlane{Scene56::GroundHeight, Vec3(0.0f, 1.0f, 0.0f)};
    }
    plan.WithRoofWalls = row.WithRoofWalls;
    return plan;
}

} // namespace

BakedSchedule Scene56Track::Schedule(BakedLevelBuilder& builder) {
    // The queued lambdas hold this raw pointer and the track's own this, so builder and track must
    // both stay alive and in place until the last entry has run.
    BakedLevelBuilder* b = &builder;
    BakedSchedule schedule{.Rule = CounterRule::B, .Offset = 0, .TextBeforeWork = false, .Entries = {}};
    auto add = [&](std::int32_t at, LoadingDots text, std::function<void()> work) {
        schedule.Entries.push_back(
            {.At = at, .Text = text, .Work = std::move(work), .End = ScheduleEnd::None});
    };
    add(5, LoadingDots::None, [this, b] { Test4a(*b); });
    add(8, LoadingDots::None, [this, b] { Test4b(*b); });
    add(11, LoadingDots::None, [this, b] { Test4c(*b); });
    add(14, LoadingDots::None, [this, b] { Test4d(*b); });
    add(19, LoadingDots::None, [this] { Test4e(); });
    add(29, LoadingDots::None, [this] { Test4f(); });
    add(39, LoadingDots::One, [this] { TG(); });
    add(49, LoadingDots::Two, [this] { TH(); });
    // Needs the inputs that TH gives the track ten counts earlier, at 49.
    add(59, LoadingDots::Three, [this] { ExtudedPathCls21->AnalyzeAndSetPathV2(); });
    // k is captured by value because the work runs long after the loop has ended. With 22
    // buildings the last one, k = 21, falls at 69 + 10 * 21 = 279, ten counts before the roof
    // fixtures.
    for (std::int32_t k = 0; k < Scene56::BuildingCount; ++k) {
        add(FirstBuildingAt + BuildingEvery * k, DotsCycling(k), [this, k] { DefineBuilding(k); });
    }
    add(289, LoadingDots::Two, [this, b] { TAF(*b); });
    add(299, LoadingDots::Three, [this, b] { TAG(*b); });
    schedule.Entries.push_back({.At = DoneAt, .End = ScheduleEnd::Done});
    schedule.Entries.push_back({.At = HideAt, .End = ScheduleEnd::Hide});
    return schedule;
}

void Scene56Track::Test4() {}

// Fills slot k of Bldg from table row k. Until this has run the slot is null, so connections,
// construction and fixtures for that building must come later.
void Scene56Track::Prepare(BakedLevelBuilder& builder, std::int32_t k) {
    Bldg[static_cast<std::size_t>(k)] =
        PrepareBuilding(builder, PlanOf(Scene56::Buildings()[static_cast<std::size_t>(k)]));
}

void Scene56Track::Test4a(BakedLevelBuilder& builder) {
    for (std::int32_t k = 0; k <= 10; ++k) {
        Prepare(builder, k);
    }
}

// Prepares the buildings Test4a left over. Both steps must be done before Test4c, which reaches
// Bldg0, Bldg14 and Bldg20.
void Scene56Track::Test4b(BakedLevelBuilder& builder) {
    for (std::int32_t k = 11; k < Scene56::BuildingCount; ++k) {
        Prepare(builder, k);
    }
    // Hands Bldg0's entry point to Test4c through the builder's shared working value, so nothing
    // may overwrite V3V between the two steps.
    builder.V3V = Scene56::Bldg0In;
}

void Scene56Track::Test4c(BakedLevelBuilder& builder) {
    // The in-connection on Bldg0 only opens its roof wall.
    RoofConnection(builder, *Bldg[0], builder.V3V, false);

    // Chain A from Bldg0's exit to the stationary bumper that ends the route.
    Bldg0Exit = RoofConnection(builder, *Bldg[0], Scene56::Bldg0Out, true);
    // Each piece starts at the exit pose of the one before, so the chain has to be created in
    // travel order.
    auto catcherA1 = FallCatcher(Bldg0Exit, Scene56::CatcherMaterial);
    auto fallA1 = BumperFallOntoSpikes(catcherA1->OutPDR);
    auto fallA2 = BumperFallOntoSpikes(fallA1->OutPDR);
    auto catcherA2 = FallCatcher(fallA2->OutPDR, Scene56::CatcherMaterial);
    auto jumpA = BumperJump(catcherA2->OutPDR);
    ChainAEnd = StationaryBumper(jumpA->OutPDR, nullptr, Scene56::ChainAAngFromUpCWInDeg);
    // These pieces have no field of their own; without keep_ the track would drop its references
    // to them when this step returns.
    keep_.insert(keep_.end(), {catcherA1, fallA1, fallA2, catcherA2, jumpA});

    // Chain B from Bldg14's north side to the first box fork; the other out-connection only opens
    // the roof wall.
    RoofConnection(builder, *Bldg[14], Scene56::Bldg14OutUnused, true);
    const PosDirRotRef outB = RoofConnection(builder, *Bldg[14], Scene56::Bldg14Out, true);
    auto fallB = BumperFallOntoSpikes(outB);
    BoxSideChoice17 = BoxSideFork(fallB->OutPDR);
    keep_.push_back(fallB);

    PipeOPH16 = std::make_shared<PipeOPH>();
    // The number in a BldgIn name is not a building index: BldgIn15 lies on Bldg20, BldgIn11 on
    // Bldg12, BldgIn24 on Bldg17 and BldgIn22 on Bldg14.
    BldgIn15 = RoofConnection(builder, *Bldg[20], Scene56::Bldg20In, false);

    // Chain C from the fork's start side to the second box fork.
    auto fallC = BumperFallOntoSpikes(BoxSideChoice17->OutPDR2);
    auto jumpC = BumperJump(fallC->OutPDR);
    auto spikesC = SpikeRun(jumpC);
    BoxSideChoice9 = BoxSideFork(spikesC->OutPDR);
    keep_.insert(keep_.end(), {fallC, jumpC, spikesC});
}

// Creates the remaining pipe and track objects and their end poses, but gives them no geometry
// yet. BoxSideChoice9 from Test4c later supplies the start of both pipes.
void Scene56Track::Test4d(BakedLevelBuilder& builder) {
    PipeOPH10 = std::make_shared<PipeOPH>();
    BldgIn11 = RoofConnection(builder, *Bldg[12], Scene56::Bldg12In, false);
    PipeOPH8 = std::make_shared<PipeOPH>();
    BldgIn24 = RoofConnection(builder, *Bldg[17], Scene56::Bldg17In, false);

    // Chain D from Bldg17's exit; the walled track takes it on to Bldg14.
    const PosDirRotRef outD = RoofConnection(builder, *Bldg[17], Scene56::Bldg17Out, true);
    auto fallD = BumperFallOntoSpikes(outD);
    BumperFallSpike23 = BumperFallOntoSpikes(fallD->OutPDR);
    keep_.push_back(fallD);

    ExtudedPathCls21 = std::make_shared<ExtudedPathCls>();
    BldgIn22 = RoofConnection(builder, *Bldg[14], Scene56::Bldg14In, false);
}

void Scene56Track::Test4e() {
    // Takes the fork's first exit; chain C already uses its second one, OutPDR2.
    DefinePipe(*PipeOPH16, BoxSideChoice17->OutPDR, BldgIn15, Scene56::Pipe16TurningRadius);
}

void Scene56Track::Test4f() {
    // The two exits of BoxSideChoice9 are split the same way: OutPDR feeds this pipe to Bldg12,
    // and OutPDR2 feeds the pipe that TG lays to Bldg17.
    DefinePipe(*PipeOPH10, BoxSideChoice9->OutPDR, BldgIn11, Scene56::Pipe10TurningRadius);
}

void Scene56Track::TG() {
    DefinePipe(*PipeOPH8, BoxSideChoice9->OutPDR2, BldgIn24, Scene56::Pipe8TurningRadius);
}

// Sets the walled track's inputs, from the end of chain D to the entry on Bldg14; the path is
// worked out in a later step. Test4d must have made the track, BumperFallSpike23 and BldgIn22.
void Scene56Track::TH() {
    ExtudedPathCls21->SetAllVariables(V::WallHeight, V::PathWidth, BumperFallSpike23->OutPDR, BldgIn22,
                                      V::WallThickness, V::TrackFloorMaterial, V::TrackWallMaterial,
                                      Scene56::Track21Allowance, false, false, false, false);
}

void Scene56Track::TI() {
    ExtudedPathCls21->AnalyzeAndSetPathV2();
}

// k must lie from 0 to BuildingCount - 1, since the array access is unchecked, and the slot must
// have been prepared.
void Scene56Track::DefineBuilding(std::int32_t k) {
    ConstructBuilding(*Bldg[static_cast<std::size_t>(k)]);
}

// Appends to Flappers in table order; TAG then adds the last flapper, so the indices in that list
// depend on TAF running first and on each step running once.
void Scene56Track::TAF(BakedLevelBuilder& builder) {
    for (const Scene56::FlapperRow& row : Scene56::FirstFlappers) {
        Flappers.push_back(RoofFlapper(builder, *Bldg[static_cast<std::size_t>(row.Building)],
                                       {row.SPt, row.EPt, row.MotS, row.LowerRLimit, row.UpperRLimit}));
    }
}

void Scene56Track::TAG(BakedLevelBuilder& builder) {
    const Scene56::FlapperRow& last = Scene56::LastFlapper;
    Flappers.push_back(RoofFlapper(builder, *Bldg[static_cast<std::size_t>(last.Building)],
                                   {last.SPt, last.EPt, last.MotS, last.LowerRLimit, last.UpperRLimit}));
    for (const Scene56::BumperRow& row : Scene56::RoofBumpers) {
        Bumpers.push_back(RoofBumper(builder, *Bldg[static_cast<std::size_t>(row.Building)],
                                     {row.SPt, row.EPt, row.Length, row.Width}));
    }
}

} // namespace tw
