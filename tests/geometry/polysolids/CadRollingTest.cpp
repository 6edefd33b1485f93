// A ball rolls over a CAD slab whose profile bends at a smooth joint, as it does on the tracks.

#include "geometry/polysolids/CadSolid.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

constexpr float BallRadius = 0.05f;
constexpr float Step = 0.003f;

TEST(CadRolling, BallCrossesASmoothJointWithoutHopping) {
    World world;
    world.log().SetEcho(false);
    PhysicsWorld physics{world};

    // A strip 0.15 wide near x = 40, sloping down 10 degrees and then running level.
    const std::vector<Vec3> plan{{40, 0, 0}, {40, 0, 0.15f}, {43, 0, 0.15f}, {43, 0, 0}};
    const float drop = std::tan(10.0f * 3.14159265f / 180.0f);
    const Vec3 joint{41.5f, -1.0f - 1.5f * drop, 0.5f};
    E3DOCad cad;
    const int start = 0;
    cad.SetPlanV3s(plan, 1, std::span<const int>(&start, 1), {0, 0});
    cad.PlanOffsetDir = {0, -1, 0};
    cad.BotSection = E3DOCad::LinesDirForPlane{{{39.5f, -3, 0.5f}, {43.5f, -3, 0.5f}}, {}};
    cad.TopSection =
        E3DOCad::LinesDirForPlane{{{39.5f, -1.0f + 0.5f * drop, 0.5f}, joint, {43.5f, joint.y, 0.5f}}, {}};
    auto slab = std::make_shared<Mesh>(cad.CreateTopMesh({0.4f, 0.1f}, 0.01f));

    auto track = SceneObject::Create("Slab");
    track->AddComponent<MeshCollider>()->SetSharedMesh(slab);
    auto ball = SceneObject::Create("Ball");
    ball->SetLayer(8);
    Vec3 normal;
    const Vec3 surface = cad.ProjPlanToSect({40.2f, 0, 0.075f}, normal, true);
    ball->SetPosition(surface + normal * (BallRadius + 0.001f));
    ball->AddComponent<SphereCollider>()->SetRadius(BallRadius);
    auto body = ball->AddComponent<Rigidbody>();
    body->SetMass(2);
    body->SetAngularDrag(0.05f);
    body->SetMaxAngularVelocity(12);
    body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);

    for (int i = 0; i < 100; ++i) {
        physics.Step(Step);
    }
    float maxLift = 0.0f;
    bool crossed = false;
    for (int i = 0; i < 4000 && !crossed; ++i) {
        physics.Step(Step);
        const Vec3 at = ball->position();
        const Vec3 below = cad.ProjPlanToSect(at, normal, true);
        // Height of the centre above the strip under it, along that strip's normal.
        const float lift = Vec3::Dot(at - below, normal) - BallRadius;
        maxLift = std::max(maxLift, lift);
        crossed = at.x > joint.x + 0.3f;
    }
    EXPECT_TRUE(crossed) << "the ball stopped at x = " << ball->position().x;
    EXPECT_LT(maxLift, 0.002f);
}

} // namespace
} // namespace tw
