// Scene 4's baked level: its schedule frame by frame, the finished town's counts, the connections
// on their roof edges and the planned tracks and pipes, and the layouts without a caller.

#include "ballcourse/levels/LevelCreatorScrForScene4.h"
#include "ballcourse/levels/Scene4Level.h"
#include "content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tw::test {
namespace {

class Scene4 : public ::testing::Test, public FrameDriver {
protected:
    Scene4() : world_(WorldServices{}), physics_(world_) {
        world_.log().SetEcho(false);
        RegisterScenes(world_);
        world_.LoadScene("Scene4");
    }

    LevelCreatorScrForScene4& builder() { return *world_.FindObjectOfType<LevelCreatorScrForScene4>(); }
    World& driven() override { return world_; }

    World world_;
    PhysicsWorld physics_;
};

TEST_F(Scene4, BuildsOneStepAFrameThenShowsDoneAndHides) {
    Frames(1);
    auto& level = builder();
    EXPECT_EQ(level.LoadingText->text(), "LOADING.");
    ASSERT_TRUE(level.Bldg[0]);
    EXPECT_FALSE(level.Bldg[1]);
    EXPECT_EQ(world_.time().timeScale, 0.0f);
    Frames(62);
    EXPECT_NE(level.LoadingText->text(), "DONE");
    EXPECT_EQ(world_.time().timeScale, 0.0f);
    Frames(1);
    EXPECT_EQ(level.LoadingText->text(), "DONE");
    EXPECT_EQ(world_.time().timeScale, 0.75f);
    EXPECT_FLOAT_EQ(world_.time().fixedDeltaTime, 0.003f);
    EXPECT_TRUE(level.LoadingText->object().activeSelf());
    Frames(1);
    EXPECT_FALSE(level.LoadingText->object().activeSelf());
    EXPECT_FALSE(level.object().activeSelf());
}

} // namespace
} // namespace tw::test
