#include "ballcourse/pieces/JumpAndTrapScr.h"

#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/shell/BallCourseLayers.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Quat.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <string>

namespace tw {

namespace {

constexpr float ProfileUVUnit = 0.1f;
constexpr float WallPlate = 0.02f;
constexpr float WallGap = 0.01f;
constexpr float ChamberLengthOfPiece = 0.15f;
constexpr float EntryRise = 0.36f;
constexpr float EntryAhead = 0.1f;
constexpr float EntryAside = 0.145f;
constexpr float BottomBelowEntry = 0.04f;
constexpr float PieceSlope = 0.4f;
constexpr float PieceClearWidth = 0.2f;
constexpr float BumperKick = 10000.0f;
constexpr float PadAboveBottom = 0.04f;
constexpr float BlockDepth = 0.05f;
constexpr float StopperClearance = 0.2f;
// The door's swing, in degrees from where it lies in the track's line (positive opens it). The
// kicked ball throws the door open against the upper limit, and the door's underside, then 60
// degrees above level, turns the ball forward onto the exit block, where it rolls out at about
// 0.6 to 0.9 units/s. Without the limit the door swings past upright, leans on the front frame
// and the ball drops back into the chamber. Measured with the real ball at rest in the chamber
// after the start inlet: limits of 24 to 32 degrees throw it out at 3 to 10 units/s, 36 to 40
// roll it out, 42 and more let it back in. The lower limit lies below the exit block's ledge, on
// which the closed door rests.
constexpr JointLimits DoorSwing{.min = -10.0f, .max = 38.0f};

Vec3 Level(Vec3 v) {
    return Vec3(v.x, 0.0f, v.z).normalized();
}

// The heading's left: d turned by -90 degrees about up.
Vec3 LeftOf(Vec3 d) {
    return MiscFunctions::RotateV3AroundPointV3(d, Vec3::Zero(), Vec3::Up(), -90.0f).normalized();
}

// The turn that carries world x onto the heading; a heading against x gets the half turn about up.
Quat TurnOnto(Vec3 d) {
    return Quat::FromToRotation(Vec3::Right(), d);
}

} // namespace

void JumpAndTrapScrBase::SetPlatformJT(const PosDir& SPD, float PathSlope, float BottomLevel,
                                       float ClearWidth, const std::array<bool, 3>& SideIsOpen,
                                       Vec3& OutPDRPos, float ChamberLengthV) {
    ChamberLength = ChamberLengthV;
    const float cl = ChamberLength;
    const float h = SPD.Position.y - BottomLevel;
    ReltiveHtAtSPD = h;
    const float s = PathSlope;
    const float secant = std::sqrt(1.0f + s * s);
    const auto P = [&](float x) {
        return h + s * x;
    };
    const auto L = [&](float x) {
        return P(x) - 0.04f * secant;
    };
    const Vec3 T(cl + 0.13f - 0.15f * s / secant, P(cl + 0.13f) + 0.15f / secant, 0.0f);
    const float xT = T.x;
    const float c = std::min(h - 0.05f, 0.15f);
    const float e1 = SideIsOpen[1] ? c : -0.02f;
    const float e2 = SideIsOpen[1] ? c + 0.02f : -0.02f;
    const float b0 = SideIsOpen[0] ? 0.2f : 0.0f;
    const float b2 = SideIsOpen[2] ? 0.2f : 0.0f;
    const float end = cl + 0.13f;
    const float half = ClearWidth / 2.0f;

    const Vec3 d = Level(SPD.Direction);
    const Vec3 w = LeftOf(d);
    const Vec3 base = SPD.Position - Vec3(0.0f, h, 0.0f);
    // Each outline lies in the (x, y) plane of the frame and is extruded across from `from` to `to`.
    const auto face = [&](std::vector<Vec3> outline, float from, float to) {
        InsertMesh(std::make_shared<Mesh>(
            MCS.ExtrudedMeshV2(outline, PosDir(base + from * w, (to - from) * w), ProfileUVUnit)));
    };
    const auto sideWall = [&](float b) {
        return std::vector<Vec3>{{0, h + 0.5f, 0}, {xT, h + 0.5f, 0}, T,        {end, P(end), 0}, {end, b, 0},
                                 {0.04f, b, 0},    {0.03f, c, 0},     {0, c, 0}};
    };
    face({{0, h, 0},
          {0.02f, P(0.02f), 0},
          {0.02f, L(0.02f), 0},
          {0.09f, L(0.09f), 0},
          {0.07f, L(0.07f) - 0.02f, 0},
          {0.07f, e1, 0},
          {0, e2, 0}},
         -half, half);
    face({{cl + 0.07f, L(cl + 0.07f), 0},
          {cl + 0.11f, L(cl + 0.11f), 0},
          {cl + 0.12f, P(cl + 0.12f), 0},
          {end, P(end), 0},
          {end, -0.02f, 0},
          {cl + 0.07f, 0.02f, 0}},
         -half, half);
    face(sideWall(b0), -(half + WallPlate + WallGap), -(half + WallGap));
    face(sideWall(b2), half + WallGap, half + WallGap + WallPlate);
    face({T,
          {xT, h + 0.5f, 0},
          {0, h + 0.5f, 0},
          {0, c + 0.1f, 0},
          {-0.02f, c + 0.1f, 0},
          {-0.02f, h + 0.52f, 0},
          {xT + 0.02f, h + 0.52f, 0},
          {xT + 0.02f, T.y, 0}},
         -(half + WallGap + WallPlate), half + WallGap + WallPlate);
    face({{0, -0.02f, 0}, {end, -0.02f, 0}, {end, -0.06f, 0}, {0, -0.06f, 0}}, -half, half);

    CreateGOToEachMesh("Violet");
    const std::shared_ptr<Material> clear =
        World::Current().resources().Load<Material>("Materials/Clear Plastic");
    for (const std::size_t clearFace : {2u, 3u, 4u}) {
        GOForMeshes[clearFace]->GetComponent<MeshRenderer>()->SetSharedMaterial(clear);
    }

    HingeLocation =
        SPD.Position + MiscFunctions::RotateV3AroundPointV4(Vec3(0.04f, 0.04f * s - 0.02f * secant, 0.0f),
                                                            Vec3::Zero(), Vec3::Right(), d);
    OutPDRPos = SPD.Position + MiscFunctions::RotateV3AroundPointV4(Vec3(end, s * end, 0.0f), Vec3::Zero(),
                                                                    Vec3::Right(), d);
}

JumpAndTrapScr::JumpAndTrapScr() : BaseO3d(std::make_shared<JumpAndTrapScrBase>()) {
    OutPDR = MakePosDirRot();
}

void JumpAndTrapScr::SetPlatformJT(const PosDir& SPD, float PathSlope, float BottomLevel, float ClearWidth,
                                   const std::array<bool, 3>& SideIsOpen) {
    JTPD = SPD;
    JTClearWidth = ClearWidth;
    BaseO3d->SetPlatformJT(SPD, PathSlope, BottomLevel, ClearWidth, SideIsOpen, OutPDR->Position,
                           ChamberLengthOfPiece);
    const Vec3 heading(SPD.Direction.x, 0.0f, SPD.Direction.z);
    OutPDR->Direction = (heading + Vec3(0.0f, heading.magnitude() * PathSlope, 0.0f)).normalized();
    OutPDR->RotationAngle = 0.0f;

    const float cl = BaseO3d->ChamberLength;
    const float h = BaseO3d->ReltiveHtAtSPD;
    const Vec3 d = Level(SPD.Direction);
    const Quat turn = TurnOnto(d);
    // The middle of the chamber, on the pad's top 0.04 above the bottom level.
    const Vec3 rest = SPD.Position + d * (0.07f + cl / 2.0f) + Vec3(0.0f, PadAboveBottom - h, 0.0f);

    BumperGO = PSF.CreateBumper(cl, ClearWidth, "-");
    BScr = BumperGO->GetComponent<BumperScr>();
    BScr->OrigPos = rest;
    BumperGO->SetPositionAndRotation(rest, turn);
    BScr->BumperForce = Vec3(0.0f, BumperKick, 0.0f);
    BScr->IsControlable = true;

    BumperNonMovableVollider = SceneObject::Create("BumperNonMovableVollider");
    const std::vector<Vec3> block{
        {-cl / 2.0f, 0, 0}, {cl / 2.0f, 0, 0}, {cl / 2.0f, -BlockDepth, 0}, {-cl / 2.0f, -BlockDepth, 0}};
    BumperNonMovableVollider->AddComponent<MeshFilter>(std::make_shared<Mesh>(MCS.ExtrudedMeshV2(
        block, PosDir({0.0f, 0.0f, -ClearWidth / 2.0f}, {0.0f, 0.0f, ClearWidth}), ProfileUVUnit)));
    BumperNonMovableVollider->AddComponent<MeshCollider>();
    BumperNonMovableVollider->SetPositionAndRotation(rest, turn);

    const std::shared_ptr<ObjectTemplate> door =
        World::Current().resources().Load<ObjectTemplate>("Prefabs/TrapDoorS");
    if (door) {
        TrapDoorGo = door->Instantiate();
        // Turned to the heading and then tilted up by the track's slope about the hinge: left
        // level on a rising track, the panel would start inside the exit block and be thrown open.
        const Quat tilt = Quat::AngleAxis(std::atan(PathSlope) * 180.0f / 3.1415927f, {0.0f, 0.0f, 1.0f});
        TrapDoorGo->SetPositionAndRotation(BaseO3d->HingeLocation, turn * tilt);
        TrapDoorGo->SetLayer(BallCourseLayers::TrapDoors);
        const Ref<HingeJoint> hinge = TrapDoorGo->AddComponent<HingeJoint>();
        hinge->SetAxis({0.0f, 0.0f, 1.0f});
        hinge->SetLimits(DoorSwing);
        hinge->SetUseLimits(true);
    }

    SStopperGO = HiddenStandardShape("Cube", PrimitiveType::Cube, false);
    SStopperGO->SetLocalScale({cl, h - StopperClearance, ClearWidth});
    SStopperGO->SetPositionAndRotation(rest + Vec3(0.0f, (h - StopperClearance) / 2.0f, 0.0f), turn);
    SStopperGO->SetLayer(BallCourseLayers::BoxStoppers);
}

void JumpAndTrapScr::SetPlatformJTV2(const PosDir& InPDRV, std::int32_t InletSideV) {
    std::array<bool, 3> open{false, false, false};
    open.at(static_cast<std::size_t>(InletSideV)) = true;
    InPDR = MakePosDirRot();
    InPDR->Position = InPDRV.Position;
    InPDR->Direction = InPDRV.Direction;
    InPDR->RotationAngle = 0.0f;

    const Vec3 e = InPDRV.Position;
    const Vec3 din = InPDRV.Direction.normalized();
    float turn = 180.0f;
    if (InletSideV == static_cast<std::int32_t>(InletSide::Right)) {
        turn = -90.0f;
    } else if (InletSideV == static_cast<std::int32_t>(InletSide::Left)) {
        turn = 90.0f;
    }
    const Vec3 v =
        MiscFunctions::RotateV3AroundPointV3(InPDRV.Direction, Vec3::Zero(), Vec3::Up(), turn).normalized();
    PosDir spd;
    spd.Position = e + EntryAhead * din + EntryAside * v + Vec3(0.0f, EntryRise, 0.0f);
    // A side inlet heads the platform along -v, so that the entry lies on the open side at the
    // chamber's middle with the ball moving across the heading.
    spd.Direction = InletSideV == static_cast<std::int32_t>(InletSide::Start) ? din : -v;
    SetPlatformJT(spd, PieceSlope, e.y - BottomBelowEntry, PieceClearWidth, open);
}

PosDirRotRef JumpAndTrapScr::GetInPDR(std::int32_t InletSideV) const {
    auto pose = MakePosDirRot();
    const Vec3 d = JTPD.Direction.normalized();
    const Vec3 w = LeftOf(d);
    const Vec3 rest = BScr->OrigPos;
    const float halfWidth = JTClearWidth / 2.0f;
    switch (static_cast<InletSide>(InletSideV)) {
    case InletSide::Right:
        pose->Position = rest - w * halfWidth;
        pose->Direction = w;
        break;
    case InletSide::Start:
        pose->Position = rest - d * (BaseO3d->ChamberLength / 2.0f);
        pose->Direction = d;
        break;
    case InletSide::Left:
        pose->Position = rest + w * halfWidth;
        pose->Direction = -w;
        break;
    default:
        break;
    }
    return pose;
}

void JumpAndTrapScr::DeleteGOs() {
    BaseO3d->TurnOffAllMEsh();
    DestroyIfSet(BumperGO);
    DestroyIfSet(TrapDoorGo);
    DestroyIfSet(BumperNonMovableVollider);
    DestroyIfSet(SStopperGO);
}

CollSingleObsCls::CollSingleObsCls(std::int64_t MaxNoOfItems)
    : ArrayLisst(MaxNoOfItems), SingObss(static_cast<std::size_t>(MaxNoOfItems)) {}

std::int64_t CollSingleObsCls::AddNewItemForColl(std::int32_t TypeV) {
    const std::int64_t id = AddNewItem();
    if (TypeV == 1) {
        SingObss.at(static_cast<std::size_t>(id)) = std::make_shared<JumpAndTrapScr>();
    }
    return id;
}

void CollSingleObsCls::DeleteItem(std::int64_t ItemNo) {
    CheckId(ItemNo);
    // Only type 1 stores a piece; an empty slot has nothing to remove.
    if (std::shared_ptr<SingleObsCls>& piece = SingObss[static_cast<std::size_t>(ItemNo)]) {
        piece->DeleteGOs();
        piece.reset();
    }
    ArrayLisst::DeleteItem(ItemNo);
}

} // namespace tw
