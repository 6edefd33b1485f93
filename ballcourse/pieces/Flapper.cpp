/*
 * Builds a motor-driven flipper as one scene object. CrFlapperGO makes the paddle mesh, fits a
 * capsule collider to its bounds, places the object by the hinge pose, and only then adds the
 * body, the hinge and the script that works the motor. The paddle is modelled with its hinge at
 * the local origin and its thickness along local y, and both the placement and the joint rely on
 * that frame.
 */
#include "ballcourse/pieces/Flapper.h"

#include "ballcourse/shell/FlapperScr.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Quat.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tw {

namespace {

constexpr float PaddleThickness = 0.1f;
constexpr float HingeRadius = 0.02996257f;
constexpr float TipRadius = 0.02f;
constexpr Vec3 TipCentre{0.1995f, 0.0f, 0.0f};
// This is the mean x of the 22 outline points, used to centre the top's texture; a changed outline
// needs a new value.
constexpr float MeanOutlineX = 0.0974708f;
constexpr float TopUVUnit = 0.1f;
constexpr float SideUVUnit = 0.2f;
constexpr float CapsuleHeight = 0.25f;
constexpr float CapsuleRadius = 0.03f;
constexpr int CapsuleAlongX = 0;

// The plan outline's angles (degrees from +x toward +z) and which arc each point lies on.
struct OutlinePoint {
    float degrees;
    bool onTip;
};
constexpr std::array<OutlinePoint, 22> Outline{{
    {180.0f, false},  {160.0f, false},  {140.0f, false},   {120.0f, false},  {100.0f, false},
    {87.138f, false}, {87.137f, true},  {78.589f, true},   {58.760f, true},  {39.079f, true},
    {19.510f, true},  {0.0f, true},     {-19.510f, true},  {-39.079f, true}, {-58.760f, true},
    {-78.589f, true}, {-87.137f, true}, {-87.138f, false}, {-100.0f, false}, {-120.0f, false},
    {-140.0f, false}, {-160.0f, false},
}};

Vec3 OutlineAt(const OutlinePoint& p) {
    const float a = p.degrees * std::numbers::pi_v<float> / 180.0f;
    const Vec3 centre = p.onTip ? TipCentre : Vec3::Zero();
    const float r = p.onTip ? TipRadius : HingeRadius;
    return centre + Vec3(r * std::cos(a), 0.0f, r * std::sin(a));
}

} // namespace

Mesh Flapper::PaddleMesh() {
    constexpr std::uint32_t n = Outline.size();
    std::vector<Vec3> plan;
    for (const OutlinePoint& p : Outline) {
        plan.push_back(OutlineAt(p));
    }
    const Vec3 top{0.0f, PaddleThickness, 0.0f};
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    for (const Vec3 p : plan) {
        vertices.push_back(p + top);
        uv.push_back({(p.x - MeanOutlineX) / TopUVUnit, p.z / TopUVUnit});
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        vertices.push_back(plan[n - 1 - k]);
        uv.push_back({0.0f, 0.0f});
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        const Vec3 a = plan[k];
        const Vec3 b = plan[(k + 1) % n];
        // Each side gets four vertices of its own instead of sharing those of the faces, so the
        // recalculated normals keep the edges sharp.
        vertices.insert(vertices.end(), {a, b, b + top, a + top});
        // The texture's u runs from h to -h, so a flank about 0.199 long gets h near 1 and spans 2
        // units. That is one unit per 0.1, the same scale as v over the thickness and as the top.
        const float h = Vec3::Distance(a, b) / SideUVUnit;
        uv.insert(uv.end(), {{h, -0.5f}, {-h, -0.5f}, {-h, 0.5f}, {h, 0.5f}});
    }
    std::vector<std::uint32_t> triangles;
    // Both faces are fans over the convex outline; the bottom's reversed order faces it down.
    for (const std::uint32_t face : {0u, n}) {
        for (std::uint32_t i = 1; i + 1 < n; ++i) {
            triangles.insert(triangles.end(), {face, face + i, face + i + 1});
        }
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        // The two faces take the first 2 * 22 = 44 vertices, so side 0 starts at 44 and side 1 at
        // 48.
        const std::uint32_t q = 2 * n + 4 * k;
        triangles.insert(triangles.end(), {q + 2, q, q + 1, q + 3, q, q + 2});
    }
    Mesh mesh;
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    mesh.RecalculateBounds();
    return mesh;
}

