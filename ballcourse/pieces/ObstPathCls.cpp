/*
 * Plans a walled track between two poses and turns it into geometry. SetAllVariables must come
 * first; AnalyzeAndSetPathV2 then plans arc, line and arc, samples poses into PathPDRs and sweeps
 * a floor and two walls, which CreateGOs puts into the scene. The connect methods derive the end
 * poses from platforms or from a finished path and run those first two steps themselves.
 * AnalyzeAndSetPath is a separate planner that lays the route in a plane, adds the climb
 * afterwards and creates its own tube object at once. PathPDRs is the shared result: sweeping and
 * PDRAtConn both read it.
 */
#include "ballcourse/pieces/ObstPathCls.h"

#include "ballcourse/pieces/TrackSections.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/foundations/numeric/AdjustmentVariableFloat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tw {

namespace {

constexpr float FineStep = 0.01f;
constexpr float Pi = 3.1415927f;
constexpr float AngleTolerance = 1e-4f;
constexpr float JoinAllowance = 0.03f;
constexpr const char* JoinFloor = "Beige";
// The first planner's own constants.
constexpr float FirstArcStep = 0.5f;
constexpr float FirstLineStep = 0.1f;
// Slightly over a right angle, so a target dead ahead, at 1.5708, still counts as lying on the
// positive side despite rounding.
constexpr float RightAngleAndABit = 1.5717964f;
constexpr float TubeHalf = 0.5f;

// Turning radius of the centre line: wall 0.02, width 0.5 and allowance 0.03 give 0.30. A wider
// track therefore needs more room between its end poses.
float Radius(const ObstPathCls& path) {
    return path.WallThickness + path.PathWidth * 0.5f + path.TurningRadiusInsideAllowance;
}

} // namespace

ObstPathCls::ObstPathCls() : MainPathTrisPlane(3) {}

// The pose handles are kept, not copied, so later changes to those objects reach this path. Both
// must be set before planning, because the planners dereference them. Results of an earlier plan
// are not cleared.
void ObstPathCls::SetAllVariables(float WallHtVar, float PathWidthVar, PosDirRotRef StartPosDir,
                                  PosDirRotRef EndPosDir, float WallThicknessVar,
                                  const std::string& MaterialStr, float TurningRadiusInsideAllowanceV) {
    WallHt = WallHtVar;
    PathWidth = PathWidthVar;
    SPosDirR = std::move(StartPosDir);
    EPosDirR = std::move(EndPosDir);
    WallThickness = WallThicknessVar;
    MaterialString = MaterialStr;
    TurningRadiusInsideAllowance = TurningRadiusInsideAllowanceV;
}

// Places the section at each sampled pose and joins the resulting rings, so PathPDRs must be
// filled first. Each part of the track is swept along the same poses, which keeps floor and walls
// aligned.
Obj3dCls ObstPathCls::SweepSolid(const std::vector<Vec3>& section) const {
    Obj3dCreationCls::PathGrid grid;
    grid.reserve(PathPDRs.size());
    for (const PosDirRotRef& pose : PathPDRs) {
        grid.push_back(MCS.MoveRotateV3s(section, *pose));
    }
    return O3dC.O3dEtrudedPathUniformShapeEdgy(grid);
}

