/*
 * Builds the level as a run of numbered steps that MakeSchedule queues and BuildStep carries out.
 * Buildings are prepared first, then the chains place their pieces on roof connections and table
 * poses, and after that buildings are constructed and links laid between the poses the pieces
 * expose. The steps communicate through the named member fields, which PoseOf looks up by
 * enumerator when a table row refers to a piece. The order therefore matters: a row can be
 * resolved only once the piece it names has been built. Tracks and pipes find their own named
 * field by counting how many came before them.
 */
#include "ballcourse/levels/LevelCreatorScrForScene3.h"

#include <array>

namespace tw {

namespace {

using Scene3::Pose;

// A JoinPath is entered slightly downhill: its entry direction gets this y, x and z kept.
constexpr float JoinEntryDip = -0.2f;

using Builder = LevelCreatorScrForScene3;
// The named fields of the tracks and of the pipes, in the order the link table lays them.
constexpr std::array<std::shared_ptr<ExtudedPathCls> Builder::*, 14> TrackFields = {
    &Builder::ExtudedPathCls4,  &Builder::ExtudedPathCls51, &Builder::ExtudedPathCls32,
    &Builder::ExtudedPathCls56, &Builder::ExtudedPathCls50, &Builder::ExtudedPathCls47,
    &Builder::ExtudedPathCls45, &Builder::ExtudedPathCls44, &Builder::ExtudedPathCls42,
    &Builder::ExtudedPathCls27, &Builder::ExtudedPathCls19, &Builder::ExtudedPathCls15,
    &Builder::ExtudedPathCls9,  &Builder::ExtudedPathCls8};
// PipeFields is indexed by the number of pipes already built, so its order must match the order of
// the pipe rows in Scene3::Links. The same holds for TrackFields and the track rows.
constexpr std::array<std::shared_ptr<PipeOPH> Builder::*, 3> PipeFields = {
    &Builder::PipeOPH28, &Builder::PipeOPH23, &Builder::PipeOPH11};

// Makes a new pose object on each call, so a later change to it, such as the dip in Join, leaves
// the layout table's values alone.
PosDirRotRef NewPose(Vec3 position, Vec3 heading) {
    auto pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = heading;
    pose->RotationAngle = 0.0f;
    return pose;
}

} // namespace

BakedSchedule LevelCreatorScrForScene3::MakeSchedule() {
    BakedSchedule schedule{
        .Rule = CounterRule::A, .Offset = StepOffset, .TextBeforeWork = true, .Entries = {}};
    // The loop gives one entry for each step from 0 to 36. Index 37 gets no entry, so a counter
    // step passes between the last build work and DoneStep at 38.
    for (std::int32_t s = 0; s <= LastBuildStep; ++s) {
        // The step number is captured by value because the loop variable is gone when the work
        // runs. The builder is captured as a pointer and must outlive the schedule.
        schedule.Entries.push_back({.At = s, .Text = DotsCycling(s), .Work = [this, s] {
                                        BuildStep(s);
                                    }});
    }
    schedule.Entries.push_back({.At = DoneStep, .End = ScheduleEnd::Done});
    schedule.Entries.push_back({.At = HideStep, .End = ScheduleEnd::Hide});
    return schedule;
}

// Runs one step and expects the earlier ones to have run, since the chains, links and
// constructions read members that those steps filled. Steps 0 to 11 are picked by the switch;
// later steps fall through to the two range checks below it.
void LevelCreatorScrForScene3::BuildStep(std::int32_t s) {
    // Steps 12 to 27 lay the links; step 15 lays two pipes.
    constexpr std::int32_t FirstLinkStep = 12;
    // This step takes two rows, so the sixteen steps 12 to 27 cover seventeen rows, matching the
    // fourteen track fields plus three pipe fields.
    constexpr std::int32_t PipeStep = 15;
    constexpr std::int32_t LastLinkStep = 27;
    // The buildings defined after the chains, and those defined after the links.
    constexpr std::array<std::int32_t, 3> EarlyBuildings = {6, 7, 10};
    // Together with EarlyBuildings this names each index from 0 to 11 once, so no building is
    // constructed twice or left out. Nine entries from step 28 on end at step 36, which is
    // LastBuildStep.
    constexpr std::array<std::int32_t, 9> LateBuildings = {0, 1, 2, 3, 4, 5, 8, 9, 11};
    constexpr std::int32_t FirstLateStep = 28;
    switch (s) {
    case 0:
    case 1:
        // Six buildings a step.
        for (std::int32_t i = 6 * s; i < 6 * s + 6; ++i) {
            // Step 0 fills indices 0 to 5 and step 1 fills 6 to 11. The chains need these objects,
            // because Connection dereferences Bldg entries from step 2 on.
            Bldg[static_cast<std::size_t>(i)] =
                PrepareBuilding(*this, Scene3::Buildings[static_cast<std::size_t>(i)]);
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
        // Uses the second exit of the box end fork that ChainB built in step 2; the first exit was
        // already continued there.
        FallMVCatch36 = Shaft(BoxEndChoice37->OutPDR2);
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
        // Construction starts here, after steps 2 to 8 have made the roof connections. Step 9
        // takes building 6, step 10 building 7 and step 11 building 10.
        ConstructBuilding(*Bldg[static_cast<std::size_t>(EarlyBuildings[static_cast<std::size_t>(s - 9)])]);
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
            // The extra 1 makes up for the second row laid at the pipe step: step 16 lays row 5
            // and step 27 lays row 16.
            BuildLink(Scene3::Links[static_cast<std::size_t>(s - FirstLinkStep + 1)]);
        }
        return;
    }
    if (s >= FirstLateStep && s <= LastBuildStep) {
        ConstructBuilding(
            *Bldg[static_cast<std::size_t>(LateBuildings[static_cast<std::size_t>(s - FirstLateStep)])]);
    }
}

// Resolves a table row to a pose on the roof of a prepared building. Bldg at that index must be
// set, as it is dereferenced without a check.
PosDirRotRef LevelCreatorScrForScene3::Connection(const Scene3::ConnectionRow& row) {
    return RoofConnection(*this, *Bldg[static_cast<std::size_t>(row.building)], row.point, row.out);
}

PosDirRotRef LevelCreatorScrForScene3::Explicit(const Scene3::ExplicitPose& row) const {
    // World has no pose object and counts as the origin, so such a row gives absolute coordinates.
    // Otherwise row.at is added to the position of an already built piece, along the world axes;
    // that piece's direction plays no part.
    const Vec3 base = row.from == Pose::World ? Vec3() : PoseOf(row.from)->Position;
    return NewPose(base + row.at, row.heading);
}

// Maps an enumerator to the pose held by a member at the time of the call. The result is the
// shared pose object itself, so links see later changes to it. For a piece's entry or exit the
// member is dereferenced, so the piece must exist by then.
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

// Lays one link between two resolved poses and files it both in its list and in its named field.
// Rows must be passed in table order, once each, since the field is chosen by how many links of
// that kind exist.
void LevelCreatorScrForScene3::BuildLink(const Scene3::LinkRow& row) {
    const PosDirRotRef from = PoseOf(row.from);
    const PosDirRotRef to = PoseOf(row.to);
    if (row.pipe) {
        auto pipe = Pipe(from, to, row.allowance);
        // The size is read before the push, so the third pipe finds two in the list and goes to
        // PipeFields[2], PipeOPH11. A fourth would make at() throw rather than write past the
        // table.
        this->*PipeFields.at(Pipes.size()) = pipe;
        Pipes.push_back(pipe);
        return;
    }
    auto track = WalledTrack(from, to, row.allowance, {.WithCover = row.cover});
    this->*TrackFields.at(Tracks.size()) = track;
    Tracks.push_back(track);
}

// Chain A, off the roof of Bldg4: two falls onto spikes, a fall shaft, a bumper jump and the
// stationary bumper that ends the course.
void LevelCreatorScrForScene3::ChainA() {
    // Stored before Explicit runs, because PoseOf can offer BldgOut6 as the base of a start row.
    BldgOut6 = Connection(Scene3::Roofs.BldgOut6);
    BumperFallSpike5 = FallOntoSpikes(Explicit(Scene3::Starts.BumperFallSpike5));
    auto second = FallOntoSpikes(BumperFallSpike5->OutPDR);
    auto shaft = Shaft(second->OutPDR);
    auto jump = Jump(shaft->OutPDR);
    // Not passed through Keep; the LastBumper member holds it alive instead.
    LastBumper = StationaryBumper(jump->OutPDR, nullptr, -10.0f);
}

// Chain B, off the roof of Bldg11: a fall onto spikes, a bumper jump, a spike run, a bumper jump
// and the box end fork; its wall catcher's exit leads on through BumperFallSpike35.
void LevelCreatorScrForScene3::ChainB() {
    BldgOut53 = Connection(Scene3::Roofs.BldgOut53);
    BumperFallSpike52 = FallOntoSpikes(Explicit(Scene3::Starts.BumperFallSpike52));
    auto jump = Jump(BumperFallSpike52->OutPDR);
    // Spikes takes the preceding piece itself, not its exit pose, unlike the other chain links.
    auto spikes = Spikes(jump);
    auto secondJump = Jump(spikes->OutPDR);
    BoxEndChoice37 = BoxEndFork(secondJump->OutPDR);
    BumperFallSpike35 = FallOntoSpikes(BoxEndChoice37->OutPDR);
}

// The entry bumper and the closing path go into members because PoseOf hands out their poses to
// later rows; the spike run between them is only held by KeptUnits.
void LevelCreatorScrForScene3::ChainC() {
    BumpersWithStopOPS34 = JumpWithStop(Explicit(Scene3::Starts.BumpersWithStopOPS34));
    auto spikes = Spikes(BumpersWithStopOPS34);
    PlainPathOPH26 = Path(spikes->OutPDR);
}

// Chain D, where the ball starts: a side bumper kicks it up a covered ramp to R, then a bumper
// with stop, a spike run and the jump fork.
void LevelCreatorScrForScene3::ChainD() {
    PDRV = Explicit(Scene3::Starts.RampD);
    auto rampEnd = Explicit(Scene3::Starts.RampDEnd);
    StartRamp = SideBumperRamp({.InPDRV = PDRV,
                                .EntryRotModeV = static_cast<std::int32_t>(SideBumperEntry::KickBack),
                                .OutTypeV = static_cast<std::int32_t>(RampOut::CoveredTrack),
                                .outPDRForRamp = rampEnd,
                                .turningRadiusForRamp = Scene3::RampDTurningRadius});
    // The ramp's end and this bumper's entry are the same pose object, so the two pieces meet
    // without a track between them.
    auto stop = JumpWithStop(rampEnd);
    SyncSpikes49 = Spikes(stop);
    JumpChoice55 = Fork(Explicit(Scene3::Starts.JumpChoice55));
}

void LevelCreatorScrForScene3::ChainE() {
    BldgIn54 = Connection(Scene3::Roofs.BldgIn54);
    BumperFallSpike48 = FallOntoSpikes(Explicit(Scene3::Starts.BumperFallSpike48));
    JoinPath24 = Join(BumperFallSpike48->OutPDR);
    SideBumpRamp46 = TopBumperRamp(Explicit(Scene3::Starts.SideBumpRamp46));
    // Works out the entry of the next ramp now and leaves it in OutPDRV for StepSeven, which
    // builds the ramp in the following step.
    OutPDRV = Explicit(Scene3::Starts.SideBumpRamp43);
}

void LevelCreatorScrForScene3::StepSeven() {
    SideBumpRamp43 = TopBumperRamp(OutPDRV);
    // Chain F.
    BumpersWithStopOPS41 = JumpWithStop(Explicit(Scene3::Starts.BumpersWithStopOPS41));
    auto spikes = Spikes(BumpersWithStopOPS41);
    auto fall = FallOntoSpikes(spikes->OutPDR);
    PlainPathOPH18 = Path(fall->OutPDR);
    // Chain G.
    JoinPath29 = Join(Explicit(Scene3::Starts.JoinPath29));
    auto fallG = FallOntoSpikes(JoinPath29->OutPDR);
    auto path = Path(fallG->OutPDR);
    FallMVCatch21 = Shaft(path->OutPDR);
    // Both exits of this fork are continued in StepEight, so step 7 must come before step 8.
    BoxSideChoice20 = BoxSideFork(Explicit(Scene3::Starts.BoxSideChoice20));
}

void LevelCreatorScrForScene3::StepEight() {
    SideBumpRamp17 = TopBumperRamp(BoxSideChoice20->OutPDR);
    // Chain H.
    PlainPathOPH14 = Path(Explicit(Scene3::Starts.PlainPathOPH14));
    JumpChoice13 = Fork(PlainPathOPH14->OutPDR);
    BumperFallSpike10 = FallOntoSpikes(Explicit(Scene3::Starts.BumperFallSpike10));
    // These two roof entries start no chain here; they are stored so that PoseOf can return them
    // as ends of links.
    BldgIn7 = Connection(Scene3::Roofs.BldgIn7);
    BldgIn12 = Connection(Scene3::Roofs.BldgIn12);
    // The box side fork's other end: a ramp that leads nowhere.
    TopBumperRamp(BoxSideChoice20->OutPDR2);
}

// Stores a second reference in KeptUnits and hands the piece back, so a chain may keep it just in
// a local variable or ignore the result. The shared_ptr<void> still destroys the piece as its real
// type.
template <class Unit> std::shared_ptr<Unit> LevelCreatorScrForScene3::Keep(std::shared_ptr<Unit> unit) {
    KeptUnits.push_back(unit);
    return unit;
}

std::shared_ptr<BumperFallSpike> LevelCreatorScrForScene3::FallOntoSpikes(const PosDirRotRef& entry) {
    return Keep(BumperFallOntoSpikes(entry));
}

std::shared_ptr<BumperOPS> LevelCreatorScrForScene3::Jump(const PosDirRotRef& entry) {
    return Keep(BumperJump(entry));
}

std::shared_ptr<BumpersWithStopOPS> LevelCreatorScrForScene3::JumpWithStop(const PosDirRotRef& entry) {
    return Keep(BumperWithStop(entry, "PathFloorMat2"));
}

std::shared_ptr<SyncSpikes>
LevelCreatorScrForScene3::Spikes(const std::shared_ptr<ObstaclePlaceHolder>& from) {
    return Keep(SpikeRun(from));
}

std::shared_ptr<PlainPathOPH> LevelCreatorScrForScene3::Path(const PosDirRotRef& entry) {
    // Over a length of 1 the slope of -0.3 lowers the path by 0.3.
    return Keep(PlainPathLink(
        {.SPDV = entry, .SlopeV = -0.3f, .LengthV = 1.0f, .MaterialStr = "Beige", .SlopedBottom = true}));
}

std::shared_ptr<JumpChoice> LevelCreatorScrForScene3::Fork(const PosDirRotRef& entry) {
    return Keep(JumpFork(entry, PlainPathOPH::TurnPlus90));
}

std::shared_ptr<FallMVCatch> LevelCreatorScrForScene3::Shaft(const PosDirRotRef& entry) {
    return Keep(FallCatcher(entry, "Blue"));
}

std::shared_ptr<JoinPath> LevelCreatorScrForScene3::Join(const PosDirRotRef& entry) {
    // The entry pose object itself is dipped: the track that ends there sees the same pose.
    entry->Direction.y = JoinEntryDip;
    // Runs after the dip so that the join is built from the changed direction: a heading of (1, 0,
    // 0) arrives as (1, -0.2, 0). The vector is not normalized again.
    return Keep(PathJoin(entry));
}

// Gives each ramp an end pose of its own, so ramps built through here never share one.
std::shared_ptr<SideBumpRamp> LevelCreatorScrForScene3::TopBumperRamp(const PosDirRotRef& entry) {
    return Keep(SideBumperRamp({.InPDRV = entry,
                                .EntryRotModeV = static_cast<std::int32_t>(SideBumperEntry::KickLeft),
                                .OutTypeV = static_cast<std::int32_t>(RampOut::TopBumper),
                                .outPDRForRamp = MakePosDirRot(),
                                .turningRadiusForRamp = 0.4f}));
}

} // namespace tw
