#include "tests/engine/physics/PhysicsFixture.h"

namespace tw::test {
namespace {

using Interpolation = PhysicsFixture;

// A frame-driven fall: draw poses of an interpolated body lie one step behind the simulation,
// between its last two step poses; a body without interpolation, and a teleported one, are drawn
// where they are; a child is carried along with its interpolated parent.
TEST_F(Interpolation, InterpolatedBodiesAreDrawnBetweenTheirLastTwoSteps) {
    world.time().fixedDeltaTime = 0.02f;
    auto smooth = Ball({0, 5, 0});
    smooth->GetComponent<Rigidbody>()->SetInterpolation(RigidbodyInterpolation::Interpolate);
    auto rider = SceneObject::Create("rider");
    rider->SetParent(smooth.get());
    rider->SetLocalPosition({0, 1, 0});
    auto plain = Ball({3, 5, 0});

    for (int frame = 0; frame < 30; ++frame) {
        const float before = smooth->position().y;
        world.RunFrame(1.0 / 60.0);
        const float after = smooth->position().y;
        const Vec3 drawn = physics.DrawPose(*smooth).Translation();
        if (after != before) {
            // Falling: drawn at or above the last step's pose, never ahead of it.
            EXPECT_GE(drawn.y, after - 1e-6f) << frame;
            EXPECT_LE(drawn.y, after + 0.02f * 9.81f * 0.6f + 1e-3f) << frame;
        }
        EXPECT_NEAR(physics.DrawPose(*rider).Translation().y, drawn.y + 1.0f, 1e-4f) << frame;
        EXPECT_TRUE(physics.DrawPose(*plain).Translation() == plain->position()) << frame;
    }
    EXPECT_GT(physics.DrawPose(*smooth).Translation().y, smooth->position().y);

    smooth->SetPosition({0, 9, 0}); // a teleport shows at once
    EXPECT_TRUE(physics.DrawPose(*smooth).Translation() == Vec3(0, 9, 0));
    SceneObject::Destroy(smooth);
    world.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(physics.DrawPose(*plain).Translation() == plain->position());
}

} // namespace
} // namespace tw::test
