#pragma once

// Publishes the ball's position in MainBallLoc every physics step, before the camera reads it.

#include "engine/core/Component.h"

namespace tw {

class MainBalPositionTracker final : public ComponentOf<MainBalPositionTracker> {
public:
    // Before the follow camera's step.
    int ExecutionOrder() const override { return -40; }

    void Awake() override;
    void FixedUpdate() override;

    bool DeleteLater = false; // set at creation; not read
};

} // namespace tw
