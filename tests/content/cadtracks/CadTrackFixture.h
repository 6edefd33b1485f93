#pragma once

// A CAD-piece track scene as the game runs it (see SceneFixture), with functions that build the
// track, start play with the press and tell whether the player sees the ball.

#include "content/Scenes.h"
#include "engine/core/World.h"

#include "tests/support/BallSight.h"
#include "tests/support/SceneFixture.h"

#include <string>

namespace tw::test {

class CadTrackFixture : public SceneFixture {
protected:
    // Loads `scene`; unlike the plain fixture's, a test may load several scenes in turn.
    void Load(const std::string& scene) {
        if (!registered_) {
            RegisterScenes(world);
            registered_ = true;
        }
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

public:
    // Whether the player cannot see the ball (see BallSight).
    bool BallHidden() const { return BallSight(world).Hidden(); }

private:
    bool registered_ = false;
};

} // namespace tw::test
