// A ball rolls down a strip swept through five sections, each face its own mesh collider as the
// walled paths show them.

#include "geometry/facesolids/SolidFactory.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

TEST(SweptStripRolling, BallRollsAlongTheStripWithoutHopping) {
    World world;
    world.log().SetEcho(false);
    PhysicsWorld physics{world};

    // Five rows 0.5 apart down a slope of 0.1 near z = 40; a flat section 0.15 wide, 0.02 deep.
    const float slope = 0.1f;
    Obj3dCreationCls::PathGrid grid;
    for (int j = 0; j < 5; ++j) {
        const float z = 40.0f + 0.5f * static_cast<float>(j);
        const float y = -slope * 0.5f * static_cast<float>(j);
        grid.push_back({{-0.075f, y, z}, {-0.075f, y - 0.02f, z}, {0.075f, y - 0.02f, z}, {0.075f, y, z}});
    }
    const Obj3dCreationCls factory;
    Obj3dCls strip = factory.O3dEtrudedPathUniformShapeEdgy(grid);
    ASSERT_EQ(strip.NoOfMeshAdded, 6);
    std::vector<Ref<SceneObject>> faces;
    for (std::int64_t f = 0; f < strip.NoOfMeshAdded; ++f) {
        auto face = SceneObject::Create("M" + std::to_string(f));
        face->AddComponent<MeshCollider>()->SetSharedMesh(strip.MeshArr[static_cast<std::size_t>(f)]);
        faces.push_back(face);
    }

    const float radius = 0.05f;
    auto ball = SceneObject::Create("Ball");
    ball->SetLayer(8);
    ball->SetPosition({0, -slope * 0.1f + radius + 0.001f, 40.1f});
    ball->AddComponent<SphereCollider>()->SetRadius(radius);
    auto body = ball->AddComponent<Rigidbody>();
    body->SetMass(2);
    body->SetAngularDrag(0.05f);
    body->SetMaxAngularVelocity(12);
    body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    for (int i = 0; i < 100; ++i) {
        physics.Step(0.003f);
    }
    float maxLift = 0.0f;
    bool arrived = false;
    for (int i = 0; i < 6000 && !arrived; ++i) {
        physics.Step(0.003f);
        const Vec3 at = ball->position();
        // The floor at this z: y = -slope (z - 40); distance along the floor's normal.
        const Vec3 floorNormal = Vec3::Normalize({0, 1, slope});
        const Vec3 floorPoint{0, -slope * (at.z - 40.0f), at.z};
        maxLift = std::max(maxLift, Vec3::Dot(at - floorPoint, floorNormal) - radius);
        arrived = at.z > 41.8f;
    }
    EXPECT_TRUE(arrived) << "the ball stopped at z = " << ball->position().z;
    EXPECT_LT(maxLift, 0.002f);
}

} // namespace
} // namespace tw