bool ObstPathCls::AnalyzeAndSetPathV2() {
    const float R = Radius(*this);
    PathAtomicLength = FineStep;
    const std::optional<ArcLineArcPlan> plan = ArcLineArcPlanner::Plan(*SPosDirR, *EPosDirR, R);
    // Poses and solids from an earlier plan are still in place after this return; only
    // PathAtomicLength has changed.
    if (!plan) {
        return false;
    }
    // Fills the three path lines as well as returning the length, so it has to run before the
    // twist rate and the sampling.
    TotalPathLength = ArcLineArcLines::Record(*plan, R, SPosDirR, EPosDirR, PLCirc1, PLCirc2, PLLine);
    // The twist is taken as it stands: rolls 6.0 to 0.1 turn by -5.9.
    const float k = (EPosDirR->RotationAngle - SPosDirR->RotationAngle) / TotalPathLength;
    PLLine.SPosDR->RotationAngle = k * PLCirc1.PathLength;
    PLLine.EPosDR->RotationAngle = k * (TotalPathLength - PLCirc2.PathLength);
    PathPDRs = ArcLineArcLines::Sample(*plan, PLCirc1, PLLine, PLCirc2, SPosDirR, *EPosDirR, k,
                                       {FineStep, FineStep, MinTwistingAngle})
                   .Poses;
    NoOfPDRsCreated = static_cast<std::int32_t>(PathPDRs.size());
    // A sweep needs at least two rings. On this return PathPDRs already holds the new samples,
    // while the solids are still the earlier ones.
    if (NoOfPDRsCreated < 2) {
        return false;
    }
    // Floor and walls stay separate solids so that CreateGOs can give them different materials.
    O3dFloor = SweepSolid(TrackSections::Floor(PathWidth, WallThickness));
    O3dLWall = SweepSolid(TrackSections::PlusXWall(PathWidth, WallThickness, WallHt));
    O3dRWall = SweepSolid(TrackSections::MinusXWall(PathWidth, WallThickness, WallHt));
    return true;
}

// Shows the three swept solids and skips those not built, so calling it before a successful plan
// adds nothing. ClearPath and O3dWhole are not shown here.
void ObstPathCls::CreateGOs() {
    Resources& resources = World::Current().resources();
    const auto show = [&](std::optional<Obj3dCls>& solid, const std::string& material) {
        if (!solid) {
            return;
        }
        // The faces are first created with the common floor material, then each one is given the
        // material for its part.
        solid->CreateGOToEachMesh(JoinFloor);
        const std::shared_ptr<Material> look = resources.Load<Material>("Materials/" + material);
        for (const Ref<SceneObject>& face : solid->GOForMeshes) {
            if (face) {
                face->GetComponent<MeshRenderer>()->SetSharedMaterial(look);
            }
        }
    };
    show(O3dFloor, MaterialString);
    show(O3dLWall, "PathWallMat");
    show(O3dRWall, "PathWallMat");
}

// The double cross product gives the upright direction square to the travel; the roll is the angle
// from there to the floor normal, in radians. Its sign is positive when turning from upright to
// the normal points along the travel: for travel +z and normal (-0.5, 0.87, 0) the result is about
// +0.52. Travel must not be vertical, since upright then vanishes.
float ObstPathCls::RollOntoFloor(Vec3 Travel, Vec3 FloorNormal) {
    const Vec3 u = Vec3::Cross(Vec3::Cross(Travel, Vec3::Up()), Travel);
    const float roll = MiscFunctions::FindAngleViaVectors(u, FloorNormal, AngleTolerance);
    return MiscFunctions::VectWithinSameDir(Vec3::Cross(u, FloorNormal), Travel) ? roll : -roll;
}

// Plans the track and sweeps its solids; the caller still has to run CreateGOs to see it. The
// result is false when no track fits between the two platforms.
bool ObstPathCls::ConnectPlatformsNoCOnstraints(const PlatformScr& SPForm, Vec3 SPtOfConn,
                                                const PlatformScr& EPForm, Vec3 EPtOfConn, float WallHtVar,
                                                float PathWidthVar, float WallThicknessVar) {
    const PosDir a = SPForm.NearestLineFromFloor(SPtOfConn);
    const PosDir b = EPForm.NearestLineFromFloor(EPtOfConn);
    auto s = MakePosDirRot();
    s->Position = a.Position;
    s->Direction = a.Direction;
    s->RotationAngle = RollOntoFloor(a.Direction, SPForm.FloorNormalPD.Direction);
    auto e = MakePosDirRot();
    e->Position = b.Position;
    // The platform's line is reversed because the track arrives here instead of leaving. The roll
    // must be taken from the reversed direction, as its sign flips with the travel.
    e->Direction = -b.Direction;
    e->RotationAngle = RollOntoFloor(e->Direction, EPForm.FloorNormalPD.Direction);
    SetAllVariables(WallHtVar, PathWidthVar, s, e, WallThicknessVar, JoinFloor, JoinAllowance);
    return AnalyzeAndSetPathV2();
}

