#pragma once

// The spin of the stasis field's root about its parent's (the ghost's) up axis. The shell kicks
// the rate to 2100 degrees per second at each release; every frame while the root is active the
// rate eases back towards the resting 45 degrees per second, and the shell reads it to set the
// pitch of its hum.

#include "engine/core/Component.h"

namespace tw {

class RandomRotMovementIco : public ComponentOf<RandomRotMovementIco> {
public:
    // The gap to the resting rate left alone, degrees per second.
    static constexpr float RestBand = 0.1f;
    // Each second the gap shrinks by this much of itself.
    static constexpr float EaseRate = 1.4f;

    void Update() override;

    float RotRange = 0.5f; // not read
    // The resting spin rate, degrees per second.
    float ConstantRotation = 45.0f;
    // The current spin rate, degrees per second.
    float RealRotation = 0.0f;
    // RealRotation - ConstantRotation at the start of the last frame.
    float Diff = 0.0f;
};

} // namespace tw
