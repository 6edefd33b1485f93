/*
 * Turns an entry and an exit pose into a walled track. SetAllVariables must come first, because
 * AnalyzeAndSetPathV2 works only from the stored fields: it plans the centre line, records its
 * three pieces, samples them into PathPDRs and then sweeps one cross-section per part along those
 * samples. Floor, walls and cover share the same samples, which keeps them aligned through bends
 * and twists.
 */
#include "ballcourse/pieces/ExtudedPathCls.h"

#include "ballcourse/pieces/TrackSections.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"

#include <cmath>
#include <memory>

namespace tw {

namespace {

constexpr float CoveredWallMin = 0.2f;
constexpr float CoveredWallHeight = 0.3f;
constexpr float SampleStep = 0.1f;
constexpr float TwoPi = 6.2831855f;
constexpr float Pi = 3.1415927f;
constexpr int MaxTurnsRemoved = 10;

} // namespace

ExtudedPathCls::ExtudedPathCls() : MainPathTrisPlane(3) {}

void ExtudedPathCls::SetAllVariables(float WallHtVar, float PathWidthVar, PosDirRotRef StartPosDir,
                                     PosDirRotRef EndPosDir, float WallThicknessVar,
                                     const std::string& MaterialStr, const std::string& WallMatStrV,
                                     float TurningRadiusInsideAllowanceV, bool WithEndCapsFloorV,
                                     bool WithEndCapsWallV, bool floorHasNoStartCap, bool withCover) {
    // Under a cover a wall of 0.1 becomes 0.3, while 0.2 or 0.25 is kept as given; without a cover
    // even a zero height passes unchanged.
    WallHt = withCover && WallHtVar < CoveredWallMin ? CoveredWallHeight : WallHtVar;
    PathWidth = PathWidthVar;
    SPosDirR = std::move(StartPosDir);
    EPosDirR = std::move(EndPosDir);
    WallThickness = WallThicknessVar;
    MaterialString = MaterialStr;
    WallMatStr = WallMatStrV;
    TurningRadiusInsideAllowance = TurningRadiusInsideAllowanceV;
    WithEndCapsFloor = WithEndCapsFloorV;
    WithEndCapsWall = WithEndCapsWallV;
    FloorHasNoStartCap = floorHasNoStartCap;
    WithCover = withCover;
}

float ExtudedPathCls::ShortestTwist(float Rs, float Re) {
    float d = Re - Rs;
    for (int i = 0; i < MaxTurnsRemoved && std::fabs(d) > TwoPi; ++i) {
        d += d > 0.0f ? -TwoPi : TwoPi;
    }
    // From 0.5 to 6.0 the difference 5.5 is more than a half turn, so it becomes 5.5 - 6.283 =
    // -0.783, a short roll the other way.
    if (std::fabs(d) > Pi) {
        d += d > 0.0f ? -TwoPi : TwoPi;
    }
    return d;
}

Ref<SceneObject> ExtudedPathCls::Sweep(const std::vector<Vec3>& section, bool caps, bool noStartCap,
                                       const std::string& material) {
    RingGrid grid;
    grid.reserve(PathPDRs.size());
    for (const PosDirRotRef& pose : PathPDRs) {
        // Each sample gives one ring, the flat section moved and turned into that pose, so
        // PathPDRs must be filled before a sweep.
        grid.push_back(MCS.MoveRotateV3s(section, *pose));
    }
    Ref<SceneObject> object = MCS.ExtrudedPathUniformShapeEdgyGO(grid, caps, material, noStartCap);
    object->GetComponent<MeshCollider>()->SetSharedMaterial(
        World::Current().resources().Load<PhysicsMaterial>("PhysicsMaterials/VerySmooth"));
    return object;
}

bool ExtudedPathCls::AnalyzeAndSetPathV2() {
    // The turning radius is that of the centre line. A point half a width plus one wall thickness
    // inside it still keeps the allowance from the arc's centre: width 0.3, thickness 0.04 and
    // allowance 0.05 give 0.24.
    const float R = WallThickness + PathWidth * 0.5f + TurningRadiusInsideAllowance;
    PathAtomicLength = SampleStep;
    const std::optional<ArcLineArcPlan> plan = ArcLineArcPlanner::Plan(*SPosDirR, *EPosDirR, R);
    if (!plan) {
        return false;
    }
    const float twist = ShortestTwist(SPosDirR->RotationAngle, EPosDirR->RotationAngle);
    TotalPathLength = ArcLineArcLines::Record(*plan, R, SPosDirR, EPosDirR, PLCirc1, PLCirc2, PLLine);
    // The roll grows evenly with the distance along the centre line.
    const float k = twist / TotalPathLength;
    // Record has to run before this, since it supplies the piece lengths and the line's end poses.
    // With a twist of 0.6 over a length of 3, k is 0.2, and a first arc of length 1 puts 0.2 here.
    PLLine.SPosDR->RotationAngle = k * PLCirc1.PathLength;
    PLLine.EPosDR->RotationAngle = k * (TotalPathLength - PLCirc2.PathLength);
    PathPDRs = ArcLineArcLines::Sample(*plan, PLCirc1, PLLine, PLCirc2, SPosDirR, *EPosDirR, k,
                                       {SampleStep, SampleStep, MinTwistingAngle})
                   .Poses;
    NoOfPDRsCreated = static_cast<std::int32_t>(PathPDRs.size());
    // A sweep needs two rings to span a surface. Failing here builds no objects, but the path
    // fields already hold the new plan.
    if (NoOfPDRsCreated < 2) {
        return false;
    }

    // Only the floor can leave out its start cap; the walls and the cover pass false and follow
    // WithEndCapsWall alone.
    O3dFloor = Sweep(TrackSections::Floor(PathWidth, WallThickness), WithEndCapsFloor, FloorHasNoStartCap,
                     MaterialString);
    O3dLWall =
        Sweep(TrackSections::PlusXWall(PathWidth, WallThickness, WallHt), WithEndCapsWall, false, WallMatStr);
    O3dRWall = Sweep(TrackSections::MinusXWall(PathWidth, WallThickness, WallHt), WithEndCapsWall, false,
                     WallMatStr);
    if (WithCover) {
        CoverGO =
            Sweep(TrackSections::Cover(PathWidth, WallThickness, WallHt), WithEndCapsWall, false, WallMatStr);
    }
    return true;
}

} // namespace tw