// ToPath must already be planned, or its join pose is a blank one. The new track arrives along
// ToPath's own direction, so that direction is not reversed as it is for a platform.
bool ObstPathCls::ConnectPlatformToPath(const PlatformScr& PForm, Vec3 PFConn, const ObstPathCls& ToPath,
                                        Vec3 PathCOnn, float WallHtVar, float PathWidthVar,
                                        float WallThicknessVar) {
    const PosDir a = PForm.NearestLineFromFloor(PFConn);
    auto s = MakePosDirRot();
    s->Position = a.Position;
    s->Direction = a.Direction;
    s->RotationAngle = RollOntoFloor(a.Direction, PForm.FloorNormalPD.Direction);
    SetAllVariables(WallHtVar, PathWidthVar, s, ToPath.PDRAtConn(PathCOnn), WallThicknessVar, JoinFloor,
                    JoinAllowance);
    return AnalyzeAndSetPathV2();
}

PosDirRotRef ObstPathCls::PDRAtConn(Vec3 ConnV3) const {
    // The signed count is clamped at zero before the cast, since a negative value would become a
    // huge index. Taking the smaller of the two keeps every index inside PathPDRs.
    const std::size_t count =
        std::min(PathPDRs.size(), static_cast<std::size_t>(std::max(NoOfPDRsCreated, 0)));
    auto result = MakePosDirRot();
    if (count == 0) {
        return result;
    }
    // The nearest and the second nearest sample; ties keep the earlier.
    std::size_t first = 0;
    // A lone sample is paired with itself, so the averages below return its own direction and
    // roll.
    std::size_t second = count > 1 ? 1 : 0;
    const auto distance = [&](std::size_t i) {
        return Vec3::Distance(PathPDRs[i]->Position, ConnV3);
    };
    // Sets up what the loop relies on: first is never farther away than second.
    if (count > 1 && distance(1) < distance(0)) {
        std::swap(first, second);
    }
    // A new nearest sample pushes the old one into second place. Distances 3, 1, 2 start with
    // samples 1 and 0, and the last sample then replaces 0.
    for (std::size_t i = 2; i < count; ++i) {
        if (distance(i) < distance(first)) {
            second = first;
            first = i;
        } else if (distance(i) < distance(second)) {
            second = i;
        }
    }
    const PosDirRot& p = *PathPDRs[first];
    const PosDirRot& q = *PathPDRs[second];
    result->Position = MiscFunctions::ClosestPointAlongLine(ConnV3, p.Position, q.Position);
    // The halved sum is not normalised, so across a bend it comes out a little shorter than the
    // two directions.
    result->Direction = (p.Direction + q.Direction) / 2.0f;
    result->RotationAngle = (p.RotationAngle + q.RotationAngle) / 2.0f;
    return result;
}

// Copies the solids and settings but not the samples, so PDRAtConn on the copy returns a blank
// pose. The end poses are shared with this path, and the copy takes the common floor material and
// join allowance instead of this path's own.
std::unique_ptr<ObstPathCls> ObstPathCls::IncompleteCopyForMeshes() const {
    auto copy = std::make_unique<ObstPathCls>();
    copy->SetAllVariables(WallHt, PathWidth, SPosDirR, EPosDirR, WallThickness, JoinFloor, JoinAllowance);
    const auto duplicate = [](const std::optional<Obj3dCls>& solid) -> std::optional<Obj3dCls> {
        if (!solid) {
            return std::nullopt;
        }
        return Obj3dMiscFunctions::CopyO3d(*solid);
    };
    copy->O3dLWall = duplicate(O3dLWall);
    copy->O3dRWall = duplicate(O3dRWall);
    copy->O3dFloor = duplicate(O3dFloor);
    copy->ClearPath = duplicate(ClearPath);
    copy->O3dWhole = duplicate(O3dWhole);
    return copy;
}

