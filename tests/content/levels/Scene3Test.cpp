// Scene 3 as a player starts it: the loading text, the ball held still until the course is built,
// and a course that no idle ball can finish.

#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"

#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace tw::test {
namespace {

class Scene3 : public ::testing::Test, public FrameDriver {
protected:
    World world{QuietServices()};
    World& driven() override { return world; }
    PhysicsWorld physics{world};

    Scene3() {
        RegisterScenes(world);
        world.LoadScene("Scene3");
    }
    Vec3 Ball() const { return world.Find("MainBall")->position(); }
};

// The loading text reads "DONE" in frame 40 and is gone in frame 50; the ball waits on chain D's
// side bumper, unmoved, until time is released in frame 40.
TEST_F(Scene3, ShowsDoneInFrame40AndHidesItInFrame50WithTheBallHeldTillThen) {
    const Ref<SceneObject> loading = world.Find("LoadingText");
    ASSERT_TRUE(loading);
    const Vec3 start = Ball();
    for (int frame = 1; frame <= 50; ++frame) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        if (frame < 40) {
            EXPECT_EQ(Ball(), start);
            EXPECT_NE(loading->GetComponent<Text>()->text(), "DONE");
        } else if (frame < 50) {
            EXPECT_EQ(loading->GetComponent<Text>()->text(), "DONE");
            EXPECT_TRUE(loading->activeInHierarchy());
        }
    }
    EXPECT_FALSE(loading->activeInHierarchy());
}

// Without a press the ball stays on its bumper: nothing carries it to the finish.
TEST_F(Scene3, AnIdleBallNeverFinishes) {
    Frames(3000);
    EXPECT_FALSE(world.stats().finished);
    EXPECT_LT(Vec3::Distance(Ball(), Vec3(16.53f, 9.315f, 9.2f)), 0.1f);
}

} // namespace
} // namespace tw::test
