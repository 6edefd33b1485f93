/*
 * Builds a jump box tilted by 45 degrees that rides a vertical line between two stoppers, and the
 * course that catches the ball it kicks. MoveJumpAimScr defines its MovingJump45 first, because
 * that unit's exit pose helps to set the common bottom level and is where a landing piece starts.
 * Two spike beds lie below the box, and the pieces after them start at exit poses built earlier,
 * so the order of the calls matters. The last piece's exit becomes OutPDR, which in turn gives the
 * length of the covers.
 */
#include "ballcourse/pieces/MovingAimedJump.h"

#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/pieces/UnitCommon.h"
#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/BoxMovementScr.h"
#include "engine/core/Quat.h"
#include "engine/physics/Collider.h"
#include "geometry/mesh/MeshCreationScripts.h"
#include "geometry/mesh/SceneObjectForms.h"

#include <algorithm>

namespace tw {

using units::DeleteIfBuilt;

namespace {

constexpr float LipReach = 0.08f;
constexpr float BoxWallThickness = 0.04f;
constexpr float BoxKick = 1350.0f;
constexpr float BoxVelocity = 0.1f;
constexpr float StopperGap = 0.055f;
constexpr float BedDrop = 0.3f;
constexpr float TrackWidth = 0.15f;
constexpr float LowWallHt = 0.08f;
constexpr float LowWallThickness = 0.04f;

// The quarter turn of the travel plane: down-forward and up-forward before the heading turn.
const Vec3 DownForward = Vec3(1.0f, -1.0f, 0.0f).normalized();
const Vec3 UpForward = Vec3(1.0f, 1.0f, 0.0f).normalized();

Vec3 Level(Vec3 v) {
    return Vec3(v.x, 0.0f, v.z);
}

// A still cube on the box-stopper layer, its local x along the heading.
Ref<SceneObject> Stopper(Vec3 position, Vec3 heading, float LengthV, float WidthV) {
    Ref<SceneObject> cube = HiddenStandardShape("Cube", PrimitiveType::Cube, false);
    cube->SetLocalScale({LengthV, 0.1f, WidthV});
    const Vec3 x(1.0f, 0.0f, 0.0f);
    // Opposite vectors leave the axis of FromToRotation open, and a wrong pick would turn the cube
    // over, so a heading against x gets its half turn about up. The test expects a heading of
    // length 1.
    cube->SetRotation(Vec3::Dot(x, heading) <= -0.99999f ? Quat::AngleAxis(180.0f, Vec3::Up())
                                                         : Quat::FromToRotation(x, heading));
    cube->SetPosition(position);
    cube->SetLayer(BallCourseLayers::BoxStoppers);
    return cube;
}

// One of the unit's spikes on a level bed, popping out on a timer.
std::shared_ptr<SpikeCls> BedSpike(const PosDir& at, float BL, float OutTime, bool lowWalls) {
    auto spike = std::make_shared<SpikeCls>();
    spike->DefineSpike(at, BL, 0.0f, TrackWidth, OutTime, 0.0f, static_cast<int>(SpikeBaseType::Plain), false,
                       false, LowWallHt, LowWallThickness, 0.1f, 0.1f, lowWalls, SpikeMovementScr::Timed,
                       3.0f, true);
    return spike;
}

} // namespace

void MovingJump45::DefineMJ45UpDown(const PosDir& SPDV, float TopLimit, float BottomLimit, float LengthV,
                                    float WidthV, float HeightV) {
    const Vec3 E = SPDV.Position;
    const Vec3 D = Level(SPDV.Direction).normalized();
    const Vec3 x(1.0f, 0.0f, 0.0f);
    const auto turn = [&](Vec3 v) {
        return MF.RotateV3AroundPointV4(v, Vec3::Zero(), x, D);
    };
    // The box's own x points down-forward and its y up-forward, so C is a fixed offset from the
    // entry plus 0.08 along y and half the length along x. With LengthV 0.4, C lies 0.238 ahead of
    // the entry and 0.165 below it.
    const Vec3 C = E + turn(Vec3(0.04f, -0.08f, 0.0f) + 0.08f * UpForward + (LengthV / 2.0f) * DownForward);

    // The lip under the open end, drawn in box coordinates; the box takes it as a child.
    const std::vector<Vec3> wedge{{-LipReach, 0.04f, 0.0f}, {0.0f, 0.08f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    auto lipMesh = std::make_shared<Mesh>(MeshCreationScripts::ExtrudedMeshV2(
        wedge, PosDir({-LengthV / 2.0f, -0.08f, -WidthV / 2.0f}, {0.0f, 0.0f, WidthV}), 0.1f));
    lipMesh->RecalculateBounds();
    lipMesh->RecalculateNormals();
    lipMesh->RecalculateTangents();
    Ref<SceneObject> lip =
        MakeBuilderObject("EntranceForJumpBox" + GameTimeText(), lipMesh, "Clear Plastic", std::nullopt);
    // The lip becomes part of a moving rigid body, where physics engines commonly need mesh
    // colliders to be convex. A wedge is convex already, so its shape is kept.
    lip->GetComponent<MeshCollider>()->SetConvex(true);

    BoxJObj = std::make_shared<BoxJump>();
    BoxJObj->DefineBoxJ(PosDir(C, D), LengthV, WidthV, HeightV, {false, true, false, false},
                        {0.0f, 0.0f, -45.0f}, BoxWallThickness, lip, BoxKick, true, true, false, "-");
    BoxJObj->BoxGO->SetLayer(BallCourseLayers::TrapDoors);
    // Leaves height as the one free motion, so contacts cannot push the box off its line or change
    // its tilt.
    BoxJObj->rb->SetConstraints(RigidbodyConstraints::FreezePositionX |
                                RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);

    Ref<BoxMovementScr> movement = BoxJObj->BoxGO->AddComponent<BoxMovementScr>();
    movement->DefineMovement(C, {C.x, E.y + TopLimit, C.z}, BoxVelocity, true, false,
                             BoxMovementScr::NoVelocityLimit, BoxMovementScr::PressDriven);
    movement->BumperScrRef = BoxJObj->BScr;

    // The limits are heights relative to the entry. The cubes are 0.1 high and centred 0.055
    // beyond them, which leaves 0.005 between limit and face: with BottomLimit -0.2 the centre is
    // at -0.255 and the top face at -0.205.
    SStopperGO = Stopper({C.x, E.y + BottomLimit - StopperGap, C.z}, D, LengthV, WidthV);
    EStopperGO = Stopper({C.x, E.y + TopLimit + StopperGap, C.z}, D, LengthV, WidthV);

    OutPDR = MakePosDirRot();
    // Worked out from the box's starting place C, so the pose stays put while the box moves. With
    // LengthV 0.4 and HeightV 0.2 it lies 0.339 ahead of C and 0.043 above it.
    OutPDR->Position = C + (LengthV / 2.0f + LipReach) * turn(DownForward) + HeightV * turn(UpForward) +
                       Vec3(0.0f, 0.1f, 0.0f);
    OutPDR->Direction = D;
    OutPDR->RotationAngle = 0.0f;
}

void MovingJump45::DeleteGOs() {
    // The lip is the box's child and goes with it.
    DeleteIfBuilt(BoxJObj);
    // The stoppers are scene objects of their own, not children of the box, so they need removing
    // separately.
    DestroyIfSet(SStopperGO);
    DestroyIfSet(EStopperGO);
}

MoveJumpAimScr::MoveJumpAimScr() : MJ45(std::make_shared<MovingJump45>()) {}

void MoveJumpAimScr::DefineMJA(const PosDir& SPDV, float TopLimit, float BottomLimit, float LengthV,
                               float WidthV, float HeightV, int CatchBedType, bool MakeCatcherShort,
                               bool HasCovers) {
    const Vec3 E = SPDV.Position;
    const bool lowWalls = !HasCovers;
    MJ45->DefineMJ45UpDown(SPDV, TopLimit, BottomLimit, LengthV, WidthV, HeightV);
    const PosDir b(MJ45->OutPDR->Position, Level(MJ45->OutPDR->Direction));
    // The bottom lies 0.3 below the lower of the travel's bottom limit and the jump's exit. With
    // BottomLimit -0.2 and an exit 0.12 below the entry, the candidates are -0.5 and -0.42 from
    // the entry, and -0.5 is taken.
    const float BL = std::min(E.y + BottomLimit - BedDrop, b.Position.y - BedDrop);

    SOBelowJumper[0] = BedSpike(PosDir({E.x, BL + 0.1f, E.z}, SPDV.Direction), BL, 3.0f, lowWalls);
    SOBelowJumper[1] =
        BedSpike(PosDir(SOBelowJumper[0]->OutPDR->Position, SPDV.Direction), BL, 3.0f, lowWalls);
    const PosDirRotRef belowExit = SOBelowJumper[1]->OutPDR;

    // The heading of the covers: that of the last pose built from an exit.
    Vec3 coverHeading = b.Direction;
    if (CatchBedType == SpikeRow) {
        const std::size_t count = MakeCatcherShort ? 5 : 8;
        PosDir at(belowExit->Position, belowExit->Direction);
        for (std::size_t k = 0; k < count; ++k) {
            // The row goes on from the spikes under the box, not from the jump's exit. OutTime
            // starts at 1 and grows by 1, so no two spikes in the row share it.
            CatcherSpikes.push_back(BedSpike(at, BL, static_cast<float>(k + 1), lowWalls));
            at = PosDir(CatcherSpikes.back()->OutPDR->Position, CatcherSpikes.back()->OutPDR->Direction);
        }
        OutPDR = CatcherSpikes.back()->OutPDR;
    } else if (CatchBedType == LandingPath || CatchBedType == LandingSpike) {
        // This path carries on from the lower spikes, while the landing piece starts at the jump's
        // exit b. Only the landing leads on to SJ and OutPDR.
        PPAfterSOBJ = std::make_shared<PlainPath>();
        PPAfterSOBJ->DefinePP(PosDir(belowExit->Position, SPDV.Direction), BL, 0.8f, TrackWidth, 0.13f, false,
                              false, LowWallHt, LowWallThickness, lowWalls, false, true, true, "Beige", false,
                              "default");
        PosDirRotRef landed;
        if (CatchBedType == LandingPath) {
            PP = std::make_shared<PlainPath>();
            PP->DefinePP(b, BL, -0.7f, WidthV, 0.45f, true, true, LowWallHt, LowWallThickness, lowWalls,
                         false, true, true, "Beige", false, "default");
            landed = PP->OutPDR;
        } else {
            SO = std::make_shared<SpikeCls>();
            SO->DefineSpike(b, BL, -0.7f, WidthV, 0.01f, 3.0f, static_cast<int>(SpikeBaseType::Grooved), true,
                            true, LowWallHt, LowWallThickness, 0.25f, 0.01f, lowWalls,
                            SpikeMovementScr::Timed, 3.0f, true);
            landed = SO->OutPDR;
        }
        const PosDir jumpStart(landed->Position, Level(landed->Direction));
        coverHeading = jumpStart.Direction;
        SJ = std::make_shared<SlopedJump>();
        SJ->DefineSJ(jumpStart, BL, 0.4f, WidthV, 0.3f, false, false, LowWallHt, LowWallThickness, 0.01f,
                     MakeCatcherShort ? 0.2f : 0.5f, lowWalls, 2000.0f, false, "PathFloorMat2");
        OutPDR = SJ->OutPDR;
    }
    // A CatchBedType other than the three above sets no exit here. Length and covers both need
    // one, so they are left out.
    if (!OutPDR) {
        return;
    }
    // Level drops the heights, so an exit 3 ahead and 1 below counts as 3.
    MJASLength = Vec3::Distance(Level(E), Level(OutPDR->Position));
    if (HasCovers) {
        LRC = std::make_shared<LeftRightCovers>();
        // Heights are relative to E. The 0.3 repeats BedDrop, so the lower edge meets BL when the
        // travel's bottom gave the lower candidate, and the two values have to change together.
        LRC->Define({{0.0f, TopLimit + 0.8f, 0.0f},
                     {MJASLength, TopLimit + 0.8f, 0.0f},
                     {MJASLength, BottomLimit - 0.3f, 0.0f},
                     {0.0f, BottomLimit - 0.3f, 0.0f}},
                    PosDir(E, coverHeading), WidthV + 0.1f, 0.02f);
    }
}

void MoveJumpAimScr::DeleteGOs() {
    // MJ45 exists from construction on, while CatchBedType and HasCovers decide which of the
    // others are set.
    DeleteIfBuilt(MJ45);
    DeleteIfBuilt(SJ);
    DeleteIfBuilt(PP);
    for (const auto& spike : SOBelowJumper) {
        DeleteIfBuilt(spike);
    }
    DeleteIfBuilt(SO);
    for (const auto& spike : CatcherSpikes) {
        DeleteIfBuilt(spike);
    }
    DeleteIfBuilt(PPAfterSOBJ);
    DeleteIfBuilt(LRC);
}

} // namespace tw
