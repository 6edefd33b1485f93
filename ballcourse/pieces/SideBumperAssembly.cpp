/*
 * Builds a bumper box that takes the ball in on one heading and kicks it out along another.
 * PreDefineVariables has to run first: it fixes the kick frame and the foot of the plate, from
 * which Define places everything else. Define has CreateBumperMesh make the body at the origin
 * with plate, collider and detector as its children, then turns and moves the body into place.
 * Detector and plate animation are handed to the bumper behaviour, and a force field draws the
 * ball to the plate.
 */
#include "ballcourse/pieces/SideBumperAssembly.h"

#include "ballcourse/pieces/ProjectSpecificFunctions.h"
#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/shell/MainBallDetectorScript.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Quat.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/foundations/maths/Angles.h"

#include <array>
#include <memory>
#include <vector>

namespace tw {

namespace {

// Half the track width, and so half the side of the square in front of the plate.
constexpr float HalfTrack = 0.075f;
constexpr float Chamfer = 0.01f;
constexpr float BackPin = 0.001f;
constexpr float PlateStroke = 0.04f;
constexpr float DetectorDiameter = 0.1f;
constexpr float DetectorAhead = 0.025f;
constexpr float BaseDepth = 0.1f;
constexpr float BaseWallHeight = 0.08f;
constexpr float BaseWallThickness = 0.04f;
constexpr float FieldHeight = 0.05f;
constexpr float FieldLength = 0.05f;
constexpr float FieldSpeed = 0.01f;
constexpr float FieldMaxVelocity = 0.2f;

std::vector<Vec3> Ring(std::initializer_list<std::array<float, 2>> section, float z) {
    std::vector<Vec3> ring;
    for (const auto& p : section) {
        ring.push_back({p[0], p[1], z});
    }
    return ring;
}

} // namespace

void SideBumperAssembly::PreDefineVariables(const PosDirRot& InPDRV, float BoHtV, float BodyWidthV,
                                            float TotalLengthV, int EntryRotModeV,
                                            const std::string& BodyMatV, const std::string& BumperMatV,
                                            float PPLengthV, bool hasBase, float bumperForce) {
    // A fresh pose, so later changes to the caller's pose do not reach this piece.
    InPDR = MakePosDirRot();
    InPDR->Position = InPDRV.Position;
    InPDR->Direction = InPDRV.Direction;
    InPDR->RotationAngle = InPDRV.RotationAngle;
    BoHt = BoHtV;
    BodyWidth = BodyWidthV;
    TotalLength = TotalLengthV;
    EntryRotMode = EntryRotModeV;
    BodyMat = BodyMatV;
    BumperMat = BumperMatV;
    PPLength = PPLengthV;
    HasBase = hasBase;
    BumperForce = bumperForce;
    PPHasRWall = true;
    PPHasLWall = true;
    // Cleared first, so an entry mode that matches no case leaves a zero frame even if the piece
    // was set up before.
    AxisBumper = AxisCls();

    // Flattened, so a ball coming off a slope is still kicked level. The direction needs a
    // horizontal part.
    const Vec3 h = Vec3(InPDRV.Direction.x, 0.0f, InPDRV.Direction.z).normalized();
    switch (static_cast<SideBumperEntry>(EntryRotMode)) {
    case SideBumperEntry::KickLeft:
        AxisBumper.Define(MF.RotateV3AroundPointV3(h, Vec3::Zero(), Vec3::Up(), 90.0f));
        // The base path runs across the entry heading here, so the ball comes in through its side
        // and one wall has to be left out.
        PPHasRWall = false;
        break;
    case SideBumperEntry::KickRight:
        AxisBumper.Define(MF.RotateV3AroundPointV3(h, Vec3::Zero(), Vec3::Up(), -90.0f));
        PPHasLWall = false;
        break;
    case SideBumperEntry::KickBack:
        AxisBumper.Define(-h);
        break;
    case SideBumperEntry::KickAhead:
        AxisBumper.Define(h);
        break;
    }
    // The square's centre lies 0.075 ahead of the entry, and the plate stands 0.075 from that
    // centre, opposite to the kick. For an entry at x 0 heading +x, KickAhead puts the foot at x 0
    // and KickBack at x 0.15; a side kick puts it at x 0.075, moved 0.075 sideways.
    BumperLoc = InPDR->Position + HalfTrack * h - HalfTrack * AxisBumper.XX;
}

// The parts are placed while the body stands at the origin, so the numbers below are in its own
// frame and the children follow when Define moves it. TotalLength must exceed 0.03, or the ring at
// D - 0.01 no longer lies behind the one at 0.02.
void SideBumperAssembly::CreateBumperMesh() {
    const float B = BoHt;
    const float w = BodyWidth / 2.0f;
    const float wi = w - Chamfer;
    const float D = TotalLength;
    const auto inner = [&](float z) {
        return Ring({{-wi, Chamfer}, {-wi, B - Chamfer}, {wi, B - Chamfer}, {wi, Chamfer}}, z);
    };
    const auto full = [&](float z) {
        return Ring({{-wi, 0.0f},
                     {-w, Chamfer},
                     {-w, B - Chamfer},
                     {-wi, B},
                     {wi, B},
                     {w, B - Chamfer},
                     {w, Chamfer},
                     {wi, 0.0f}},
                    z);
    };
    // From front to back: a four-corner ring at z 0.01, two full eight-corner rings, a four-corner
    // ring at the back, and a 0.002 square that closes the back. counts gives the corners of each
    // ring in the same order.
    const RingGrid rings{inner(0.01f), full(0.02f), full(D - 0.01f), inner(D),
                         Ring({{-BackPin, B / 2 - BackPin},
                               {-BackPin, B / 2 + BackPin},
                               {BackPin, B / 2 + BackPin},
                               {BackPin, B / 2 - BackPin}},
                              D)};
    const std::array<std::int32_t, 5> counts{4, 8, 8, 4, 4};
    auto shell = std::make_shared<Mesh>(MCS.CrMLayeredPolygonClose(rings, 5, counts));
    BodyGo = MakeBuilderObject("SideBumperBodyGO", std::move(shell), BodyMat, std::nullopt);

    // The plate's face is at 0, with its edges cut back. It reaches from 0.01 to B - 0.01 and is
    // 0.02 narrower than the body, which matches the opening of the front ring.
    const std::vector<Vec3> profile{
        {-(D - 0.02f), B - 0.01f, 0}, {-0.01f, B - 0.01f, 0},  {-0.003f, B - 0.013f, 0},
        {0.0f, B - 0.02f, 0},         {0.0f, 0.02f, 0},        {-0.003f, 0.013f, 0},
        {-0.01f, 0.01f, 0},           {-(D - 0.02f), 0.01f, 0}};
    auto plate = std::make_shared<Mesh>(MCS.ExtrudedMeshV2(
        profile, PosDir({-wi, 0.0f, 0.0f}, {BodyWidth - 2.0f * Chamfer, 0.0f, 0.0f}), 0.1f));
    BumperAnimGo = SceneObject::Create("BumperAnim");
    BumperAnimGo->AddComponent<MeshFilter>(std::move(plate));
    BumperAnimGo->AddComponent<MeshRenderer>()->SetSharedMaterial(
        World::Current().resources().Load<Material>("Materials/" + BumperMat));
    BumperAnimGo->SetParent(BodyGo.get());
    BA = BumperAnimGo->AddComponent<BumperAnimation>();
    // Already a world direction, although the body is not turned yet.
    BA->MovementDir = AxisBumper.XX;
    BA->MovementMagnitude = PlateStroke;

    ColliderGO = HiddenStandardShape("Cube", PrimitiveType::Cube, false);
    ColliderGO->SetLocalScale({BodyWidth, B, D});
    // Spans z 0 to D, so the front of the box is level with the plate's face.
    ColliderGO->SetPosition({0.0f, B / 2.0f, D / 2.0f});
    ColliderGO->SetParent(BodyGo.get());

    DetectorSphere = HiddenStandardShape("Capsule", PrimitiveType::Capsule, true);
    DetectorSphere->SetLocalScale({DetectorDiameter, B / 2.0f, DetectorDiameter});
    // With a radius of 0.05 it reaches from 0.075 in front of the plate, half the square, to 0.025
    // behind the face.
    DetectorSphere->SetPosition({0.0f, B / 2.0f, -DetectorAhead});
    DetectorSphere->SetParent(BodyGo.get());
    DetectorSphere->AddComponent<MainBallDetectorScript>();
}

void SideBumperAssembly::Define() {
    CreateBumperMesh();
    // The body is modelled to kick along -z, so its turn is the angle from -z to the kick
    // direction.
    const double turn = MF.FindAngleCW(Vec3::Zero(), {0.0f, 0.0f, -1.0f}, AxisBumper.XX, Vec3::Up(), 0.0001f);
    BodyGo->SetPositionAndRotation(
        BumperLoc, Quat::Euler({0.0f, AngleRules::ToDegrees(static_cast<float>(turn)), 0.0f}));
    // Read after the body has moved, because the plate is its child; taken earlier, it would be
    // the place at the origin.
    BA->OrigPosition = BumperAnimGo->position();

    BumpScr = BodyGo->AddComponent<BumperScr1>();
    BumpScr->MDS = DetectorSphere->GetComponent<MainBallDetectorScript>();
    BumpScr->BA = BA;
    BumpScr->BumperForce = AxisBumper.XX * BumperForce;
    BumpScr->IsControlable = true;

    if (HasBase) {
        PP = std::make_shared<PlainPath>();
        PP->DefinePP(PosDir(BumperLoc, AxisBumper.XX), BumperLoc.y - BaseDepth, 0.0f, 2.0f * HalfTrack,
                     PPLength, false, false, BaseWallHeight, BaseWallThickness, true, false, PPHasRWall,
                     PPHasLWall, "Beige", false, "default");
        // The path's own pose object, shared rather than copied.
        OutPDR = PP->OutPDR;
    } else {
        // Without a base path the exit is the foot of the plate, so the next piece starts there
        // and has to floor the square itself.
        OutPDR = MakePosDirRot();
        OutPDR->Position = BumperLoc;
        OutPDR->Direction = AxisBumper.XX;
    }
    // The field runs against the kick, from 0.05 in front of the plate back to its face.
    const Vec3 fieldBase = BumperLoc + FieldHeight * AxisBumper.YY;
    EntryFF = ForceFieldCreator().FFCylindricalGo(fieldBase + FieldLength * AxisBumper.XX, fieldBase,
                                                  FieldSpeed, FieldMaxVelocity);
}

} // namespace tw
