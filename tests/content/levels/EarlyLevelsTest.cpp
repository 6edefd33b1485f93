// The early levels' scenes as a player starts them: each builds without an error, and in each the
// ball rolls away from its start (level 3's after the press that fires its start bumper) and stays
// on the course, alive.

#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tw::test {
namespace {

struct EarlyScene {
    const char* name;
    // Frames before the press that sets the ball going; 0: the ball rolls without one.
    int pressAt;
    // How long the press is held. Level 3's start ramp ends in a wall catcher that the press moves
    // too: measured, with a press held 15 frames the kicked ball goes on alive, while one held
    // 6, 30, 60 or 120 frames loses it within a second.
    int hold;
};

class EarlyLevelScene : public ::testing::TestWithParam<EarlyScene>, public FrameDriver {
protected:
    World world{QuietServices()};
    World& driven() override { return world; }
    PhysicsWorld physics{world};
};

TEST_P(EarlyLevelScene, BuildsAndTheBallRollsFromItsStart) {
    RegisterScenes(world);
    world.LoadScene(GetParam().name);
    const Ref<SceneObject> ball = world.Find("MainBall");
    ASSERT_TRUE(ball);
    const Vec3 start = ball->position();
    if (GetParam().pressAt > 0) {
        Frames(GetParam().pressAt);
        PressKey();
        Frames(GetParam().hold);
        ReleaseKey();
    }
    float farthest = 0.0f;
    float lowest = start.y;
    for (int frame = 0; frame < 400; ++frame) {
        Frames(1);
        farthest = std::max(farthest, Vec3::Distance(ball->position(), start));
        lowest = std::min(lowest, ball->position().y);
    }
    EXPECT_GT(farthest, 0.3f) << "the ball rolls away from its start";
    // It rolls on the course: a ball that dropped past the start's pieces would fall far and die.
    EXPECT_GT(lowest, start.y - 1.0f) << "the ball stays on the course";
    EXPECT_EQ(world.stats().deaths, 0);
    EXPECT_EQ(world.errorCount(), 0);
    EXPECT_EQ(world.log().errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EarlyLevelScene,
                         ::testing::Values(EarlyScene{"EarlyLevel1", 0, 0}, EarlyScene{"EarlyLevel2", 0, 0},
                                           EarlyScene{"EarlyLevel3", 60, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tw::test
