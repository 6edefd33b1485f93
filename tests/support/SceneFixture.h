#pragma once

// A test fixture that runs one of the game's scenes as the game does, without a window: the real
// world with physics, a silent mixer, the game's scene list and random seed 1. A test that finds
// a callback error fails.

#include "content/Scenes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tw::test {

class SceneFixture : public ::testing::Test, public FrameDriver {
protected:
    static WorldServices Services() {
        WorldServices services;
        services.random = std::make_unique<Random>(1);
        return services;
    }

    World world{Services()};
    AudioMixer audio;
    PhysicsWorld physics{world};

    World& driven() override { return world; }

    // Loads the scene at once, so that the next frame is its first.
    void Load(const std::string& scene) {
        RegisterScenes(world);
        world.LoadScene(scene);
        world.ApplyPendingLoad();
    }

    Ref<SceneObject> Ball() const { return world.Find("MainBall"); }

    void TearDown() override { EXPECT_EQ(world.errorCount(), 0); }
};

} // namespace tw::test
