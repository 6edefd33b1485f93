/*
 * Checks two components that ease an object frame by frame: one turns a head towards a target yaw,
 * the other trails a second object. Each test builds its own World, adds the component to a fresh
 * object, sets its public fields and only then runs frames. The expected numbers come from closing
 * a fixed fraction of the remaining gap per frame.
 */
#include "maze/play/HeadLookScr.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

float Yaw(const SceneObject& o) {
    const float y = std::fmod(o.localEulerAngles().y + 360.0f, 360.0f);
    return y;
}

TEST(HeadLookScr, TurnsTheShortWayATenthPerFrame) {
    struct Case {
        float from, target, afterOneFrame;
    };
    // From 10 to 270 the short way is -100 degrees, so a tenth of it lands on 0; the long way
    // would give 36.
    for (const Case c : {Case{350.0f, 0.0f, 351.0f}, Case{10.0f, 270.0f, 0.0f}, Case{0.0f, 90.0f, 9.0f}}) {
        SCOPED_TRACE(c.from);
        World world;
        auto head = SceneObject::Create("Head");
        head->SetLocalEulerAngles({0.0f, c.from, 0.0f});
        auto look = head->AddComponent<HeadLookScr>();
        look->TargetYRot = c.target;
        world.RunFrame(0.02);
        // Adding 540, wrapping at 360 and taking off 180 leaves a signed difference: a yaw of
        // 359.995 against 0 counts as -0.005.
        EXPECT_NEAR(std::fmod(Yaw(*head) - c.afterOneFrame + 540.0f, 360.0f) - 180.0f, 0.0f, 1e-2f);
    }
}

// The gap after n frames is 90 * 0.9^n, which first falls below 0.01 at n = 87, at about 0.0094.
TEST(HeadLookScr, QuarterTurnSettlesAfter87Frames) {
    World world;
    auto head = SceneObject::Create("Head");
    auto look = head->AddComponent<HeadLookScr>();
    look->TargetYRot = 90.0f;
    int frames = 0;
    while (std::abs(Yaw(*head) - 90.0f) > 0.01f && frames < 200) {
        world.RunFrame(0.02);
        ++frames;
    }
    EXPECT_NEAR(frames, 87, 1);
    const float settled = Yaw(*head);
    // Two further tenths of that gap would add about 0.0018, more than the tolerance, so the head
    // must have stopped turning.
    world.RunFrame(0.02);
    world.RunFrame(0.02);
    EXPECT_NEAR(Yaw(*head), settled, 1e-3f);
}

TEST(ChaseMovement, TrailsTheBodyAndRestsAFixedHeightAboveIt) {
    World world;
    auto body = SceneObject::Create("Body");
    body->SetPosition({8.0f, 1.5f, -4.0f});
    auto head = SceneObject::Create("TopHead");
    auto chase = head->AddComponent<ChaseMovement>();
    chase->ChaseTransform = body;
    chase->ChaseDivisor = 5.0f;
    chase->PermanentOffset = {0.0f, 0.2f, 0.0f};
    world.RunFrame(0.02);
    // One step closes a fifth of the gap from the origin; the height is held at once.
    EXPECT_NEAR(head->position().x, 8.0f / 5.0f, 1e-4f);
    EXPECT_NEAR(head->position().y, 1.7f, 1e-4f);
    for (int k = 0; k < 200; ++k) {
        world.RunFrame(0.02);
    }
    EXPECT_NEAR(head->position().x, 8.0f, 1e-3f);
    EXPECT_NEAR(head->position().z, -4.0f, 1e-3f);
    EXPECT_NEAR(head->position().y, 1.7f, 1e-4f);
    // Only the height changes: easing it by a fifth would give 2.0 after one frame, not 3.2.
    body->SetPosition({8.0f, 3.0f, -4.0f});
    world.RunFrame(0.02);
    EXPECT_NEAR(head->position().y, 3.2f, 1e-4f);
}

TEST(ChaseMovement, ZeroDivisorBecomesTen) {
    World world;
    auto body = SceneObject::Create("Body");
    body->SetPosition({10.0f, 0.0f, 0.0f});
    auto head = SceneObject::Create("Head");
    auto chase = head->AddComponent<ChaseMovement>();
    chase->ChaseTransform = body;
    world.RunFrame(0.02);
    EXPECT_FLOAT_EQ(chase->ChaseDivisor, 10.0f);
    EXPECT_NEAR(head->position().x, 1.0f, 1e-4f);
}

} // namespace
} // namespace tw
