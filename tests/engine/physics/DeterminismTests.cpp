// Equal inputs give equal runs, bit for bit, wherever the objects happen to lie in memory.

#include "PhysicsFixture.h"

#include <bit>
#include <cstdint>
#include <memory>

namespace tw::test {
namespace {

// Builds a small course (slabs, a flipper, a pushed wall, a trigger), runs it and returns the bits
// of every body's pose and velocities. Between creations it leaves heap blocks of the given size
// behind, so that a second run puts its objects elsewhere. nudge changes the first ball's start.
std::vector<std::uint32_t> RunCourse(std::size_t padding, float nudge = 0.0f) {
    World world;
    PhysicsWorld physics(world);
    std::vector<std::unique_ptr<char[]>> pad;
    auto spacer = [&] {
        pad.push_back(std::make_unique<char[]>(padding));
    };

    for (int i = 0; i < 12; ++i) {
        auto slab = SceneObject::Create("Slab");
        const Vec3 centre{0.0f, -0.05f - 0.03f * i, 0.3f * i};
        slab->AddComponent<MeshCollider>()->SetSharedMesh(
            OrientedBox(centre, {0.3f, 0, 0}, Vec3::Normalize({0, 1, 0.1f}) * 0.05f,
                        Vec3::Normalize({0, -0.1f, 1}) * 0.15f));
        spacer();
    }
    std::vector<Ref<Rigidbody>> bodies;
    for (int i = 0; i < 3; ++i) {
        auto ball = SceneObject::Create("Ball");
        ball->SetLayer(BallLayer);
        ball->SetPosition({-0.1f + 0.1f * i, 0.06f, 0.1f * i});
        ball->AddComponent<SphereCollider>()->SetRadius(BallRadius);
        auto body = ball->AddComponent<Rigidbody>();
        body->SetMass(BallMass);
        body->SetMaxAngularVelocity(12.0f);
        body->SetVelocity({0.3f * (1 - i) + nudge, 0, 0.5f});
        bodies.push_back(body);
        spacer();
    }
    auto flipper = SceneObject::Create("Flipper");
    flipper->SetPosition({0.25f, -0.2f, 2.0f});
    auto paddle = flipper->AddComponent<MeshCollider>();
    paddle->SetConvex(true);
    paddle->SetSharedMesh(OrientedBox({-0.1f, 0.05f, 0}, {0.12f, 0, 0}, {0, 0.03f, 0}, {0, 0, 0.015f}));
    auto hinge = flipper->AddComponent<HingeJoint>();
    hinge->SetAxis({0, 1, 0});
    hinge->SetLimits({.min = -30.0f, .max = 30.0f});
    hinge->SetUseLimits(true);
    hinge->SetMotor({.targetVelocity = 2000.0f, .force = 1000.0f});
    hinge->SetUseMotor(true);
    bodies.push_back(flipper->GetComponent<Rigidbody>());
    spacer();
    auto zone = SceneObject::Create("Zone");
    zone->SetLayer(15);
    zone->SetPosition({0, 0, 1.0f});
    auto trigger = zone->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);

    for (int step = 0; step < 1500; ++step) {
        if (step % 300 == 150) {
            JointMotor motor = hinge->motor();
            motor.targetVelocity = -motor.targetVelocity;
            hinge->SetMotor(motor);
        }
        physics.Step(CourseStep);
    }
    std::vector<std::uint32_t> bits;
    for (const auto& body : bodies) {
        const SceneObject& o = body->object();
        for (float f :
             {o.position().x, o.position().y, o.position().z, o.rotation().x, o.rotation().y, o.rotation().z,
              o.rotation().w, body->velocity().x, body->velocity().y, body->velocity().z,
              body->angularVelocity().x, body->angularVelocity().y, body->angularVelocity().z}) {
            bits.push_back(std::bit_cast<std::uint32_t>(f));
        }
    }
    return bits;
}

TEST(PhysicsDeterminism, EqualInputsGiveEqualBitsWhereverObjectsLie) {
    const auto first = RunCourse(16);
    const auto second = RunCourse(4096 + 48);
    EXPECT_EQ(first, second);
    // The bits do follow the run: another start gives another end.
    EXPECT_NE(first, RunCourse(16, 1e-4f));
}

} // namespace
} // namespace tw::test