void Flapper::MoveTiltRotBasedOnAcad(SceneObject& GO, const PosDirRot& PDR) const {
    const float headingDeg = PDR.RotationAngle * 180.0f / std::numbers::pi_v<float>;
    // The heading is applied while the paddle still lies flat, and the tilt then carries it onto
    // the track; swapped, the heading would turn the tilted hinge axis about world up. Both turns
    // multiply the rotation already there, so calling this twice adds up.
    GO.SetRotation(Quat::AngleAxis(headingDeg, Vec3::Up()) * GO.rotation());
    GO.SetRotation(Quat::FromToRotation(Vec3::Up(), PDR.Direction) * GO.rotation());
    GO.SetPosition(PDR.Position);
}

void Flapper::MoveTiltRot(SceneObject& GO, const PosDirRot& PDR) const {
    MF.MoveTiltRot(GO, PDR);
}

Ref<SceneObject> Flapper::CrFlapperGO(const PosDirRotRef& PDRV, const std::string& MatStr, float MotF,
                                      float MotS, float LowerRLimit, float UpperRLimit) {
    PosDirRot pose;
    if (PDRV) {
        pose = *PDRV;
    } else {
        pose.Direction = {1.0f, 0.0f, 0.0f};
    }
    Resources& resources = World::Current().resources();
    auto mesh = std::make_shared<Mesh>(PaddleMesh());
    Ref<SceneObject> flipper = SceneObject::Create("Flipper");
    flipper->AddComponent<MeshFilter>(mesh);
    Ref<MeshRenderer> renderer = flipper->AddComponent<MeshRenderer>();
    flipper->SetLocalScale(Vec3::One());

    // Centred on the paddle's bounds, the capsule reaches from behind the hinge to the tip.
    Ref<CapsuleCollider> capsule = flipper->AddComponent<CapsuleCollider>();
    capsule->SetDirection(CapsuleAlongX);
    capsule->SetHeight(CapsuleHeight);
    capsule->SetRadius(CapsuleRadius);
    // The bounds centre is near (0.095, 0.05, 0), so a capsule 0.25 long covers x from about -0.03
    // to 0.22. Its radius of 0.03 covers heights 0.02 to 0.08 of the 0.1 thickness.
    capsule->SetCenter(mesh->bounds().center);
    capsule->SetSharedMaterial(resources.Load<PhysicsMaterial>("PhysicsMaterials/Low Bounce Very Smooth"));
    renderer->SetSharedMaterial(resources.Load<Material>(MatStr));

    // Placement comes before the hinge is added, because the joint's angles count from the heading
    // the paddle has at that moment.
    MoveTiltRotBasedOnAcad(*flipper, pose);
    Ref<Rigidbody> body = flipper->AddComponent<Rigidbody>();
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);

    // Each call replaces HJ, so a caller that builds several flippers must take the hinge after
    // each one.
    HJ = flipper->AddComponent<HingeJoint>();
    // Anchor and axis are in the paddle's own frame: the origin is the hinge point, and local up
    // has just been turned onto the pose's Direction.
    HJ->SetAnchor(Vec3::Zero());
    HJ->SetAxis(Vec3::Up());
    flipper->SetPosition(pose.Position);
    JointLimits limits = HJ->limits();
    limits.min = LowerRLimit;
    limits.max = UpperRLimit;
    // The limits, like the motor below, are edited as a local copy and take effect only when set
    // back on the joint.
    HJ->SetLimits(limits);
    HJ->SetUseLimits(true);
    HJ->SetUseMotor(true);
    JointMotor motor = HJ->motor();
    motor.force = MotF;
    motor.targetVelocity = MotS;
    HJ->SetMotor(motor);

    flipper->AddComponent<FlapperScr>();
    return flipper;
}

} // namespace tw
