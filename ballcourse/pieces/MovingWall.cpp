/*
 * Builds a sliding wall with its lip, stoppers and side guides, and two track pieces that mount
 * such a wall. Both catchers take a level heading from the entry pose, hand the wall its two
 * travel ends, and set OutPDR for whatever follows, either at the opening or at the low end of an
 * out chute they share. Covers and panels are drawn as profile points, x along the level heading
 * and y up from the entry point, then extruded sideways. Run a define call once per object: a
 * second call overwrites the handles that DeleteGOs needs.
 */
#include "ballcourse/pieces/MovingWall.h"

#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/shell/BallCourseLayers.h"
#include "engine/core/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/mesh/SceneObjectForms.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float AngleTolerance = 0.0001f;
constexpr float WallThickness = 0.04f;
constexpr float WallUVUnit = 0.1f;
constexpr float WallVelocity = 3.0f;
constexpr float LipReach = 0.06f;
constexpr float StopperLength = 0.2f;
constexpr float StopperGap = 0.15f;
constexpr float GuideSize = 0.1f;
constexpr float GuideClearance = 0.06f;
constexpr float PanelThickness = 0.02f;
constexpr float CoverUVUnit = 1.0f;
constexpr float PanelUVUnit = 0.1f;
constexpr float SpikeOutTime = 3.0f;
constexpr float SpikeOutTimeStep = 0.1f;

// An invisible cube on the wall-stopper layer.
Ref<SceneObject> HiddenCube(Vec3 scale, Vec3 position) {
    Ref<SceneObject> cube = HiddenStandardShape("Cube", PrimitiveType::Cube, false);
    cube->SetLocalScale(scale);
    cube->SetPosition(position);
    cube->SetLayer(BallCourseLayers::WallStoppers);
    return cube;
}

// The width vector carries direction and extent together. Callers put origin half a width to one
// side of the centre line, so the cover spans the track evenly.
Ref<SceneObject> CoverObject(const char* name, const std::vector<Vec3>& polyline, Vec3 origin, Vec3 width) {
    return MakeBuilderObject(name,
                             std::make_shared<Mesh>(MeshCreationScripts::PerimeterCover(
                                 polyline, PosDir(origin, width), PanelThickness, CoverUVUnit)),
                             "Wood1", std::nullopt);
}

Ref<SceneObject> PanelObject(const char* name, const std::vector<Vec3>& outline, Vec3 origin,
                             Vec3 thickness) {
    return MakeBuilderObject(name,
                             std::make_shared<Mesh>(MeshCreationScripts::ExtrudedMeshV2(
                                 outline, PosDir(origin, thickness), PanelUVUnit)),
                             "Clear Plastic", std::nullopt);
}

// The unit direction 1 forward and 0.1 down in a catcher's profile plane.
Vec3 ChuteSlope() {
    return Vec3(1.0f, -0.1f, 0.0f).normalized();
}

// The out chute behind a wall: a top cover from T2, a floor from B2, and two clear sides, all in
// profile points from P (x along the level heading, y up); side is the width vector per unit of
// width, not necessarily unit long. Returns the chute's lower end B0.
Vec3 BuildOutChute(Vec3 P, Vec3 side, float W, float Dh, Vec3 T2, Vec3 B2, Ref<SceneObject>& top,
                   Ref<SceneObject>& bottom, Ref<SceneObject>& right, Ref<SceneObject>& left) {
    // With Dh 0.5, T2 (0.02, 0.25) and B2 (0.02, -0.25), T1 is about (0.22, 0.23), T0 (0.22,
    // -0.37), B1 (0.02, -0.55) and B0 (0.32, -0.58). The outlet is the gap between T0 and B0.
    const Vec3 m = ChuteSlope();
    const Vec3 T1 = T2 + 0.2f * m;
    const Vec3 T0 = T1 - Vec3(0.0f, Dh + 0.1f, 0.0f);
    const Vec3 B1 = B2 - Vec3(0.0f, 0.3f, 0.0f);
    const Vec3 B0 = B1 + 0.3f * m;
    const Vec3 origin = P - (W / 2.0f) * side;
    top = CoverObject("OutTCover", {T0, T1, T2}, origin, W * side);
    bottom = CoverObject("OutBCover", {B0, B1, B2}, origin, W * side);
    // B2 is left out because it lies on the closing edge from B1 back to T2; this holds while
    // callers give T2 and B2 the same x, as both catchers do.
    const std::vector<Vec3> outline{T2, T1, T0, B0, B1};
    right = PanelObject("OutTCover", outline, P - (W / 2.0f + PanelThickness) * side, PanelThickness * side);
    left = PanelObject("OutTCover", outline, P + (W / 2.0f + PanelThickness) * side, PanelThickness * side);
    return B0;
}

