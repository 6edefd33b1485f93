/*
 * Builds a walled junction from flat plan outlines extruded into a floor and three walls, and
 * hands out poses for its two entries and its exit. Define first assembles everything under a root
 * object at the origin, then tilts, turns and moves that root so that all parts follow. The branch
 * entry and the exit are read back from marker objects on the floor, so they are valid only once
 * the root is in place.
 */
#include "ballcourse/pieces/JoinPath.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Quat.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/foundations/maths/Angles.h"

#include <memory>

namespace tw {

namespace {

constexpr float S = 0.70710677f;
// The branch's axes in the plan: along the branch towards the back right, and across it.
constexpr Vec3 BranchXX{S, S, 0.0f};
constexpr Vec3 BranchYY{-S, S, 0.0f};
constexpr float FloorThickness = 0.02f;
constexpr float UVUnit = 0.1f;
constexpr float LevelTolerance = 0.0001f;
// Lays the plan flat: plan (x, y, z) goes to (x, z, -y).
constexpr Vec3 LayFlat{-90.0f, 0.0f, 0.0f};

// The parent must still be unturned at the origin here, so that a plan point is the same in world
// and in local coordinates.
Ref<SceneObject> Marker(Vec3 at, SceneObject& parent) {
    Ref<SceneObject> marker = SceneObject::Create();
    marker->SetPosition(at);
    marker->SetParent(&parent);
    return marker;
}

} // namespace

// Each corner builds on the one before, so changing a length moves all that follow. The 0.43 back
// along the branch undoes the 0.2 and 0.23 going out, which returns p4 to y 0.115, at x 0.5253.
// The main width of 0.23 is the 0.15 channel plus two walls of 0.04.
std::vector<Vec3> JoinPath::FloorOutline() {
    const Vec3 p0(0.0f, 0.115f, 0.0f);
    const Vec3 p1 = p0 + Vec3(0.2f, 0.0f, 0.0f);
    const Vec3 p2 = p1 + 0.2f * BranchYY;
    const Vec3 p3 = p2 + 0.23f * BranchXX;
    const Vec3 p4 = p3 - 0.43f * BranchYY;
    const Vec3 p5 = p4 + Vec3(0.2f, 0.0f, 0.0f);
    const Vec3 p6 = p5 + Vec3(0.0f, -0.23f, 0.0f);
    const Vec3 p7 = p6 + Vec3(-0.7253f, 0.0f, 0.0f);
    return {p0, p1, p2, p3, p4, p5, p6, p7};
}

// The inner face runs at y 0.075, half the channel width. 0.2966 is the length that brings the
// branch face down to that line: from q3 at y 0.2847 it drops by 0.2097, and lands at x 0.2966, so
// the same number leads back to x 0.
std::vector<Vec3> JoinPath::MainRightWall() {
    const Vec3 q0(0.0f, 0.115f, 0.0f);
    const Vec3 q1 = q0 + Vec3(0.2f, 0.0f, 0.0f);
    const Vec3 q2 = q1 + 0.2f * BranchYY;
    const Vec3 q3 = q2 + 0.04f * BranchXX;
    const Vec3 q4 = q3 - 0.2966f * BranchYY;
    const Vec3 q5 = q4 - Vec3(0.2966f, 0.0f, 0.0f);
    return {q0, q1, q2, q3, q4, q5};
}

// r3, r4 and r5 fall on the floor's p3, p4 and p5, so both outlines have to change together. r2
// lies 0.15 from q3 of the right wall, which makes the branch as wide as the main channel.
std::vector<Vec3> JoinPath::BranchFrontWall() {
    const Vec3 r0(0.7253f, 0.075f, 0.0f);
    const Vec3 r1 = r0 - Vec3(0.2166f, 0.0f, 0.0f);
    const Vec3 r2 = r1 + 0.4466f * BranchYY;
    const Vec3 r3 = r2 + 0.04f * BranchXX;
    const Vec3 r4 = r3 - 0.43f * BranchYY;
    const Vec3 r5 = r4 + Vec3(0.2f, 0.0f, 0.0f);
    return {r0, r1, r2, r3, r4, r5};
}

std::vector<Vec3> JoinPath::MainLeftWall() {
    const Vec3 s0(0.0f, -0.075f, 0.0f);
    const Vec3 s1 = s0 + Vec3(0.7253f, 0.0f, 0.0f);
    const Vec3 s2 = s1 - Vec3(0.0f, 0.04f, 0.0f);
    const Vec3 s3 = s2 - Vec3(0.7253f, 0.0f, 0.0f);
    return {s0, s1, s2, s3};
}

void JoinPath::Define(const PosDirRot& InPDRV, float WallHt, const std::string& FloorMat,
                      const std::string& WallMat, bool UseInDirForOutDir) {
    InPDR = MakePosDirRot();
    InPDR->Position = InPDRV.Position;
    InPDR->Direction = InPDRV.Direction;
    InPDR->RotationAngle = InPDRV.RotationAngle;
    Resources& resources = World::Current().resources();
    Ref<SceneObject> root = SceneObject::Create();

    const std::vector<Vec3> outline = FloorOutline();
    auto floorMesh = std::make_shared<Mesh>(MCS.ExtrudedMeshV2(
        outline, PosDir({0.0f, 0.0f, -FloorThickness}, {0.0f, 0.0f, FloorThickness}), UVUnit));
    FloorGo = SceneObject::Create("Mesh3");
    FloorGo->AddComponent<MeshFilter>(floorMesh);
    FloorGo->AddComponent<MeshRenderer>()->SetSharedMaterial(
        resources.Load<Material>("Materials/" + FloorMat));
    Ref<MeshCollider> floorCollider = FloorGo->AddComponent<MeshCollider>();

    // Markers at plan points, carried along with the floor.
    const Vec3 a = (outline[2] + outline[3]) / 2.0f;
    const Ref<SceneObject> mouth = Marker(a, *FloorGo);
    const Ref<SceneObject> inward = Marker(a - BranchYY, *FloorGo);
    const Ref<SceneObject> above = Marker(a + Vec3(0.0f, 0.0f, 1.0f), *FloorGo);
    const Ref<SceneObject> exit = Marker((outline[5] + outline[6]) / 2.0f, *FloorGo);

    FloorGo->SetEulerAngles(LayFlat);
    floorCollider->SetSharedMaterial(resources.Load<PhysicsMaterial>("PhysicsMaterials/VerySmooth"));
    FloorGo->SetParent(root.get());

    const std::shared_ptr<Material> wallLook = resources.Load<Material>("Materials/" + WallMat);
    const auto wall = [&](const std::vector<Vec3>& plan) {
        auto mesh = std::make_shared<Mesh>(
            MCS.ExtrudedMeshV2(plan, PosDir(Vec3::Zero(), {0.0f, 0.0f, WallHt}), UVUnit));
        Ref<SceneObject> object = SceneObject::Create("W1");
        object->AddComponent<MeshFilter>(mesh);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(wallLook);
        object->AddComponent<MeshCollider>();
        object->SetEulerAngles(LayFlat);
        object->SetParent(root.get());
        return object;
    };
    Wall1 = wall(MainRightWall());
    Wall2 = wall(BranchFrontWall());
    Wall3 = wall(MainLeftWall());

    // Tilt the plan's x onto the slope, then turn it onto the heading, then move it to the entry.
    const Vec3 direction = InPDR->Direction;
    Vec3 v(direction.x, 0.0f, direction.z);
    // A nearly vertical heading has no usable level part, so world x stands in for it.
    v = v.magnitude() < LevelTolerance ? Vec3::Right() : v.normalized();
    const float a1 = AngleRules::ToDegrees(MF.FindAngleViaVectors(v, direction, LevelTolerance));
    // The tilt is about world z, which fits only while the plan's x still lies along world x, so
    // it has to come before the turn. For a direction of (0.8, -0.6, 0) the angle is 36.9 degrees
    // and the root turns by -36.9.
    root->Rotate({0.0f, 0.0f, 1.0f}, MF.VectWithinSameDir(direction, Vec3::Down()) ? -a1 : a1, Space::World);
    const float a2 = AngleRules::ToDegrees(MF.FindAngleViaVectors(Vec3::Right(), v, LevelTolerance));
    root->Rotate(Vec3::Up(), MF.VectWithinSameDir(v, Vec3::Forward()) ? -a2 : a2, Space::World);
    root->SetPosition(InPDR->Position);

    const Vec3 mouthAt = mouth->position();
    InPDR2 = MakePosDirRot();
    // Differences between markers carry the root's turns but not its position. Both markers lie
    // one unit from the mouth, so the direction and the up vector have length 1.
    InPDR2->SetVariables(mouthAt, inward->position() - mouthAt, above->position() - mouthAt);
    OutPDR = MakePosDirRot();
    OutPDR->Position = exit->position();
    OutPDR->RotationAngle = InPDR->RotationAngle;
    // The second form is the whole way across the junction, about 0.68 long, not a unit vector.
    OutPDR->Direction = UseInDirForOutDir ? InPDR->Direction : exit->position() - mouthAt;
}

} // namespace tw
