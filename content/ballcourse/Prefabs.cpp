#include "content/ballcourse/Prefabs.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace tw {

namespace {

constexpr Vec3 TrapDoorSize{0.2f, 0.02f, 0.19f};
// A light panel that a kicked ball throws open at once: with the engine's default cap on spin
// (7 rad/s) the door would take most of the kick and open slower than the ball rises.
constexpr float TrapDoorSpinLimit = 50.0f;

// A box collider of the panel's size with its near edge on the object's origin.
void AddPanelBox(SceneObject& object) {
    Ref<BoxCollider> box = object.AddComponent<BoxCollider>();
    box->SetSize(TrapDoorSize);
    box->SetCenter({TrapDoorSize.x / 2.0f, 0.0f, 0.0f});
}

Ref<SceneObject> BuildTrapDoor() {
    Ref<SceneObject> door = SceneObject::Create("TrapDoorS");
    Mesh panel = MakePrimitiveMesh(PrimitiveType::Cube);
    std::vector<Vec3> vertices = panel.vertices();
    for (Vec3& v : vertices) {
        v = Vec3((v.x + 0.5f) * TrapDoorSize.x, v.y * TrapDoorSize.y, v.z * TrapDoorSize.z);
    }
    panel.SetVertices(std::move(vertices));
    panel.RecalculateBounds();
    door->AddComponent<MeshFilter>(std::make_shared<Mesh>(std::move(panel)));
    door->AddComponent<MeshRenderer>()->SetSharedMaterial(
        World::Current().resources().Load<Material>("Materials/Wood1"));
    AddPanelBox(*door);
    door->AddComponent<Rigidbody>()->SetMaxAngularVelocity(TrapDoorSpinLimit);

    Ref<SceneObject> surface = SceneObject::Create("TrapDoorSurface");
    surface->SetLayer(0);
    AddPanelBox(*surface);
    surface->SetParent(door.get());
    return door;
}

} // namespace

void RegisterBallCoursePrefabs(Resources& resources) {
    resources.Register<ObjectTemplate>("Prefabs/TrapDoorS",
                                       [] { return std::make_shared<ObjectTemplate>(BuildTrapDoor); });
}

} // namespace tw
