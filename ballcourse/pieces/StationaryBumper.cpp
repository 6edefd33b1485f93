/*
 * Assembles a bumper at the end of a track from a wall, a floor, two coinciding discs and a small
 * trigger sphere. Define first has the mesh builder fill BumperCenter and AxisBumper, and the
 * parts after that are placed from those two. One disc carries the collider and the kick script,
 * the other is the visible one that the stroke animation moves, so the stroke does not shift the
 * collider. Define ends by deriving two exit poses from the same frame.
 */
#include "ballcourse/pieces/StationaryBumper.h"

#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/shell/BumperAnimation.h"
#include "ballcourse/shell/MainBallDetectorScript.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Quat.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace tw {

namespace {

constexpr float DiscRadius = 0.075f;
constexpr int DiscPoints = 16;
constexpr float DiscStepDeg = 22.0f;
constexpr float DiscDepth = 0.02f;
constexpr float DiscGrooveDepth = 0.01f;
constexpr float DiscCentreRadius = 0.01f;
constexpr float WallWidth = 0.15f;
constexpr float WallHeight = 0.08f;
constexpr float WallThick = 0.02f;
constexpr float FloorThick = 0.02f;
constexpr float DetectorDiameter = 0.01f;
constexpr float Kick = 2000.0f;
constexpr float DropPoseHeight = 0.15f;
constexpr float BesideDiscMargin = 0.05f;

bool PointsStraightUp(Vec3 v) {
    return std::fabs(v.x) < 0.001f && std::fabs(v.y - 1.0f) < 0.001f && std::fabs(v.z) < 0.001f;
}

} // namespace

std::vector<Vec3> StationaryBumper::DiscOutline() {
    std::vector<Vec3> outline;
    for (int i = 1; i <= DiscPoints; ++i) {
        outline.push_back(MiscFunctions::RotateV3AroundPointV3(
            {DiscRadius, 0.0f, 0.0f}, Vec3::Zero(), Vec3::Up(), DiscStepDeg * static_cast<float>(i) - 11.0f));
    }
    return outline;
}

Vec3 StationaryBumper::RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                             float RotationInDeg) const {
    return MF.RotateV3AroundPointV3(WPos, RotPtWPos, RotationAxisV3, RotationInDeg);
}

// Reads BumperCenter and AxisBumper, so it must run after EndJumperWall has set them. A null
// material leaves the disc without a renderer and so unseen.
Ref<SceneObject> StationaryBumper::Disc(const char* material) {
    const std::vector<Vec3> outline = DiscOutline();
    auto mesh = std::make_shared<Mesh>(
        MCS.ShapedStationaryBumper(outline, DiscDepth, DiscGrooveDepth, DiscCentreRadius));
    Ref<SceneObject> disc = SceneObject::Create("BumperGo");
    disc->AddComponent<MeshFilter>(std::move(mesh));
    if (material != nullptr) {
        disc->AddComponent<MeshRenderer>()->SetSharedMaterial(
            World::Current().resources().Load<Material>(std::string("Materials/") + material));
    }
    disc->SetPositionAndRotation(BumperCenter, Quat::LookRotation(AxisBumper.XX, Vec3::Up()));
    return disc;
}

void StationaryBumper::Define(const PosDirRotRef& SPDV, float BumperNormalAngleFromUp, float Width,
                              float WallThickness, const std::string& WallMat, const std::string& FloorMat,
                              bool IsCOntrollableV) {
    InPDR = SPDV;
    Mesh floorMesh;
    Mesh wallMesh = MCS.EndJumperWall(*SPDV, BumperNormalAngleFromUp, floorMesh, BumperCenter, AxisBumper, 0,
                                      WallWidth, WallHeight, WallThick, FloorThick);
    GO =
        MakeBuilderObject("Bumper Walll", std::make_shared<Mesh>(std::move(wallMesh)), WallMat, std::nullopt);
    FloorGO =
        MakeBuilderObject("Floor GO", std::make_shared<Mesh>(std::move(floorMesh)), FloorMat, std::nullopt);

    BumperGoInvisible = Disc(nullptr);
    BumperGoInvisible->AddComponent<MeshCollider>()->SetSharedMaterial(
        World::Current().resources().Load<PhysicsMaterial>("Materials/Small Bounce Normal Friction"));

    BumperGoAnimation = Disc("Grills");
    Ref<BumperAnimation> stroke = BumperGoAnimation->AddComponent<BumperAnimation>();
    stroke->MovementDir = AxisBumper.YY;
    // ReferenceTransform stays unset, so each stroke ends at this fixed world point; code that
    // moves the disc later must update it too, or the next stroke puts the disc back here.
    stroke->OrigPosition = BumperCenter;

    DetectorSphere = HiddenStandardShape("Sphere", PrimitiveType::Sphere, true);
    DetectorSphere->SetLocalScale({DetectorDiameter, DetectorDiameter, DetectorDiameter});
    // The trigger sits just off the disc centre on the side the kick points to, and follows the
    // tilt.
    DetectorSphere->SetPosition(BumperCenter + 0.01f * AxisBumper.YY);
    Ref<MainBallDetectorScript> detector = DetectorSphere->AddComponent<MainBallDetectorScript>();

    BCS1 = BumperGoInvisible->AddComponent<BumperScr1>();
    BCS1->MDS = detector;
    BCS1->BumperForce = Kick * AxisBumper.YY;
    BCS1->BA = stroke;
    BCS1->IsControlable = IsCOntrollableV;

    // With WallThickness 0.02 and Width 0.2 this is 0.12: OutPDR lies 0.12 from the disc centre
    // along XX, and the drop pose of a tilted disc 0.17 from it.
    const float beyond = WallThickness + Width / 2.0f;
    OutPDR = MakePosDirRot();
    OutPDR->Position = BumperCenter + beyond * AxisBumper.XX;
    OutPDR->Direction = AxisBumper.XX;

    auto drop = MakePosDirRot();
    if (PointsStraightUp(AxisBumper.YY)) {
        drop->Position = BumperCenter + DropPoseHeight * AxisBumper.YY;
    } else {
        // Dropping the y part keeps the pose at the centre's own height, beside the tilted disc
        // rather than above it.
        const Vec3 level = Vec3(AxisBumper.XX.x, 0.0f, AxisBumper.XX.z).normalized();
        drop->Position = BumperCenter + (beyond + BesideDiscMargin) * level;
    }
    drop->Direction = -AxisBumper.YY;
    ExitPoints = {drop};
}

} // namespace tw
