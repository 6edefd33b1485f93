// A motor-driven flipper on a hinge: it reaches its limit, rests there still and throws the ball.

#include "PhysicsFixture.h"

#include <cmath>

namespace tw::test {
namespace {

constexpr float MotorSpeed = 2000.0f; // degrees per second
constexpr float MotorForce = 1000.0f;

class Hinge : public PhysicsFixture {
protected:
    // A paddle reaching 0.22 along +x from its hinge, 0.02 to 0.08 above it, a convex hull.
    Ref<SceneObject> Flipper(Vec3 hingePoint, bool active = true) {
        auto flipper = SceneObject::Create("Flipper");
        flipper->SetActive(active);
        flipper->SetPosition(hingePoint);
        auto collider = flipper->AddComponent<MeshCollider>();
        collider->SetConvex(true);
        collider->SetSharedMesh(OrientedBox({0.1f, 0.05f, 0}, {0.12f, 0, 0}, {0, 0.03f, 0}, {0, 0, 0.015f}));
        auto body = flipper->AddComponent<Rigidbody>();
        body->SetInterpolation(RigidbodyInterpolation::Interpolate);
        body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
        auto hinge = flipper->AddComponent<HingeJoint>();
        hinge->SetAnchor(Vec3::Zero());
        hinge->SetAxis({0, 1, 0});
        hinge->SetLimits({.min = -20.0f, .max = 20.0f});
        hinge->SetUseLimits(true);
        hinge->SetMotor({.targetVelocity = -MotorSpeed, .force = MotorForce});
        hinge->SetUseMotor(true);
        return flipper;
    }

    void Drive(HingeJoint& hinge, float speed) {
        JointMotor motor = hinge.motor();
        motor.targetVelocity = speed;
        hinge.SetMotor(motor);
    }

    // Runs until the hinge has rested at limit for a while; returns the spread of its angle then.
    float SettleAtLimit(HingeJoint& hinge, float limit) {
        Steps(300);
        EXPECT_NEAR(hinge.angle(), limit, 0.5f);
        float low = hinge.angle();
        float high = low;
        for (int step = 0; step < 300; ++step) {
            physics.Step(CourseStep);
            low = std::min(low, hinge.angle());
            high = std::max(high, hinge.angle());
        }
        return high - low;
    }
};

TEST_F(Hinge, MotorDrivesTheFlipperToItsLimitWhereItStaysStill) {
    Floor(0.0f);
    auto flipper = Flipper({0, 0, 0});
    auto hinge = flipper->GetComponent<HingeJoint>();
    EXPECT_LT(SettleAtLimit(*hinge, -20.0f), 0.05f);
    // A positive angle is the right-hand turn about the axis: +x towards -z.
    Drive(*hinge, MotorSpeed);
    EXPECT_LT(SettleAtLimit(*hinge, 20.0f), 0.05f);
    const float pi = std::acos(-1.0f);
    EXPECT_NEAR(flipper->right().x, std::cos(20.0f * pi / 180.0f), 1e-3f);
    EXPECT_NEAR(flipper->right().z, -std::sin(20.0f * pi / 180.0f), 1e-3f);
    EXPECT_NEAR(flipper->position().magnitude(), 0.0f, 1e-4f); // the hinge point holds
}

TEST_F(Hinge, FlipperThrowsTheBall) {
    Floor(0.0f);
    auto flipper = Flipper({0, 0, 0});
    auto hinge = flipper->GetComponent<HingeJoint>();
    Steps(300);
    auto ball = Ball({0.17f, BallRadius, -0.02f - BallRadius});
    Steps(20);
    Drive(*hinge, MotorSpeed);
    Steps(150);
    const Vec3 velocity = ball->GetComponent<Rigidbody>()->velocity();
    // The paddle turns at most at a body's default spin limit, 7 rad/s: its tip at about 1.2 units/s.
    EXPECT_GT(velocity.magnitude(), 0.5f);
    EXPECT_LT(velocity.z, -0.7f * velocity.magnitude()); // thrown the way the paddle swept
}

TEST_F(Hinge, AClonedFlipperTurnedAfterActivationHingesInItsTurnedFrame) {
    Floor(0.0f);
    auto original = Flipper({0, 0, 0}, false);
    auto clone = SceneObject::Instantiate(*original);
    clone->SetActive(true);
    clone->SetPosition({1.0f, 0, 0});
    clone->SetRotation(Quat::AngleAxis(90.0f, {0, 1, 0}));
    auto hinge = clone->GetComponent<HingeJoint>();
    ASSERT_TRUE(hinge);
    EXPECT_LT(SettleAtLimit(*hinge, -20.0f), 0.05f);
    const Vec3 expected = Quat::AngleAxis(70.0f, {0, 1, 0}) * Vec3::Right();
    EXPECT_NEAR(Vec3::Distance(clone->right(), expected), 0.0f, 1e-3f);
    EXPECT_NEAR(Vec3::Distance(clone->position(), {1.0f, 0, 0}), 0.0f, 1e-4f);
    // The inactive template takes no part.
    EXPECT_NEAR(original->position().magnitude(), 0.0f, 0.0f);
    EXPECT_NEAR(original->right().x, 1.0f, 0.0f);
}

} // namespace
} // namespace tw::test
