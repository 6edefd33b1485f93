/*
 * Lays the recurring parts of a ball course by combining the fixed BakedStepValues with the
 * caller's own arguments and calling the units' defining methods in order. The building and roof
 * functions that take a builder also write its working values, so a later call replaces the pose
 * or point left by an earlier one. The other functions touch no builder: what they make is tied to
 * the course only through the poses and place-holders passed in.
 */
#include "ballcourse/levels/BakedSteps.h"

namespace tw {

namespace {

using V = BakedStepValues;

} // namespace

std::shared_ptr<BuildingCreator> PrepareBuilding(BakedLevelBuilder& builder, const BuildingPlan& plan) {
    // A fresh array for each building, because PreDefine leaves the building pointing at it.
    // Refilling the old array would change the outline of a building prepared earlier. V3B is
    // replaced by the next call, so Footprints is what keeps this array alive after that.
    builder.V3B = std::make_shared<std::vector<Vec3>>(plan.Footprint);
    builder.Footprints.push_back(builder.V3B);
    builder.PDRV = MakePosDirRot(plan.RoofAt, plan.RoofFall);
    // A local value is passed on rather than builder.PDV, which is left untouched by a plan
    // without ground and may still hold the plane of an earlier building.
    std::optional<PosDir> ground;
    if (plan.Ground) {
        // The plane's point lies straight below or above the roof point: RoofAt (2, 5, 3) with
        // Height 1 gives (2, 1, 3).
        builder.PDV = PosDir(Vec3(plan.RoofAt.x, plan.Ground->Height, plan.RoofAt.z), plan.Ground->Normal);
        ground = builder.PDV;
    }
    auto building = std::make_shared<BuildingCreator>();
    building->PreDefine(*builder.V3B, builder.PDRV, plan.TopSlope, nullptr, V::MidSlope, plan.BottomLevel,
                        V::FloorThickness, V::WindowThickness, plan.DesignTypeV, plan.MaterialStyle, ground,
                        plan.WithRoofWalls, false);
    return building;
}

// The second stage for a building from PrepareBuilding. Being a call of its own, it can go into a
// later schedule entry than the preparation.
void ConstructBuilding(BuildingCreator& building) {
    building.Define();
}

PosDirRotRef RoofConnection(BakedLevelBuilder& builder, BuildingCreator& building, Vec3 point,
                            bool OutConnInstead) {
    builder.V3V = point;
    // AddInConnection makes both kinds; the flag alone turns the result into an out-connection.
    return building.AddInConnection(builder.V3V, OutConnInstead);
}

PosDirRotRef RoofFixturePose(BakedLevelBuilder& builder, const BuildingCreator& building, Vec3 SPt,
                             Vec3 EPt) {
    // From here PDRV no longer holds the building's roof pose. Take that pose before placing a
    // fixture if it is still needed.
    builder.PDRV = building.PDRProjectionAtTop(SPt, EPt);
    PosDirRot& pose = *builder.PDRV;
    // The lift is along world up, not along the roof normal, so x and z stay exactly where the
    // projection put them.
    pose.Position = pose.Position + Vec3(0.0f, V::FixtureLift, 0.0f);
    // The heading must be taken now, while Direction still points from SPt towards EPt; below it
    // becomes the roof normal. Dropping y leaves the plan direction, which is not normalised
    // again: (0.6, -0.2, 0.7) becomes (0.6, 0, 0.7).
    builder.V3V = Vec3(pose.Direction.x, 0.0f, pose.Direction.z);
    // The angle is measured clockwise about world up, starting from the positive x axis.
    pose.RotationAngle = static_cast<float>(
        builder.MF.FindAngleCW(Vec3(), Vec3(1.0f, 0.0f, 0.0f), builder.V3V, Vec3::Up(), V::HeadingTolerance));
    pose.Direction = building.PDT.Direction;
    return builder.PDRV;
}

std::shared_ptr<Flapper> RoofFlapper(BakedLevelBuilder& builder, const BuildingCreator& building,
                                     const RoofFlapperPlan& plan) {
    const PosDirRotRef pose = RoofFixturePose(builder, building, plan.SPt, plan.EPt);
    auto flapper = std::make_shared<Flapper>();
    // The flapper is handed the shared pose object that PDRV also refers to, so writing through
    // PDRV before the next fixture replaces it would change this pose as well.
    flapper->CrFlapperGO(pose, V::FlapperMaterial, V::FlapperMotorForce, plan.MotS, plan.LowerRLimit,
                         plan.UpperRLimit);
    return flapper;
}

std::shared_ptr<BumperOnBuilding> RoofBumper(BakedLevelBuilder& builder, const BuildingCreator& building,
                                             const RoofBumperPlan& plan) {
    const PosDirRotRef pose = RoofFixturePose(builder, building, plan.SPt, plan.EPt);
    auto bumper = std::make_shared<BumperOnBuilding>();
    bumper->Define(*pose, plan.Length, plan.Width, V::RoofBumperForce, true, false);
    return bumper;
}

std::shared_ptr<ExtudedPathCls> NewWalledTrack(const PosDirRotRef& start, const PosDirRotRef& end,
                                               float TurningRadiusInsideAllowanceV, WalledTrackStyle style) {
    auto track = std::make_shared<ExtudedPathCls>();
    // The one EndCaps setting fills three separate arguments, so the caps are switched on or off
    // together.
    track->SetAllVariables(style.WallHt, V::PathWidth, start, end, V::WallThickness, V::TrackFloorMaterial,
                           V::TrackWallMaterial, TurningRadiusInsideAllowanceV, style.EndCaps, style.EndCaps,
                           style.EndCaps, style.WithCover);
    return track;
}

std::shared_ptr<ExtudedPathCls> WalledTrack(const PosDirRotRef& start, const PosDirRotRef& end,
                                            float TurningRadiusInsideAllowanceV, WalledTrackStyle style) {
    auto track = NewWalledTrack(start, end, TurningRadiusInsideAllowanceV, style);
    // The path is worked out from the poses here, so both must have their final values before this
    // function is called. Use NewWalledTrack when one of them is still to be set.
    track->AnalyzeAndSetPathV2();
    return track;
}

std::shared_ptr<ObstPathCls> SolidWalledTrack(const PosDirRotRef& start, const PosDirRotRef& end,
                                              const std::string& MaterialStr) {
    auto track = std::make_shared<ObstPathCls>();
    track->SetAllVariables(V::WallHeight, V::PathWidth, start, end, V::WallThickness, MaterialStr,
                           V::SolidTrackAllowance);
    track->AnalyzeAndSetPathV2();
    // This track type has a separate call for its scene objects, which follows the path analysis;
    // WalledTrack has no such step.
    track->CreateGOs();
    return track;
}

void DefinePipe(PipeOPH& pipe, const PosDirRotRef& InPDRV, const PosDirRotRef& OutPDRV,
                float TurningRadiusV) {
    pipe.Define(InPDRV, OutPDRV, V::PipeRadius, TurningRadiusV, true, true, true);
}

std::shared_ptr<PipeOPH> Pipe(const PosDirRotRef& InPDRV, const PosDirRotRef& OutPDRV, float TurningRadiusV) {
    auto pipe = std::make_shared<PipeOPH>();
    // Goes through DefinePipe so that a pipe made here and one made earlier get the same fixed
    // arguments.
    DefinePipe(*pipe, InPDRV, OutPDRV, TurningRadiusV);
    return pipe;
}

std::shared_ptr<BumperOPS> BumperJump(const PosDirRotRef& InPDRV, const BumperJumpSet& set) {
    auto jump = std::make_shared<BumperOPS>();
    // An entry at height 1.5 with the standard 0.2 gives a bottom of 1.3. A BottomLevel in the set
    // wins, and only then is the entry pose not read here; otherwise InPDRV must not be null.
    const float bottom = set.BottomLevel ? *set.BottomLevel : InPDRV->Position.y - set.BottomBelowEntry;
    jump->DefineBOP(InPDRV, set.Slope, bottom, set.DLevel, set.FromObstType, set.HasSpikesAtStopper,
                    set.BumperForce, set.InTime, set.OutTime, set.SideWallHtV, set.AdditionalLengthOnStart,
                    set.AdditionalLengthOnEnd, set.IsSlopedBottom, set.VerticalSWall, set.VerticalEWall);
    return jump;
}

std::shared_ptr<BumperV2OPS> StationaryBumper(const PosDirRotRef& InPDRV,
                                              const std::shared_ptr<ObstaclePlaceHolder>& FromOPH,
                                              float AngFromUpCWInDeg) {
    auto bumper = std::make_shared<BumperV2OPS>();
    // The entry pose comes first in this function but last in Define; keep the order in mind when
    // changing either call.
    bumper->Define(FromOPH, AngFromUpCWInDeg, V::StationaryBumperMaterial, InPDRV);
    return bumper;
}

std::shared_ptr<BumpersWithStopOPS> BumperWithStop(const PosDirRotRef& InPDRV,
                                                   const std::string& MaterialStr) {
    auto unit = std::make_shared<BumpersWithStopOPS>();
    // Only the entry pose and the material vary between uses. The stop's slope of -0.3 is the same
    // constant that JumpFork passes.
    unit->DefineBWS(InPDRV, V::StopSlope, UnsetFloat, false, nullptr, V::BumperForce, 1.0f, 1.0f,
                    V::WallHeight, 0.0f, false, MaterialStr);
    return unit;
}

std::shared_ptr<BumperFallSpike> BumperFallOntoSpikes(const PosDirRotRef& InPDRV) {
    auto piece = std::make_shared<BumperFallSpike>();
    piece->Define(InPDRV, 0.0f);
    return piece;
}

std::shared_ptr<FallMVCatch> FallCatcher(const PosDirRotRef& InPDRV, const std::string& MatVar) {
    auto unit = std::make_shared<FallMVCatch>();
    // The pose is dereferenced, so unlike a stationary bumper's it may not be null. The entrance
    // is always the straight one, cast because it is passed as a plain integer.
    unit->Define(*InPDRV, static_cast<int>(FallEntrance::Straight), false, MatVar);
    return unit;
}

std::shared_ptr<SyncSpikes> SpikeRun(const std::shared_ptr<ObstaclePlaceHolder>& FromObst) {
    auto unit = std::make_shared<SyncSpikes>();
    // No entry pose is passed: FromObst is the run's only link to the course before it.
    unit->Define(5, FromObst, false, 0.3f, 0.01f);
    return unit;
}

std::shared_ptr<FallSpike> FallingSpikes(std::int64_t DLevel,
                                         const std::shared_ptr<ObstaclePlaceHolder>& FromObst,
                                         bool ShorterSpikes, float WallHt) {
    auto unit = std::make_shared<FallSpike>();
    unit->Define(DLevel, FromObst, ShorterSpikes, nullptr, WallHt);
    return unit;
}

std::shared_ptr<PlainPathOPH> PlainPathLink(const PlainPathPlan& plan) {
    auto unit = std::make_shared<PlainPathOPH>();
    // Shares DefinePlainPath with units made earlier, so a change to the fixed arguments reaches
    // both.
    DefinePlainPath(*unit, plan);
    return unit;
}

void DefinePlainPath(PlainPathOPH& unit, const PlainPathPlan& plan) {
    // BottomLevel goes through unchanged, including the UnsetFloat that a plan holds when the
    // caller gives no level.
    unit.Define(plan.SPDV, plan.BottomLevel, plan.SlopeV, V::PathWidth, plan.LengthV, plan.VertSWall,
                plan.VertEWall, V::WallHeight, V::WallThickness, true, false, nullptr, plan.OrientationV,
                false, false, plan.MaterialStr, plan.SlopedBottom, plan.PhysicMatV);
}

std::shared_ptr<SideBumpRamp> SideBumperRamp(const SideBumpRampPlan& plan) {
    auto unit = std::make_shared<SideBumpRamp>();
    // The entry, exit and turning settings have to be in place first, since Define receives
    // nothing but the material.
    unit->PreAssignVariables(plan.InPDRV, plan.EntryRotModeV, V::SideRampBaseLength, plan.OutTypeV, 1, 1.0f,
                             plan.outPDRForRamp, plan.turningRadiusForRamp);
    unit->Define(plan.MWMatVar);
    return unit;
}

std::shared_ptr<BoxSideChoice> BoxSideFork(const PosDirRotRef& InPDRV) {
    auto unit = std::make_shared<BoxSideChoice>();
    unit->Define(InPDRV);
    return unit;
}

std::shared_ptr<BoxEndChoice> BoxEndFork(const PosDirRotRef& InPDRV) {
    auto unit = std::make_shared<BoxEndChoice>();
    unit->Define(InPDRV, true, false, true);
    return unit;
}

std::shared_ptr<JumpChoice> JumpFork(const PosDirRotRef& InPDRV, std::int32_t out2Orientation) {
    auto unit = std::make_shared<JumpChoice>();
    // The second argument is UnsetFloatSmall, a different constant from the UnsetFloat used for
    // other units.
    unit->Define(InPDRV, UnsetFloatSmall, V::StopSlope, true, out2Orientation);
    return unit;
}

std::shared_ptr<JoinPath> PathJoin(const PosDirRotRef& InPDRV, bool UseInDirForOutDir) {
    auto join = std::make_shared<JoinPath>();
    join->Define(*InPDRV, V::WallHeight, V::JoinFloorMaterial, V::TrackWallMaterial, UseInDirForOutDir);
    return join;
}

std::shared_ptr<HorizontalBoxNoWall> SlidingBoxWithExits(const SlidingBoxPlan& plan) {
    auto box = std::make_shared<HorizontalBoxNoWall>();
    // The order matters: the box gets its size and entry, then each child is reserved at its exit,
    // and only then is the box defined. A child added to the plan after this call gets no exit.
    box->PreAssignVariables(plan.OrientationFromFromObst, plan.TotalLengthV, false, plan.FromOPHRefV,
                            plan.InPDRV, plan.MovementLimitFromStartV);
    for (const BoxChild& child : plan.Children) {
        // DiscLoc counts box lengths, not distance: with lengths of 0.15, a DiscLoc of 2 means 0.3
        // along the box.
        box->ConnectOPHToExitPref(child.OPH, child.TypeV, child.DiscLoc);
    }
    box->Define();
    return box;
}

void DefineMovingWallCatcher(WallMoveCatchV2OPS& catcher,
                             const std::shared_ptr<ObstaclePlaceHolder>& FromObst) {
    // The catcher is passed in rather than made here because it may already be reserved as a
    // sliding box's child; a new one would not have that exit.
    catcher.Define(FromObst);
}

std::shared_ptr<UpDownAimJumpOPS>
UpDownJump(const PosDirRotRef& InPDRV, const std::shared_ptr<ObstaclePlaceHolder>& FromOPH, float HeightV) {
    auto unit = std::make_shared<UpDownAimJumpOPS>();
    unit->Define(InPDRV, 1, ObsType::BumperV2, FromOPH, false, HeightV);
    return unit;
}

std::shared_ptr<SimpleSpike> LoneSpike(const PosDirRot& PDRV) {
    auto spike = std::make_shared<SimpleSpike>();
    // Takes the pose by reference instead of as a shared object, so a pose built on the spot will
    // do.
    spike->Define(PDRV);
    return spike;
}

} // namespace tw
