/*
 * Supplies small helpers for laying out a level: FrameOf turns a pose into a level frame, and
 * AlongFrame turns an offset in that frame into a world point. EarlyPath and EarlyTrack fill in
 * the shared path and track settings and leave the ends to the caller. GlassPlate builds a
 * finished scene object in the current World.
 */
#include "ballcourse/levels/EarlyLevelSteps.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <numbers>

namespace tw {

namespace {

constexpr Vec3 PlateScale{0.3f, 1.0f, 0.02f};
constexpr float PlateAngleTolerance = 0.0001f;

} // namespace

AxisCls FrameOf(const PosDirRot& pose) {
    AxisCls frame;
    // Dropping y keeps the frame level on a sloping exit; a purely vertical direction would leave
    // Define a zero vector.
    frame.Define(Vec3(pose.Direction.x, 0.0f, pose.Direction.z));
    frame.Position = pose.Position;
    return frame;
}

Vec3 AlongFrame(const AxisCls& frame, FrameOffset offset) {
    // Up follows world y, not the frame's own axis: from the origin with XX (1, 0, 0), forward 2
    // and up 1 give (2, 1, 0).
    return frame.Position + frame.XX * offset.forward + frame.ZZ * offset.side + Vec3(0.0f, offset.up, 0.0f);
}

PlainPathPlan EarlyPath(const PosDirRotRef& entry) {
    return {.SPDV = entry,
            .BottomLevel = UnsetFloat,
            .SlopeV = -0.3f,
            .LengthV = 0.3f,
            .VertSWall = false,
            .VertEWall = false,
            .OrientationV = PlainPathOPH::Straight,
            .MaterialStr = "Beige",
            .SlopedBottom = false,
            .PhysicMatV = "default"};
}

std::shared_ptr<ExtudedPathCls> EarlyTrack(const PosDirRotRef& from, const PosDirRotRef& to, float WallHtVar,
                                           float TurningRadiusInsideAllowanceV) {
    return WalledTrack(from, to, TurningRadiusInsideAllowanceV,
                       {.WallHt = WallHtVar, .EndCaps = true, .WithCover = false});
}

Ref<SceneObject> GlassPlate(MiscFunctions& MF, Vec3 A, Vec3 position) {
    Resources& resources = World::Current().resources();
    Ref<SceneObject> plate = SceneObject::Create("Cube");
    plate->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Cube)));
    auto renderer = plate->AddComponent<MeshRenderer>();
    AddPrimitiveCollider(*plate, PrimitiveType::Cube);
    plate->SetLocalScale(PlateScale);
    const double angle =
        MF.FindAngleCW(Vec3(), Vec3(1.0f, 0.0f, 0.0f), A, Vec3(0.0f, 1.0f, 0.0f), PlateAngleTolerance);
    // FindAngleCW's result is converted from radians to degrees, so pi/2 becomes a 90 degree turn.
    plate->Rotate(Vec3::Up(), static_cast<float>(angle * 180.0 / std::numbers::pi), Space::World);
    plate->SetPosition(position);
    renderer->SetSharedMaterial(resources.Load<Material>("Materials/Clear Plastic"));
    return plate;
}

} // namespace tw
