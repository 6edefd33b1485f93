#include "ballcourse/pieces/ExtudedPathCls.h"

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
constexpr double ShortestArc = 0.01;
constexpr float TwoPi = 6.2831855f;
constexpr float Pi = 3.1415927f;
constexpr int MaxTurnsRemoved = 10;

std::int32_t ArcSamples(float angle, float length, float R) {
    if (!(static_cast<double>(length) > ShortestArc)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::ceil(angle / (SampleStep / R)));
}

Vec3 Chord(Vec3 from, Vec3 to) {
    return (to - from).normalized();
}

} // namespace

ExtudedPathCls::ExtudedPathCls() : MainPathTrisPlane(3) {}

void ExtudedPathCls::SetAllVariables(float WallHtVar, float PathWidthVar, PosDirRotRef StartPosDir,
                                     PosDirRotRef EndPosDir, float WallThicknessVar,
                                     const std::string& MaterialStr, const std::string& WallMatStrV,
                                     float TurningRadiusInsideAllowanceV, bool WithEndCapsFloorV,
                                     bool WithEndCapsWallV, bool floorHasNoStartCap, bool withCover) {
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
    if (std::fabs(d) > Pi) {
        d += d > 0.0f ? -TwoPi : TwoPi;
    }
    return d;
}

void ExtudedPathCls::RecordPlan(const ArcLineArcPlan& plan, float R) {
    const Vec3 u = Chord(plan.T1, plan.T2);
    PLCirc1.SPosDR = SPosDirR;
    PLCirc1.EPosDR = MakePosDirRot();
    PLCirc1.EPosDR->Position = plan.T1;
    PLCirc1.EPosDR->Direction = u;
    PLCirc1.PathCenter = plan.C1;
    PLCirc1.PathDirectionAxis = plan.A1;
    PLCirc1.PathRaidus = R;
    PLCirc1.PathAngle = plan.t1;
    PLCirc1.CalculateLength();

    PLCirc2.SPosDR = MakePosDirRot();
    PLCirc2.SPosDR->Position = plan.T2;
    PLCirc2.SPosDR->Direction = u;
    PLCirc2.EPosDR = EPosDirR;
    PLCirc2.PathCenter = plan.C2;
    PLCirc2.PathDirectionAxis = plan.A2;
    PLCirc2.PathRaidus = R;
    PLCirc2.PathAngle = plan.t2;
    PLCirc2.CalculateLength();

    PLLine.SPosDR = MakePosDirRot();
    PLLine.SPosDR->Position = plan.T1;
    PLLine.EPosDR = MakePosDirRot();
    PLLine.EPosDR->Position = plan.T2;
    PLLine.PathRaidus = -1.0f;
    PLLine.CalculateLength();
    TotalPathLength = PLCirc1.PathLength + PLLine.PathLength + PLCirc2.PathLength;
}

