#include "content/ballcourse/EndlessChain.h"

#include "ballcourse/pieces/ObstacleChain.h"
#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/MainBalPositionTracker.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace tw {

namespace {

constexpr float BallRadius = 0.05f;
constexpr float BallMass = 2.0f;
// Above the run-in of the chain's first unit, which starts at the origin heading +x.
constexpr Vec3 BallStart{0.08f, 0.12f, 0.0f};

void AddBall(World& world) {
    auto ball = SceneObject::Create("MainBall");
    ball->SetLayer(BallCourseLayers::Ball);
    ball->SetPosition(BallStart);
    ball->SetLocalScale(Vec3::One() * (2.0f * BallRadius));
    ball->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Sphere)));
    ball->AddComponent<MeshRenderer>()->SetSharedMaterial(world.resources().Load<Material>("Materials/Ball"));
    ball->AddComponent<SphereCollider>();
    auto body = ball->AddComponent<Rigidbody>();
    body->SetMass(BallMass);
    body->SetDrag(0.0f);
    body->SetAngularDrag(0.05f);
    body->SetMaxAngularVelocity(12.0f);
    body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    ball->AddComponent<MainBalPositionTracker>();
}

} // namespace

void BuildEndlessChain(World& world) {
    world.time().fixedDeltaTime = 0.003f;
    world.time().timeScale = 0.75f;

    auto chain = SceneObject::Create("ObstacleCreator");
    chain->AddComponent<ObstacleCreatorScr>();
    chain->AddComponent<ObstacleGroupScr>();
    AddBall(world);

    auto eye = SceneObject::Create("Main Camera");
    eye->AddComponent<Camera>()->SetFieldOfView(40.0f);
    eye->SetPosition({-1.2f, 1.9f, -2.4f});
    eye->LookAt({0.7f, 0.4f, 0.5f});
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

} // namespace tw