// Places a turning circle beside each end, on the side facing the other end, and finds the
// straight that touches both. MainPathNormal and EPtProjectedPt must be set beforehand. The
// centres and both side vectors are written even when the result is false.
bool ObstPathCls::FirstPlannerTangents(float R, Vec3& C1, Vec3& T1, Vec3& T2, Vec3& C2) {
    const Vec3 ps = SPosDirR->Position;
    const Vec3 n = MainPathNormal;
    StartPosX = Vec3::Cross(SPosDirR->Direction, n).normalized();
    const float side1 = MiscFunctions::FindAngleViaVectors(StartPosX, EPtProjectedPt - ps, AngleTolerance) <=
                                RightAngleAndABit
                            ? 1.0f
                            : -1.0f;
    C1 = ps + side1 * R * StartPosX;
    EndPosX = Vec3::Cross(EPosDirR->Direction, n).normalized();
    const float side2 =
        MiscFunctions::FindAngleViaVectors(EndPosX, ps - EPtProjectedPt, AngleTolerance) <= RightAngleAndABit
            ? 1.0f
            : -1.0f;
    C2 = EPtProjectedPt + side2 * R * EndPosX;

    // Half the distance between centres must reach R, or the circles overlap and the square root
    // and arcsine below have no real value. Centres 0.5 apart with R 0.3 give 0.25 and fail. The
    // test also applies to the outer tangent.
    const float g = Vec3::Distance(C1, C2) / 2.0f;
    if (g < R) {
        World::Current().log().Info(std::to_string(g) + " < " + std::to_string(R));
        return false;
    }
    if (side1 == side2) {
        // The outer tangent.
        const Vec3 w = Vec3::Cross(C2 - C1, n).normalized();
        T1 = C1 + R * w;
        T2 = C2 + R * w;
        return true;
    }
    // The inner tangent through the midpoint of the centres.
    const Vec3 m = (C1 + C2) / 2.0f;
    const Vec3 u = (C2 - C1).normalized();
    // Half the inner tangent, from the right triangle of centre, touching point and midpoint: R
    // 0.3 and g 0.5 give h 0.4 and an angle of about 36.9 degrees.
    const float h = std::sqrt(g * g - R * R);
    float a = std::asin(R / g) * 180.0f / Pi;
    if (side1 == 1.0f) {
        a = -a;
    }
    T1 = MiscFunctions::RotateV3AroundPointV3(m - h * u, m, n, a);
    T2 = MiscFunctions::RotateV3AroundPointV3(m + h * u, m, n, a);
    return true;
}