// A profile point taken to the world: +X turned onto the level heading, from P.
Vec3 ProfileToWorld(Vec3 P, Vec3 point, Vec3 level) {
    return P + MiscFunctions::RotateV3AroundPointV4(point, Vec3::Zero(), {1.0f, 0.0f, 0.0f}, level);
}

// Both catchers pass the entry direction with its height zeroed but not normalised, so the exit
// direction keeps that horizontal length. The exit roll is zero whatever the entry's roll was.
PosDirRotRef ExitPose(Vec3 position, Vec3 level) {
    PosDirRotRef exit = MakePosDirRot();
    exit->Position = position;
    exit->Direction = level;
    exit->RotationAngle = 0.0f;
    return exit;
}

} // namespace

// Shapes are built around the origin, turned to face along the travel, and then given their two
// ends through WMS. MoveSPt and MoveEPt must differ horizontally, since the level vector between
// them sets the facing and the places of the stoppers.
void MovingWall::DefineMMW(Vec3 /*WallWPt*/, Vec3 MoveSPt, Vec3 MoveEPt, int DefaultModeV,
                           const std::vector<Vec3>& V3Arr, float WallHtV, float WidthV, float ThicknessV,
                           float UVUnitLength, float VelocityV, const std::string& MatVar) {
    const float H = WallHtV;
    const float T = ThicknessV;
    const float W = WidthV;
    MWHt = H;
    DefaultMode = DefaultModeV;
    const std::vector<Vec3> section = V3Arr.empty() ? std::vector<Vec3>{{0.0f, H / 2.0f, 0.0f},
                                                                        {T, H / 2.0f, 0.0f},
                                                                        {T, -H / 2.0f, 0.0f},
                                                                        {0.0f, -H / 2.0f, 0.0f}}
                                                    : V3Arr;
    const PosDir across({0.0f, 0.0f, -W / 2.0f}, {0.0f, 0.0f, W});
    MWGO = MakeBuilderObject("MovingWallGO",
                             std::make_shared<Mesh>(MCS.ExtrudedMeshV2(section, across, UVUnitLength)),
                             MatVar, std::nullopt);
    WMS = MWGO->AddComponent<WallMovementScr>();
    MWGO->GetComponent<MeshCollider>()->SetConvex(true);
    MWGO->SetLayer(BallCourseLayers::MovingWalls);

    // A wedge with a flat top and a sloping underside. For H 0.5 and T 0.04 its corners are (0,
    // -0.25), (-0.06, -0.21) and (0, -0.21).
    const std::vector<Vec3> lip{
        {0.0f, -H / 2.0f, 0.0f}, {-LipReach, T - H / 2.0f, 0.0f}, {0.0f, T - H / 2.0f, 0.0f}};
    MWGO2 = MakeBuilderObject("MovingWallGO2",
                              std::make_shared<Mesh>(MCS.ExtrudedMeshV2(lip, across, UVUnitLength)),
                              "MovingWallMat", std::nullopt);
    MWGO2->GetComponent<MeshCollider>()->SetConvex(true);
    MWGO2->SetLayer(BallCourseLayers::MovingWalls);
    // Parented before the wall is turned, so the rotation set below carries the lip round with it.
    MWGO2->SetParent(MWGO.get(), true);

    // Local +x along the travel: a positive turn about up takes +x towards -z.
    Vec3 v = MoveEPt - MoveSPt;
    v.y = 0.0f;
    const Vec3 x(1.0f, 0.0f, 0.0f);
    float angle = MF.FindAngle(Vec3::Zero(), x, v, AngleTolerance);
    // The angle found above has no sign, so the cross product supplies it. Travel along +z gives a
    // cross product along +y, and 90 degrees becomes -90. For travel along -x the cross product is
    // zero, but a half turn is the same either way.
    if (MF.VectWithinSameDir(Vec3::Up(), Vec3::Cross(v, x))) {
        angle = -angle;
    }
    const Quat turn = Quat::AngleAxis(angle * 180.0f / Pi, Vec3::Up());
    MWGO->SetRotation(turn);

    Ref<Rigidbody> body = MWGO->AddComponent<Rigidbody>();
    // The body can slide only in the level plane: it cannot tip on contact or leave its height,
    // and without gravity it needs no floor.
    body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    body->SetUseGravity(false);
    body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);

    // The first point passed on is the resting end. Any value other than 0 swaps the ends, not
    // just 1; the facing and the stoppers still follow MoveSPt to MoveEPt.
    if (DefaultModeV == 0) {
        WMS->DefineMovement(MoveSPt, MoveEPt, VelocityV);
    } else {
        WMS->DefineMovement(MoveEPt, MoveSPt, VelocityV);
    }

    const Vec3 vHat = v.normalized();
    // Taking 2T off the top and bottom leaves room for the lip, which is T high, to pass under the
    // stopper. H must exceed 4T, or the scale drops to zero or below.
    const Vec3 stopperScale(StopperLength, H - 4.0f * T, W);
    // Centres lie 0.15 past each end and the cubes are 0.2 long, so the near faces are 0.05 past
    // the ends. A default section 0.04 thick stops with 0.01 to spare at the far end.
    SStopperGO = HiddenCube(stopperScale, MoveSPt - StopperGap * vHat);
    SStopperGO->SetRotation(turn);
    EStopperGO = HiddenCube(stopperScale, MoveEPt + StopperGap * vHat);
    EStopperGO->SetRotation(turn);

    AxisCls A;
    A.Define(v);
    // Measured between stopper centres, so the guides overlap both stoppers: a level travel of 0.5
    // gives guides 0.8 long.
    const Vec3 span = EStopperGO->position() - SStopperGO->position();
    const float d = span.magnitude();
    const Vec3 middle = (SStopperGO->position() + EStopperGO->position()) / 2.0f;
    const float guideTurn =
        static_cast<float>(MF.FindAngleCW(Vec3::Zero(), x, span, Vec3::Up(), AngleTolerance)) * 180.0f / Pi;
    const Vec3 guideScale(d, GuideSize, GuideSize);
    // The guide is 0.1 across and centred 0.06 beyond the wall's edge, which leaves 0.01 of play
    // on each side.
    StopperGuideRight = HiddenCube(guideScale, middle + (GuideClearance + W / 2.0f) * A.ZZ);
    StopperGuideRight->Rotate(Vec3::Up(), guideTurn);
    StopperGuildeLeft = HiddenCube(guideScale, middle - (GuideClearance + W / 2.0f) * A.ZZ);
    StopperGuildeLeft->Rotate(Vec3::Up(), guideTurn);
}