void ExtudedPathCls::Sample(const ArcLineArcPlan& plan, float k) {
    const float R = PLCirc1.PathRaidus;
    const float L1 = PLCirc1.PathLength;
    const float LS = PLLine.PathLength;
    const float L2 = PLCirc2.PathLength;
    const float rs = SPosDirR->RotationAngle;
    const std::int32_t n1 = ArcSamples(plan.t1, L1, R);
    const std::int32_t n2 = ArcSamples(plan.t2, L2, R);
    const auto byTwist = static_cast<std::int32_t>(std::ceil(std::fabs(k * LS) / MinTwistingAngle));
    const auto byLength = static_cast<std::int32_t>(std::ceil(LS / SampleStep));
    const std::int32_t ns = std::max(byTwist, byLength);

    PathPDRs.clear();
    PathPDRs.push_back(SPosDirR);
    const auto add = [&](Vec3 position, float roll) {
        auto pose = MakePosDirRot();
        pose->Position = position;
        pose->RotationAngle = roll;
        PathPDRs.push_back(std::move(pose));
    };
    for (std::int32_t i = 1; i <= n1; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(n1);
        add(MF.RotateV3AroundPointV3(SPosDirR->Position, plan.C1, plan.A1, plan.t1 * share * 180.0f / Pi),
            rs + k * (L1 * share));
    }
    const Vec3 u = Chord(plan.T1, plan.T2);
    for (std::int32_t i = 1; i <= ns; ++i) {
        const float run = LS * static_cast<float>(i) / static_cast<float>(ns);
        add(plan.T1 + u * run, rs + k * (L1 + run));
    }
    for (std::int32_t i = 1; i <= n2; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(n2);
        add(MF.RotateV3AroundPointV3(plan.T2, plan.C2, plan.A2, plan.t2 * share * 180.0f / Pi),
            rs + k * (L1 + LS + L2 * share));
    }
    NoOfPDRsCreated = static_cast<std::int32_t>(PathPDRs.size());

    // Inner samples look along the incoming chord plus half the outgoing one (not normalised).
    for (std::size_t j = 1; j + 1 < PathPDRs.size(); ++j) {
        const Vec3 p = PathPDRs[j]->Position;
        PathPDRs[j]->Direction =
            Chord(PathPDRs[j - 1]->Position, p) + 0.5f * Chord(p, PathPDRs[j + 1]->Position);
    }
    const Vec3 ds = SPosDirR->Direction.normalized();
    PathPDRs.front()->Direction = ds;
    if (PathPDRs.size() > 1) {
        PathPDRs.back()->Position = EPosDirR->Position;
        PathPDRs.back()->Direction = EPosDirR->Direction.normalized();
    }
}

Ref<SceneObject> ExtudedPathCls::Sweep(const std::vector<Vec3>& section, bool caps, bool noStartCap,
                                       const std::string& material) {
    RingGrid grid;
    grid.reserve(PathPDRs.size());
    for (const PosDirRotRef& pose : PathPDRs) {
        grid.push_back(MCS.MoveRotateV3s(section, *pose));
    }
    Ref<SceneObject> object = MCS.ExtrudedPathUniformShapeEdgyGO(grid, caps, material, noStartCap);
    object->GetComponent<MeshCollider>()->SetSharedMaterial(
        World::Current().resources().Load<PhysicsMaterial>("PhysicsMaterials/VerySmooth"));
    return object;
}

bool ExtudedPathCls::AnalyzeAndSetPathV2() {
    const float R = WallThickness + PathWidth * 0.5f + TurningRadiusInsideAllowance;
    PathAtomicLength = SampleStep;
    const std::optional<ArcLineArcPlan> plan = ArcLineArcPlanner::Plan(*SPosDirR, *EPosDirR, R);
    if (!plan) {
        return false;
    }
    const float twist = ShortestTwist(SPosDirR->RotationAngle, EPosDirR->RotationAngle);
    RecordPlan(*plan, R);
    // The roll grows evenly with the distance along the centre line.
    const float k = twist / TotalPathLength;
    PLLine.SPosDR->RotationAngle = k * PLCirc1.PathLength;
    PLLine.EPosDR->RotationAngle = k * (TotalPathLength - PLCirc2.PathLength);
    Sample(*plan, k);
    if (NoOfPDRsCreated < 2) {
        return false;
    }

    const float h = WallThickness + PathWidth / 2.0f;
    const float wt = WallThickness;
    const float wh = WallHt;
    const float inner = PathWidth / 2.0f;
    O3dFloor = Sweep({{h, -wt, 0}, {-h, -wt, 0}, {-h, 0, 0}, {h, 0, 0}}, WithEndCapsFloor, FloorHasNoStartCap,
                     MaterialString);
    O3dLWall =
        Sweep({{h, 0, 0}, {inner, 0, 0}, {inner, wh, 0}, {h, wh, 0}}, WithEndCapsWall, false, WallMatStr);
    O3dRWall =
        Sweep({{-inner, 0, 0}, {-h, 0, 0}, {-h, wh, 0}, {-inner, wh, 0}}, WithEndCapsWall, false, WallMatStr);
    if (WithCover) {
        CoverGO = Sweep({{-h, wh, 0}, {-h, wh + wt, 0}, {h, wh + wt, 0}, {h, wh, 0}}, WithEndCapsWall, false,
                        WallMatStr);
    }
    return true;
}

} // namespace tw
