#pragma once

// A world with a physics world, and builders of the bodies and meshes the physics tests share.

#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace tw::test {

inline constexpr float BallRadius = 0.05f;
inline constexpr float BallMass = 2.0f;
inline constexpr float CourseStep = 0.003f;
inline constexpr int BallLayer = 8;

// A closed box mesh about centre with the three given half axes, in world coordinates.
inline std::shared_ptr<Mesh> OrientedBox(Vec3 centre, Vec3 halfX, Vec3 halfY, Vec3 halfZ) {
    std::vector<Vec3> v;
    for (int i = 0; i < 8; ++i) {
        v.push_back(centre + halfX * ((i & 1) ? 1.0f : -1.0f) + halfY * ((i & 2) ? 1.0f : -1.0f) +
                    halfZ * ((i & 4) ? 1.0f : -1.0f));
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    mesh->RecalculateBounds();
    return mesh;
}

// One quad strip per facet, as a track builder makes it (unwelded, every facet its own vertices).
inline std::shared_ptr<Mesh> Quads(std::span<const std::array<Vec3, 4>> quads) {
    std::vector<Vec3> v;
    std::vector<std::uint32_t> t;
    for (const auto& q : quads) {
        const auto base = static_cast<std::uint32_t>(v.size());
        v.insert(v.end(), q.begin(), q.end());
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateBounds();
    return mesh;
}

class PhysicsFixture : public ::testing::Test {
protected:
    World world;
    PhysicsWorld physics{world};

    // An exception from any callback fails the test.
    void TearDown() override { EXPECT_EQ(world.errorCount(), 0) << "a callback threw; see the log"; }

    void Steps(int count, float dt = CourseStep) {
        for (int i = 0; i < count; ++i) {
            physics.Step(dt);
        }
    }

    // The ball of the ball course: radius 0.05, mass 2, drag 0 and 0.05, spin limit 12 rad/s.
    Ref<SceneObject> Ball(Vec3 position, bool spinLimit = true) {
        auto ball = SceneObject::Create("Ball");
        ball->SetLayer(BallLayer);
        ball->SetPosition(position);
        ball->AddComponent<SphereCollider>()->SetRadius(BallRadius);
        auto body = ball->AddComponent<Rigidbody>();
        body->SetMass(BallMass);
        body->SetAngularDrag(spinLimit ? 0.05f : 0.0f);
        body->SetMaxAngularVelocity(spinLimit ? 12.0f : std::numeric_limits<float>::infinity());
        body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
        return ball;
    }

    Ref<SceneObject> StaticMesh(std::shared_ptr<Mesh> mesh, int layer = 0, bool convex = false) {
        auto object = SceneObject::Create("Mesh");
        object->SetLayer(layer);
        auto collider = object->AddComponent<MeshCollider>();
        collider->SetConvex(convex);
        collider->SetSharedMesh(std::move(mesh));
        return object;
    }

    // A level floor slab from (x0, z0) to (x1, z1) whose top is at height top.
    Ref<SceneObject> Floor(float top, float x0 = -5.0f, float x1 = 5.0f, float z0 = -5.0f, float z1 = 5.0f) {
        const Vec3 centre{(x0 + x1) * 0.5f, top - 0.05f, (z0 + z1) * 0.5f};
        return StaticMesh(
            OrientedBox(centre, {(x1 - x0) * 0.5f, 0, 0}, {0, 0.05f, 0}, {0, 0, (z1 - z0) * 0.5f}));
    }
};

} // namespace tw::test
