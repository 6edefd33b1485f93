#pragma once

// A CAD-piece track scene as the game runs it, without a window: the real world with physics and
// a silent mixer, the game's scene list, and functions that build the track, start play with the
// press and follow the ball.

#include "content/Scenes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tw::test {

class CadTrackFixture : public ::testing::Test, public FrameDriver {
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

    void Load(const std::string& scene) {
        RegisterScenes(world);
        world.LoadScene(scene);
        world.ApplyPendingLoad();
    }

    // Frames until the sequencer has released game time, at most `limit`.
    int BuildTrack(int limit = 400) {
        int frames = 0;
        while (frames < limit && (frames < 2 || world.time().timeScale == 0.0f)) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    // A press of one frame's length.
    void Tap() {
        PressKey();
        Frames(1);
        ReleaseKey();
        Frames(1);
    }

    Ref<SceneObject> Ball() const { return world.Find("MainBall"); }

    void TearDown() override { EXPECT_EQ(world.errorCount(), 0); }
};

} // namespace tw::test