void MovingWall::DeleteGOs() {
    DestroyIfSet(MWGO);
    DestroyIfSet(MWGO2);
    DestroyIfSet(SStopperGO);
    DestroyIfSet(EStopperGO);
    DestroyIfSet(StopperGuideRight);
    DestroyIfSet(StopperGuildeLeft);
}

// The floor traps come first, then the wall, the shell around them and the exit. Length must also
// exceed 0.2, because the wall travels from Length back to 0.2 and would otherwise have no travel
// or face the other way.
void WallMoveCatch::DefineWMC(const PosDirRotRef& InPDRV, const std::vector<Vec3>& V3Arr, float Length,
                              float WidthV, float DepthFromInPDR, float HtFromInPD, float DoorHt,
                              float DoorHtPosFromInPDRV, int DefaultPos, float TopEntryDistanceFromX0,
                              float TopOpeningWidth, bool RemoveOutGOs, bool AdjustTopCoverFOrJump) {
    InPDR = InPDRV;
    const Vec3 P = InPDRV->Position;
    const Vec3 level(InPDRV->Direction.x, 0.0f, InPDRV->Direction.z);
    const Vec3 F = level.normalized();
    const float W = WidthV;
    const float Dp = DepthFromInPDR;
    const float Ht = HtFromInPD;
    const float Dh = DoorHt;
    const float Dc = DoorHtPosFromInPDRV;
    // Normalised before the height is dropped, so L is shorter than one on a sloping entry, and
    // the width vectors built from it shrink alike.
    Vec3 L = InPDRV->Direction.normalized();
    L.y = 0.0f;
    L = MF.RotateV3AroundPointV3(L, Vec3::Zero(), Vec3::Up(), -90.0f);

    // Only whole traps are laid: Length 1.0 and W 0.3 give three, ending at 0.9. The sloping lower
    // cover bridges the rest up to the door.
    const int n = static_cast<int>(std::floor(Length / W));
    Vec3 entry = P + Vec3(0.0f, 0.06f - Dp, 0.0f);
    // Each trap starts at the exit of the one before, and its time is 0.1 longer: 3.0, 3.1, 3.2.
    for (int k = 0; k < n; ++k) {
        auto trap = std::make_shared<SpikeCls>();
        trap->DefineSpike(PosDir(entry, F), P.y - Dp, 0.0f, W,
                          SpikeOutTime + SpikeOutTimeStep * static_cast<float>(k), 0.0f,
                          static_cast<int>(SpikeBaseType::Plain), false, false, 0.08f, 0.04f, 0.1f, 0.1f,
                          true, SpikeMovementScr::Timed, 3.0f, true);
        entry = trap->OutPDR->Position;
        Spikes.push_back(std::move(trap));
    }

    MW = std::make_shared<MovingWall>();
    MW->DefineMMW(P, P + Length * F + Vec3(0.0f, Dc, 0.0f), P + 0.2f * F + Vec3(0.0f, Dc, 0.0f), DefaultPos,
                  V3Arr, Dh, W - 0.05f, WallThickness, WallUVUnit, WallVelocity, "MovingWallMat");

    const Vec3 origin = P - (W / 2.0f) * L;
    const bool topEntry = TopEntryDistanceFromX0 != -1.0f;
    // With a top entry at 0.5 and an opening 0.3 wide, this cover starts at 0.65 and the extra one
    // ends at 0.35. AdjustTopCoverFOrJump counts only when there is no top entry.
    const float a =
        topEntry ? TopEntryDistanceFromX0 + TopOpeningWidth / 2.0f : (AdjustTopCoverFOrJump ? 0.3f : 0.0f);
    // The first two points form the end wall above the door, starting 0.04 over the door's upper
    // edge.
    TopCoverGO = CoverObject("WMCTopCover",
                             {{Length, Dc + Dh / 2.0f + 0.04f, 0.0f}, {Length, Ht, 0.0f}, {a, Ht, 0.0f}},
                             origin, W * L);

    // S2 is the door sill and S3 the end of the last trap; the lower cover runs between them.
    const Vec3 S2(Length + 0.02f, Dc - Dh / 2.0f, 0.0f);
    const Vec3 S3(static_cast<float>(n) * W, 0.02f - Dp, 0.0f);
    const std::vector<Vec3> side{
        {0.0f, Ht + 0.02f, 0.0f}, {Length + 0.02f, Ht + 0.02f, 0.0f}, S2, S3, {0.0f, 0.02f - Dp, 0.0f}};
    RCover = PanelObject("WMCRightCover", side, P - (W / 2.0f + 0.03f) * L, PanelThickness * L);
    LCover = PanelObject("LMCRightCover", side, P + (W / 2.0f + 0.03f) * L, PanelThickness * L);
    LowerCoverGO = CoverObject("WMCLowerCover", {S2, S3}, origin, W * L);
    if (topEntry) {
        // Covers the near side of the opening and then drops to the floor at x 0.02, closing the
        // entry end, since the ball now comes in from above.
        ExtraTopCover = CoverObject("WMCExtraTopCover",
                                    {{TopEntryDistanceFromX0 - TopOpeningWidth / 2.0f, Ht, 0.0f},
                                     {0.02f, Ht, 0.0f},
                                     {0.02f, 0.02f - Dp, 0.0f}},
                                    origin, W * L);
    }

    // Without the chute the track goes on from the door sill.
    Vec3 exit = S2;
    if (!RemoveOutGOs) {
        exit = BuildOutChute(P, L, W, Dh, {Length + 0.02f, Dc + Dh / 2.0f + 0.04f, 0.0f}, S2, OutTCGO,
                             OutBCGO, OutRCGO, OutLCGO);
    }
    OutPDR = ExitPose(ProfileToWorld(P, exit, level), level);
}