// Works in the plane of the two end directions, which must not be parallel, or the plane has no
// normal. Flat planning, sampling, climb and directions have to follow in that order, as each step
// uses the one before.
bool ObstPathCls::AnalyzeAndSetPath() {
    PathAtomicLength = FirstArcStep;
    const float R = Radius(*this);
    PathLineCls first;
    PathLineCls second;
    PathLineCls straight;
    const Vec3 ps = SPosDirR->Position;
    const Vec3 pe = EPosDirR->Position;

    // The start plane holds the entry and both directions; the exit is projected onto it.
    MainPathNormal = Vec3::Cross(SPosDirR->Direction, EPosDirR->Direction);
    MainPathTrisPlane = {ps, ps + SPosDirR->Direction, ps + EPosDirR->Direction};
    EPtProjectedPt =
        MiscFunctions::TrianglePlaneIntersection(MainPathTrisPlane, pe, pe + MainPathNormal, false);
    // The distance has no sign, so the test below makes it negative when the exit lies on the side
    // away from the normal.
    SptToEptHt = Vec3::Distance(pe, EPtProjectedPt);
    if (!MiscFunctions::VectWithinSameDir(MainPathNormal, pe - ps)) {
        SptToEptHt = -SptToEptHt;
    }

    ArcLineArcPlan plan{};
    if (!FirstPlannerTangents(R, plan.C1, plan.T1, plan.T2, plan.C2)) {
        return false;
    }
    // The axis points the way the track bends towards its centre, so the angle from entry to
    // tangent point is counted in the turning sense.
    plan.A1 = Vec3::Cross(SPosDirR->Direction, plan.C1 - ps);
    plan.t1 = static_cast<float>(MiscFunctions::FindAngleCW(plan.C1, ps, plan.T1, plan.A1, AngleTolerance));
    plan.A2 = Vec3::Cross(EPosDirR->Direction, plan.C2 - EPtProjectedPt);
    plan.t2 = static_cast<float>(
        MiscFunctions::FindAngleCW(plan.C2, plan.T2, EPtProjectedPt, plan.A2, AngleTolerance));
    if (plan.t2 > Pi) {
        plan.t2 -= Pi;
    }
    // A fresh pose keeps EPosDirR at its true height while the route is laid out flat. The total
    // length is therefore the flat length, without the climb.
    auto projectedEnd = MakePosDirRot();
    projectedEnd->Position = EPtProjectedPt;
    projectedEnd->Direction = EPosDirR->Direction;
    TotalPathLength = ArcLineArcLines::Record(plan, R, SPosDirR, projectedEnd, first, second, straight);
    const float k = (EPosDirR->RotationAngle - SPosDirR->RotationAngle) / TotalPathLength;
    // Arcs are stepped by 0.5 and the straight by 0.1, much coarser than the 0.01 of the other
    // planner.
    ArcLineArcLines::Samples samples =
        ArcLineArcLines::Sample(plan, first, straight, second, SPosDirR, *projectedEnd, k,
                                {FirstArcStep, FirstLineStep, MinTwistingAngle});
    // Only the poses are moved out; Along is still needed below and must match them index for
    // index.
    PathPDRs = std::move(samples.Poses);
    NoOfPDRsCreated = static_cast<std::int32_t>(PathPDRs.size());

    // The climb from the start plane to the exit's height, eased in over the whole length.
    FunctionalRangeFloat ease;
    ease.SetVariables(TotalPathLength);
    const Vec3 lift = MainPathNormal.normalized() * SptToEptHt;
    for (std::size_t i = 0; i < PathPDRs.size(); ++i) {
        PathPDRs[i]->Position += lift * ease.GetFunctionalValueInRange(samples.Along[i]);
    }
    // The sampled directions are flat, so they are worked out again from the lifted positions.
    // Each end has a single neighbour and takes the direction of that one segment.
    ArcLineArcLines::ChordDirections(PathPDRs);
    if (PathPDRs.size() > 1) {
        PathPDRs.front()->Direction = (PathPDRs[1]->Position - PathPDRs[0]->Position).normalized();
        const std::size_t last = PathPDRs.size() - 1;
        PathPDRs[last]->Direction = (PathPDRs[last]->Position - PathPDRs[last - 1]->Position).normalized();
    }

    // A fixed section 1 wide and 0.5 high. PathWidth and the wall thickness affect this tube only
    // through the turning radius.
    const std::vector<Vec3> section{
        {TubeHalf, 0, 0}, {-TubeHalf, 0, 0}, {-TubeHalf, TubeHalf, 0}, {TubeHalf, TubeHalf, 0}};
    RingGrid rings;
    std::vector<std::int32_t> counts;
    for (const PosDirRotRef& pose : PathPDRs) {
        rings.push_back(MCS.MoveRotateV3s(section, *pose));
        counts.push_back(static_cast<std::int32_t>(section.size()));
    }
    auto mesh = std::make_shared<Mesh>(
        MCS.CrMLayeredPolygonClose(rings, static_cast<std::int32_t>(rings.size()), counts));
    // The tube enters the scene here, without CreateGOs, and no member keeps a handle to it. Each
    // successful call adds another one.
    Ref<SceneObject> tube = SceneObject::Create("MeshPO");
    tube->AddComponent<MeshFilter>(mesh);
    tube->AddComponent<MeshRenderer>()->SetSharedMaterial(
        World::Current().resources().Load<Material>("Materials/" + MaterialString));
    tube->AddComponent<MeshCollider>();
    return true;
}

} // namespace tw
