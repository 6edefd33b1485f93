/*
 * Sets up a scene where balls roll down a sloping track of separate slabs beside a field of static
 * stones. The track's start and slope feed both the slab placement and the balls' start heights,
 * so changing either constant moves the two together.
 */
#include "content/benches/PhysicsBench.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <memory>

namespace tw {

namespace {

constexpr Vec3 TrackStart{55.0f, 4.0f, 0.0f};
constexpr int SlabCount = 40;
constexpr float SlabLength = 0.5f;
constexpr float TrackWidth = 0.15f;
constexpr float Slope = 0.1f; // drop per unit of run
constexpr int IdleColliders = 3000;
constexpr int BallCount = 4;
constexpr float BallRadius = 0.05f;
constexpr float BallMass = 2.0f;

// One slab of the track: a thin box mesh along +z, sloping down, in world coordinates.
std::shared_ptr<Mesh> SlabMesh(int index) {
    Mesh box = MakePrimitiveMesh(PrimitiveType::Cube);
    const float z0 = static_cast<float>(index) * SlabLength;
    // The slab's centre lies half a length past z0 and has dropped by the slope times that
    // distance: slab 0 is centred at z 0.25, y 3.975, and slab 39 at z 19.75, y 2.025. The mesh
    // holds these world coordinates, so moving the slab's object as well would count the offset
    // twice.
    const Mat4 place =
        Mat4::TRS({TrackStart.x, TrackStart.y - Slope * (z0 + 0.5f * SlabLength), z0 + 0.5f * SlabLength},
                  Quat::Euler(std::atan(Slope) * 57.29578f, 0.0f, 0.0f), {TrackWidth, 0.02f, SlabLength});
    const Mesh::CombinePart parts[] = {{&box, place}};
    auto mesh = std::make_shared<Mesh>(Mesh::Combine(parts));
    mesh->RecalculateNormals();
    return mesh;
}

void AddShown(SceneObject& object, std::shared_ptr<Mesh> mesh, World& world, const char* material) {
    object.AddComponent<MeshFilter>(std::move(mesh));
    object.AddComponent<MeshRenderer>()->SetSharedMaterial(world.resources().Load<Material>(material));
}

} // namespace

void BuildPhysicsBench(World& world) {
    // With game time at 0.75 of real time, steps of 0.003 come to 250 per real second.
    world.time().fixedDeltaTime = 0.003f;
    world.time().timeScale = 0.75f;

    for (int i = 0; i < SlabCount; ++i) {
        auto slab = SceneObject::Create("Slab");
        AddShown(*slab, SlabMesh(i), world, i % 2 == 0 ? "Materials/Beige" : "Materials/Wood1");
        slab->AddComponent<MeshCollider>();
    }

    // Idle statics on a grid beside the track: they must cost nothing per step.
    const auto pebble = std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Cube));
    for (int i = 0; i < IdleColliders; ++i) {
        auto stone = SceneObject::Create("Idle");
        stone->SetPosition({TrackStart.x + 1.0f + static_cast<float>(i % 60) * 0.4f, 0.0f,
                            static_cast<float>(i / 60) * 0.4f});
        stone->SetLocalScale({0.1f, 0.1f, 0.1f});
        stone->AddComponent<MeshFilter>(pebble);
        stone->AddComponent<MeshCollider>();
    }

    const auto sphere = std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Sphere));
    for (int i = 0; i < BallCount; ++i) {
        auto ball = SceneObject::Create("Ball");
        ball->SetLayer(8);
        // The order of the two draws matters: swapping them changes the run a seed gives. Ball i
        // starts between 0.6i and 0.6i + 0.2 along the track, so neighbours, 0.1 across, start at
        // least 0.4 apart.
        const float across = world.random().Range(-0.04f, 0.04f);
        const float along = static_cast<float>(i) * 0.6f + world.random().Range(0.0f, 0.2f);
        // The slab's top is 0.01 above the slope line, so the extra 0.02 leaves the ball about
        // 0.01 to drop.
        ball->SetPosition({TrackStart.x + across, TrackStart.y - Slope * along + BallRadius + 0.02f, along});
        ball->SetLocalScale(Vec3::One() * (2.0f * BallRadius));
        AddShown(*ball, sphere, world, "Materials/Ball");
        ball->AddComponent<SphereCollider>();
        auto body = ball->AddComponent<Rigidbody>();
        body->SetMass(BallMass);
        // At radius 0.05 this cap allows pure rolling up to 12 * 0.05 = 0.6 units per second; a
        // faster ball must slide.
        body->SetMaxAngularVelocity(12.0f);
    }

    auto eye = SceneObject::Create("Main Camera");
    eye->AddComponent<Camera>()->SetFieldOfView(50.0f);
    eye->SetPosition({TrackStart.x + 3.0f, TrackStart.y + 2.0f, -2.0f});
    eye->LookAt({TrackStart.x, TrackStart.y - 1.0f, 8.0f});
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

} // namespace tw
