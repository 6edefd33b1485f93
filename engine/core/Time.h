#pragma once

#include <cstdint>

namespace tw {

// The clocks of the running world. Game time is scaled and restarts with each scene; real time
// never stops. Inside a physics step deltaTime is the step.
struct Time {
    // Frames are capped to this much real time, so that a stall does not flood the physics.
    static constexpr float MaxFrameSeconds = 0.1f;

    float time = 0.0f;              // game seconds since the scene started
    float deltaTime = 0.0f;         // game seconds of this frame, or the step inside a physics step
    float unscaledDeltaTime = 0.0f; // real seconds of this frame, capped
    float fixedDeltaTime = 0.02f;   // the physics step in game seconds
    float fixedTime = 0.0f;         // game time at the start of the current physics step
    float timeScale = 1.0f;         // 0 stops game time and physics while frames go on
    double realtimeSinceStartup = 0.0;
    std::int64_t frameCount = 0; // frames since the process started
    std::int64_t stepCount = 0;  // physics steps since the process started
    bool inFixedStep = false;
};

} // namespace tw