void WallMoveCatch::DeleteGOs() {
    for (const auto& trap : Spikes) {
        if (trap) {
            trap->DeleteGOs();
        }
    }
    if (MW) {
        MW->DeleteGOs();
    }
    DestroyIfSet(TopCoverGO);
    DestroyIfSet(LowerCoverGO);
    DestroyIfSet(RCover);
    DestroyIfSet(LCover);
    DestroyIfSet(ExtraTopCover);
    DestroyIfSet(OutTCGO);
    DestroyIfSet(OutBCGO);
    DestroyIfSet(OutLCGO);
    DestroyIfSet(OutRCGO);
}

void WallMoveCatchV2::DefineWMC(const PosDirRotRef& InPDRV, float WidthV, float DoorHt,
                                const std::optional<std::vector<Vec3>>& V3Arr, bool RemoveOutGOs,
                                float WallMovementDist, const std::string& MatVar) {
    const float W = WidthV;
    const float Dh = DoorHt;
    InPDR = InPDRV;
    // Puts the wall's lower edge 0.25 above the entry for any door height: DoorHt 0.5 raises the
    // centre by 0.5, and half the wall hangs 0.25 below that. P must be read after this line. The
    // pose is shared, so its other holders see the change, and a second call with it raises it
    // again.
    InPDRV->Position.y += Dh / 2.0f + 0.25f;
    const Vec3 P = InPDRV->Position;
    const Vec3 level(InPDRV->Direction.x, 0.0f, InPDRV->Direction.z);
    AxisCls A;
    A.Define(level);

    MW = std::make_shared<MovingWall>();
    // WallMovementDist must not be zero, as the wall takes its facing from this travel. Mode 0
    // makes P the resting end.
    MW->DefineMMW(P, P, P - WallMovementDist * A.XX, 0, V3Arr.value_or(std::vector<Vec3>{}), Dh, W,
                  WallThickness, WallUVUnit, WallVelocity, MatVar);
    // The exit is then the raised entry point itself, and the chute handles stay empty.
    if (RemoveOutGOs) {
        OutPDR = ExitPose(P, level);
        return;
    }
    const Vec3 B0 = BuildOutChute(P, A.ZZ, W, Dh, {0.02f, Dh / 2.0f, 0.0f}, {0.02f, -Dh / 2.0f, 0.0f},
                                  OutTCGO, OutBCGO, OutRCGO, OutLCGO);
    OutPDR = ExitPose(ProfileToWorld(P, B0, level), level);
}

void WallMoveCatchV2::DeleteGOs() {
    if (MW) {
        MW->DeleteGOs();
    }
    DestroyIfSet(OutTCGO);
    DestroyIfSet(OutBCGO);
    DestroyIfSet(OutLCGO);
    DestroyIfSet(OutRCGO);
}

} // namespace tw
