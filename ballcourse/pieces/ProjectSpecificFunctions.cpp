/*
 * Makes shared objects at the origin for pieces to place afterwards. The pads and the fixed slab
 * all take their shape from PadMesh, and both bumper versions get their kick zone from
 * AddKickTrigger; they differ in whether the kicking object is also the one drawn. The jump box is
 * assembled from separate wall and floor objects under one root, so moving the root moves the box.
 * The force field is a stretched cylinder laid between two points.
 */
#include "ballcourse/pieces/ProjectSpecificFunctions.h"

#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/BumperAnimation.h"
#include "ballcourse/shell/BumperScr.h"
#include "ballcourse/shell/ForceFieldScr.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Quat.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <vector>

namespace tw {

namespace {

constexpr float PadDepth = 0.04f;
constexpr float FixedSlabDepth = 0.05f;
constexpr float KickZoneHeight = 0.05f;
constexpr float KickZoneLift = 0.01f;
constexpr float BoxWallFoot = -0.08f;
constexpr float BoxFloorThickness = 0.02f;
constexpr float FieldDiameter = 0.1f;
constexpr float UVUnit = 0.1f;

std::shared_ptr<Material> LoadMaterial(const std::string& name) {
    return World::Current().resources().Load<Material>("Materials/" + name);
}

// Adds no collider: what it returns can be seen but not touched until the caller adds one, as
// CrGOBoxForJump does for its walls and floor.
Ref<SceneObject> VisibleMeshObject(const std::string& name, std::shared_ptr<Mesh> mesh,
                                   const std::string& material) {
    Ref<SceneObject> object = SceneObject::Create(name);
    object->AddComponent<MeshFilter>(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(LoadMaterial(material));
    return object;
}

} // namespace

// The top face lies at y = 0 and the depth goes downwards, so pads of different depth still share
// the same top surface. The extrusion starts at -WidthV / 2 to centre the pad on z.
Mesh ProjectSpecificFunctions::PadMesh(float LengthV, float WidthV, float Depth) {
    const float half = LengthV / 2.0f;
    const std::vector<Vec3> outline{
        {-half, 0.0f, 0.0f}, {half, 0.0f, 0.0f}, {half, -Depth, 0.0f}, {-half, -Depth, 0.0f}};
    return MCS.ExtrudedMeshV2(outline, PosDir({0.0f, 0.0f, -WidthV / 2.0f}, {0.0f, 0.0f, WidthV}), UVUnit);
}

void ProjectSpecificFunctions::AddKickTrigger(SceneObject& bumper, float LengthV, float WidthV,
                                              const std::string& BumperPhysicsMat) {
    Ref<BoxCollider> trigger = bumper.AddComponent<BoxCollider>();
    // The zone is 0.05 high around y = 0.01, so it spans -0.015 to 0.035. It reaches above the
    // pad's top at y = 0, which lets a ball touch it before sinking into the pad.
    trigger->SetSize({LengthV, KickZoneHeight, WidthV});
    trigger->SetCenter({0.0f, KickZoneLift, 0.0f});
    // A trigger reports contact without blocking, so the bumper by itself does not hold a ball up.
    // BumperNonMovableVolliderAt000 provides the solid surface.
    trigger->SetIsTrigger(true);
    // "-" names no resource: the default material, without asking the resources for a path that
    // cannot exist (a missing resource counts as a content error).
    if (BumperPhysicsMat != NoBumperPhysicsMaterial) {
        trigger->SetSharedMaterial(
            World::Current().resources().Load<PhysicsMaterial>("Materials/" + BumperPhysicsMat));
    }
}

Ref<SceneObject> ProjectSpecificFunctions::CreateBumper(float LengthV, float WidthV,
                                                        const std::string& BumperPhysicsMat) {
    Ref<SceneObject> bumper = SceneObject::Create("BumperGO");
    bumper->AddComponent<MeshFilter>(std::make_shared<Mesh>(PadMesh(LengthV, WidthV, PadDepth)));
    bumper->AddComponent<MeshRenderer>()->SetSharedMaterial(LoadMaterial("BumperMat"));
    bumper->AddComponent<BumperScr>();
    AddKickTrigger(*bumper, LengthV, WidthV, BumperPhysicsMat);
    return bumper;
}

Ref<SceneObject> ProjectSpecificFunctions::CreateBumperVersion2(float LengthV, float WidthV,
                                                                Ref<SceneObject>& ForAnimation,
                                                                const std::string& BumperPhysicsMat) {
    // This object gets a mesh but no MeshRenderer, which is what keeps it invisible. With the
    // visible pad as a separate object, the stroke can move the pad while the kick trigger stays
    // in place.
    Ref<SceneObject> bumper = SceneObject::Create("BumperGO");
    bumper->AddComponent<MeshFilter>(std::make_shared<Mesh>(PadMesh(LengthV, WidthV, PadDepth)));
    Ref<BumperScr> kick = bumper->AddComponent<BumperScr>();
    AddKickTrigger(*bumper, LengthV, WidthV, BumperPhysicsMat);

    // Overwrites whatever reference the caller passed in. The new pad is not a child of the
    // bumper, so the caller has to place and remove both.
    ForAnimation = VisibleMeshObject("BumperGOForAnimation",
                                     std::make_shared<Mesh>(PadMesh(LengthV, WidthV, PadDepth)), "BumperMat");
    Ref<BumperAnimation> stroke = ForAnimation->AddComponent<BumperAnimation>();
    stroke->MovementDir = {0.0f, 1.0f, 0.0f};
    stroke->OrigPosition = Vec3::Zero();
    // This link is the only connection between the two objects; it must be set for the kick to
    // reach the visible pad.
    kick->BA = stroke;
    return bumper;
}

Ref<SceneObject> ProjectSpecificFunctions::BumperNonMovableVolliderAt000(float LengthV, float WidthV) {
    Ref<SceneObject> slab = SceneObject::Create("BumperNonMovableVollider");
    // At 0.05 deep against the pad's 0.04, the slab ends 0.01 lower, while both tops lie at y = 0.
    auto mesh = std::make_shared<Mesh>(PadMesh(LengthV, WidthV, FixedSlabDepth));
    slab->AddComponent<MeshFilter>(mesh);
    Ref<MeshCollider> collider = slab->AddComponent<MeshCollider>();
    collider->SetConvex(true);
    return slab;
}

// Inner edges lie at a and b, outer ones at at and bt. Length 1, Width 0.4 and Thickness 0.02 give
// 0.5, 0.2, 0.52 and 0.22, so Length and Width are the clear space inside and the walls add to the
// outside.
Ref<SceneObject> ProjectSpecificFunctions::CrGOBoxForJump(float Length, float Width, float Height,
                                                          const std::array<bool, 4>& SidesOpen,
                                                          float Thickness, bool Flat1and3) {
    Ref<SceneObject> root = SceneObject::Create();
    const float a = Length / 2.0f;
    const float b = Width / 2.0f;
    const float at = a + Thickness;
    const float bt = b + Thickness;
    // Outline (x, y) lands at local (x, z = -y): wall 0 lies at +z, wall 2 at -z.
    const std::array<std::vector<Vec3>, 4> walls{
        std::vector<Vec3>{{a, -b, 0}, {at, -bt, 0}, {-at, -bt, 0}, {-a, -b, 0}},
        Flat1and3 ? std::vector<Vec3>{{-a, -b, 0}, {-at, -b, 0}, {-at, b, 0}, {-a, b, 0}}
                  : std::vector<Vec3>{{-a, -b, 0}, {-at, -bt, 0}, {-at, bt, 0}, {-a, b, 0}},
        std::vector<Vec3>{{-a, b, 0}, {-at, bt, 0}, {at, bt, 0}, {a, b, 0}},
        Flat1and3 ? std::vector<Vec3>{{a, b, 0}, {at, b, 0}, {at, -b, 0}, {a, -b, 0}}
                  : std::vector<Vec3>{{a, b, 0}, {at, bt, 0}, {at, -bt, 0}, {a, -b, 0}},
    };
    const std::array<const char*, 4> materials{"Clear Plastic", "Wood1", "Clear Plastic", "Wood1"};
    // The extrusion length includes the part below zero: Height 0.3 gives 0.38, from -0.08 up to
    // 0.3.
    const PosDir wallPlacement({0.0f, BoxWallFoot, 0.0f}, {0.0f, Height - BoxWallFoot, 0.0f});
    for (std::size_t i = 0; i < walls.size(); ++i) {
        // A skipped side keeps its index, so the remaining walls keep their own number and
        // material. With all four open only the floor is built.
        if (SidesOpen[i]) {
            continue;
        }
        auto mesh = std::make_shared<Mesh>(MCS.ExtrudedMeshV2(walls[i], wallPlacement, UVUnit));
        Ref<SceneObject> wall =
            VisibleMeshObject("JumpBox" + std::to_string(i) + GameTimeText(), mesh, materials[i]);
        Ref<MeshCollider> collider = wall->AddComponent<MeshCollider>();
        // The open box as a whole is not convex, but each wall is, so one convex collider per wall
        // leaves the inside free for the ball.
        collider->SetConvex(true);
        // The root is still at the origin here, so the wall's coordinates mean the same before and
        // after parenting.
        wall->SetParent(root.get());
    }
    const std::vector<Vec3> floorOutline{{-a, -b, 0}, {-a, b, 0}, {a, b, 0}, {a, -b, 0}};
    // The floor shares the walls' foot at -0.08 and its top lies at -0.06, so the floor surface is
    // below the root's origin.
    auto floorMesh = std::make_shared<Mesh>(MCS.ExtrudedMeshV2(
        floorOutline, PosDir({0.0f, BoxWallFoot, 0.0f}, {0.0f, BoxFloorThickness, 0.0f}), UVUnit));
    Ref<SceneObject> floor = VisibleMeshObject("JumpBoxFloor" + GameTimeText(), floorMesh, "Wood1");
    floor->AddComponent<BoxCollider>();
    floor->SetParent(root.get());
    return root;
}

Ref<SceneObject> ForceFieldCreator::FFCylindricalGo(Vec3 SPt, Vec3 EPt, float SpeedV, float MaxVelV) {
    const Vec3 dir = (EPt - SPt).normalized();
    const float length = Vec3::Distance(SPt, EPt);
    Ref<SceneObject> field = HiddenStandardShape("ForceField", PrimitiveType::Cylinder, true);
    // The cylinder shape is 2 units tall and 1 across, so y takes half the length. Points 0.6
    // apart give a y scale of 0.3, and the midpoint position makes the ends meet SPt and EPt. The
    // two points must differ, or there is no direction to turn the cylinder to.
    field->SetLocalScale({FieldDiameter, length / 2.0f, FieldDiameter});
    field->SetRotation(Quat::FromToRotation(Vec3::Up(), dir));
    field->SetPosition((SPt + EPt) / 2.0f);
    field->SetLayer(BallCourseLayers::Deadly);
    field->AddComponent<ForceFieldScr>()->Define(SPt, EPt, SpeedV, MaxVelV);
    return field;
}

} // namespace tw
