#pragma once
// Replays a recorded route in a loaded ball-course scene and marks, in frames, the moments a
// player meets its checkpoints: when play begins (the builders' freeze is released), each time a
// checkpoint is newly taken after that, and when the finish is entered. A checkpoint counts as new
// when it puts the ball back somewhere else than the last one did (more than 0.01 away), since
// several trigger regions may share one put-back point.

#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"

#include <map>
#include <vector>

namespace tw::test {

inline std::vector<int> CheckpointMarks(FrameDriver& driver, World& world, const MainBallCheckPointScr& ball,
                                        const std::map<int, bool>& presses, int frames) {
    constexpr float SamePutBack = 0.01f;
    std::vector<int> marks;
    Ref<SceneObject> last = ball.LastCheckPoint;
    bool frozen = false; // the builders freeze time until the track is laid
    for (int frame = 0; frame < frames && !world.stats().finished; ++frame) {
        if (const auto press = presses.find(frame); press != presses.end()) {
            press->second ? driver.PressKey() : driver.ReleaseKey();
        }
        driver.Frames(1);
        frozen = frozen || world.time().timeScale == 0.0f;
        if (marks.empty() && frozen && world.time().timeScale != 0.0f) {
            marks.push_back(frame);
        }
        // Before play begins the ball rests in the start's checkpoint while the track is built.
        const Ref<SceneObject> now = ball.LastCheckPoint;
        if (now && (!last || (now->position() - last->position()).magnitude() > SamePutBack)) {
            last = now;
            if (!marks.empty()) {
                marks.push_back(frame);
            }
        }
        if (world.stats().finished) {
            marks.push_back(frame);
        }
    }
    return marks;
}

} // namespace tw::test
